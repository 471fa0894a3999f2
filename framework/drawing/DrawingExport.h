#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/PaperSheet.h"

namespace korvan::drawing {

class CDC;

// Drawings rendered into the bytes of a file: sheets of paper into a PDF, a
// drawing made the way a view's OnDraw makes it into a PNG. Rendering needs no
// display: without an application object of the window system, one on the
// offscreen platform lives for the call.

// Draws on the device context it is given, with its own pens and mapping.
using Drawing = std::function<void(CDC*)>;

// The sheets as the pages of one PDF document, each page of its sheet's size.
std::string RenderPdfSheets(const std::vector<PaperSheet>& sheets, const std::string& title);

// What a window of width by height pixels at 96 dpi shows of the drawing, on a
// white ground, rendered at dpi: the window and everything in it grow by
// dpi / 96, and the file records dpi. Nothing when the image is too large to
// make in memory.
std::optional<std::string> RenderPng(const Drawing& drawing, int width, int height, int dpi);

// What the same window shows, cut to what is drawn and scaled to fit a square
// of size pixels, centred on it: a document's preview in a file manager.
std::optional<std::string> RenderSquarePng(const Drawing& drawing, int width, int height, int size);

} // namespace korvan::drawing
