#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/PaperSheet.h"

class CDC;

// A drawing made the way a view's OnDraw makes it, rendered into the bytes of an
// SVG, PDF or PNG file. Rendering needs no display: without an application
// object of the window system, one on the offscreen platform lives for the call.
namespace korvan::drawing {

// Draws on the device context it is given, with its own pens and mapping.
using Drawing = std::function<void(CDC*)>;

// Everything the drawing draws, pen included, at its true size: user units are
// the device units of a 254-dpi device, 0.1 mm each, and the document's width
// and height are those of the drawn area in millimetres. scale magnifies the
// whole picture, pen width included.
std::string RenderSvg(const Drawing& drawing, double scale, const std::string& title, const std::string& description);

// One A4 page in landscape: the SVG of the drawing centred at its true size,
// magnified by scale, and caption centred below it.
std::string RenderPdf(const Drawing& drawing, double scale, const std::string& title, const std::string& caption);

// What a window of width by height pixels at 96 dpi shows of the drawing, on a
// white ground, rendered at dpi: the window and everything in it grow by
// dpi / 96, and the file records dpi. Nothing when the image is too large to
// make in memory.
// The sheets as the pages of one PDF document, each page of its sheet's size.
std::string RenderPdfSheets(const std::vector<PaperSheet>& sheets, const std::string& title);

std::optional<std::string> RenderPng(const Drawing& drawing, int width, int height, int dpi);

}  // namespace korvan::drawing
