/*
 * Turns the parameters into a line chart of -Cp along the chord and hands it to the chart layer to
 * render. Points and pressure coefficients are read as parallel lists, entry k of one belonging to
 * entry k of the other, and the leftmost point divides them into the two surfaces.
 */
#include "PressurePlot.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "ProfileExport.h"
#include "dialogs/NumberText.h"
#include "profile/Pressure.h"
#include "profile/ProfileGeometry.h"

namespace ProfileExport {
namespace {

// Adding 0.0 turns a negative zero into a positive one, which prints without a sign.
std::string Decimals(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

korvan::charts::LineChart PressureChart(const AirfoilParameters& parameters, const std::string& name)
{
    const korvan::profile::Points points = SeligPoints(parameters);
    const auto cp = korvan::profile::PressureCoefficients(parameters);
    // The first point with the smallest x. Both tests in the loop below include it, so the two
    // curves meet there if its coefficient is finite: with leading at 180 of 361 points, upper
    // takes 0 to 180 and lower 180 to 360.
    const std::size_t leading =
        std::min_element(points.begin(), points.end(), [](const auto& p, const auto& q) { return p.x < q.x; }) -
        points.begin();

    korvan::charts::Curve upper{"upper surface", {}, RGB(0, 90, 200)};
    korvan::charts::Curve lower{"lower surface", {}, RGB(220, 60, 0)};
    korvan::charts::Curve outline{"profile", {}, RGB(0, 0, 0)};
    for (std::size_t k = 0; k < points.size(); ++k) {
        // A sharp leading edge's infinite suction has no place on a plot.
        if (k <= leading && std::isfinite(cp[k]))
            upper.points.push_back({points[k].x, -cp[k]});
        if (k >= leading && std::isfinite(cp[k]))
            lower.points.push_back({points[k].x, -cp[k]});
        outline.points.push_back({points[k].x, points[k].y});
    }

    korvan::charts::LineChart chart;
    chart.title = name + ", angle of incidence " + korvan::dialogs::FormatInteger(parameters.nAngle) +
                  "\u00B0, lift coefficient " + Decimals(korvan::profile::Measure(parameters).liftCoefficient, 4);
    chart.xTitle = "x / chord";
    chart.yTitle = "\u2212Cp";
    chart.curves = {upper, lower};
    chart.footer = outline;
    return chart;
}

std::optional<std::string> RenderPressurePlot(const AirfoilParameters& parameters, const std::string& name,
                                              korvan::charts::ChartFormat format, int dpi)
{
    return korvan::charts::RenderChart(PressureChart(parameters, name), format, dpi);
}

} // namespace ProfileExport
