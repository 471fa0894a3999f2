#include "PressurePlot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "export/ProfileExport.h"
#include "profile/Pressure.h"
#include "profile/ProfileGeometry.h"
#include "text/NumberText.h"

using namespace korvan::core;
using namespace korvan::exports::ProfileExport;
using namespace korvan::profile;

namespace korvan::app {
namespace {

using korvan::charts::ChartPoint;
using korvan::charts::Curve;
using korvan::text::FormatFixed;

// The nose, in fractions of the chord, where a thin or sharp leading edge's
// suction runs far beyond the rest of the surface; what lies behind it sets
// the plot's scale.
constexpr double kNose = 0.02;

// The highest -Cp the plot shows: none, unless the nose's peak runs more than
// the rest of the surface's span above it, which would squeeze the surface
// into a line; rounded up to a tenth. No limit is needed below: -Cp never falls
// below -1, the stagnation point's.
std::optional<double> TopShown(const std::vector<Curve>& curves)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    double highest = high;
    for (const Curve& curve : curves) {
        for (const ChartPoint& p : curve.points) {
            highest = std::max(highest, p.y);
            if (p.x >= kNose) {
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
        }
    }
    const double limit = high + std::max(high - low, 1.0);
    if (low > high || highest <= limit)
        return std::nullopt;
    return std::ceil(limit * 10.0) / 10.0;
}

double Highest(const std::vector<Curve>& curves)
{
    double highest = -std::numeric_limits<double>::infinity();
    for (const Curve& curve : curves) {
        for (const ChartPoint& p : curve.points)
            highest = std::max(highest, p.y);
    }
    return highest;
}

// The curve below the top: where it rises above, it runs along the top until
// it comes back, the crossing points exact.
void CutAt(Curve& curve, double top)
{
    std::vector<ChartPoint> cut;
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const ChartPoint p = curve.points[i];
        if (i > 0) {
            const ChartPoint q = curve.points[i - 1];
            if ((q.y - top) * (p.y - top) < 0.0)
                cut.push_back({q.x + (top - q.y) / (p.y - q.y) * (p.x - q.x), top});
        }
        cut.push_back({p.x, std::min(p.y, top)});
    }
    curve.points = std::move(cut);
}

} // namespace

korvan::charts::LineChart PressureChart(const AirfoilParameters& parameters, const std::string& name)
{
    const korvan::profile::Points points = SeligPoints(parameters);
    const auto cp = korvan::profile::PressureCoefficients(parameters);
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
    chart.title = name + ", angle of incidence " + korvan::text::FormatInteger(parameters.nAngle) +
                  "\u00B0, lift coefficient " + FormatFixed(korvan::profile::Measure(parameters).liftCoefficient, 4);
    chart.xTitle = "x / chord";
    chart.curves = {upper, lower};
    // Said on every plot: a viscous flow's pressure differs, most near the
    // trailing edge and wherever the flow separates.
    chart.yTitle = "\u2212Cp, inviscid";
    if (const std::optional<double> top = TopShown(chart.curves)) {
        chart.yTitle += ", cut off at " + FormatFixed(*top, 1) + " (peak " + FormatFixed(Highest(chart.curves), 1) +
                        " at the leading edge)";
        for (Curve& curve : chart.curves)
            CutAt(curve, *top);
    }
    chart.footer = outline;
    return chart;
}

} // namespace korvan::app
