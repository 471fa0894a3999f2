#pragma once

#include <string>

#include "drawing/PaperSheet.h"

namespace korvan::exports {

// The sheet as an SVG document at true size: user units are millimetres, each
// group a <g> with its id, coordinates written to the last digit that tells
// one double from another.
std::string SvgSheet(const korvan::drawing::PaperSheet& sheet, const std::string& title);

} // namespace korvan::exports
