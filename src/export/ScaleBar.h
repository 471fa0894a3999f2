#pragma once

#include <string>

#include "drawing/PaperSheet.h"

// The 50 mm bar on every printed page, which tells a print at actual size
// from a scaled one, with the words that say so.
namespace korvan::exports {

// The bar in a group of that id, its box's top-left corner at topLeft.
drawing::PaperGroup ScaleBar(const std::string& id, drawing::PaperPoint topLeft);

// Its box, the words included.
double ScaleBarWidthMm();
double ScaleBarHeightMm();

// How wide a line of sans-serif text of that height runs: a letter is about
// half as wide as it is high; this errs wide, so that a page chosen by it
// leaves room for the longest line.
double TextWidthMm(const std::string& text, double heightMm);

// From one line of text to the next, in heights of the text.
inline constexpr double kLineSpacing = 1.6;

} // namespace korvan::exports
