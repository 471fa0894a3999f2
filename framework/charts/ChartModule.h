#pragma once

#include <string>

#include "charts/LineChart.h"

// Qt's charts bring Qt's OpenGL libraries with them, and SVG pictures Qt's
// Svg, which no start of the windows needs. So the windows module renders a
// chart through a module of its own, loaded at the first chart drawn.
namespace korvan::charts {

// The function the charts module exports: RenderChart, with the picture put
// into picture and false where RenderChart gives nothing.
inline constexpr const char* kChartsEntryPoint = "KorvanRenderChart";
using ChartsEntry = bool (*)(const LineChart& chart, ChartFormat format, int dpi, std::string& picture);

} // namespace korvan::charts
