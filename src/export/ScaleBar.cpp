/*
 * Draws a 50 mm ruler with tick marks and two pieces of text, and reports the size of the box they
 * take so that callers can reserve room before placing it.
 */
#include "export/ScaleBar.h"

namespace korvan::exports {
namespace {

using drawing::PaperGroup;
using drawing::PaperPath;
using drawing::PaperPoint;

constexpr double kPenMm = 0.2;
constexpr double kLengthMm = 50.0;
constexpr double kTickMm = 10.0;
constexpr double kTickHeightMm = 2.0;
constexpr double kLabelMm = 2.5;
constexpr double kLetterWidth = 0.6;

const char* const kLabel = "50 mm";
const char* const kCheck = "if this bar is not 50 mm long, the print is not at actual size: print at 100 %";

} // namespace

PaperGroup ScaleBar(const std::string& id, PaperPoint topLeft)
{
    PaperGroup bar;
    bar.id = id;
    bar.penMm = kPenMm;
    const double left = topLeft.x;
    const double y = topLeft.y + kLabelMm + kTickHeightMm;
    bar.paths.push_back({PaperPath::Kind::Lines, {{left, y}, {left + kLengthMm, y}}, false});
    for (double x = 0.0; x <= kLengthMm; x += kTickMm) {
        // The steps of 10 up to 50 are exact in a double, so both comparisons hold and six ticks
        // come out: the two at the ends 4 mm high, the rest 2 mm.
        const double height = x == 0.0 || x == kLengthMm ? 2.0 * kTickHeightMm : kTickHeightMm;
        bar.paths.push_back({PaperPath::Kind::Lines, {{left + x, y - height}, {left + x, y}}, false});
    }
    bar.texts.push_back({{left + kLengthMm + 2.0, y}, kLabelMm, kLabel});
    bar.texts.push_back({{left, y + kLineSpacing * kLabelMm + kLabelMm}, kLabelMm, kCheck});
    return bar;
}

double ScaleBarWidthMm()
{
    return TextWidthMm(kCheck, kLabelMm);
}

double ScaleBarHeightMm()
{
    // 2.5 + 4 + 4 + 2.5 = 13 mm, while the last baseline lies at 11 mm, which leaves 2 mm for
    // descenders.
    return kLabelMm + 2.0 * kTickHeightMm + kLineSpacing * kLabelMm + kLabelMm;
}

double TextWidthMm(const std::string& text, double heightMm)
{
    return static_cast<double>(text.size()) * heightMm * kLetterWidth;
}

} // namespace korvan::exports
