#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"

// Curves over one x axis, drawn as a chart with axes, a legend and a title, and
// rendered into the bytes of an SVG, PNG or PDF file. Rendering needs no
// display: without an application object of the window system, one on the
// offscreen platform lives for the call.
namespace korvan::charts {

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
};

struct Curve {
    std::string name; // the legend's entry
    std::vector<ChartPoint> points;
    core::COLORREF colour = core::RGB(0, 0, 0);
};

struct LineChart {
    std::string title;
    std::string xTitle;
    std::string yTitle;
    std::vector<Curve> curves;
    // A shape drawn beneath the curves against the same x axis, with y at the
    // same scale as x and no axis of its own: the body the curves belong to.
    std::optional<Curve> footer;
};

enum class ChartFormat { Svg, Png, Pdf };

// The chart in a picture of 240 x 160 mm (an A4 page in landscape for .pdf);
// dpi is the resolution of a PNG. Nothing when the picture cannot be made.
std::optional<std::string> RenderChart(const LineChart& chart, ChartFormat format, int dpi);

} // namespace korvan::charts
