#include "export/RibTemplate.h"

#include "export/Inset.h"
#include "text/NumberText.h"

namespace korvan::exports {

using namespace korvan::profile;
namespace {

using korvan::profile::Point;
namespace profile = korvan::profile;

// Steps per cubic segment when the curve is followed for the inset: at a
// metre's chord the steps stay within a few thousandths of a millimetre of
// the curve.
constexpr int kStepsPerSegment = 32;
// The finest step a cutter resolves: the cut line keeps no detail below it,
// and keeps within it of the exact offset.
constexpr double kCutterResolutionMm = 0.005;

// A millimetre's hundredth is finer than a pencil line on a template.
constexpr int kMillimetreDecimals = 2;

std::string MaximumNote(std::string_view name, double value, std::optional<double> at)
{
    std::string note = std::string(name) + " " + korvan::text::FormatPercent(value, 2);
    if (at)
        note += " at " + korvan::text::FormatPercent(*at, 1);
    return note;
}

Point CubicAt(const Point* p, double s)
{
    const double r = 1.0 - s;
    const double b0 = r * r * r;
    const double b1 = 3.0 * r * r * s;
    const double b2 = 3.0 * r * s * s;
    const double b3 = s * s * s;
    return {b0 * p[0].x + b1 * p[1].x + b2 * p[2].x + b3 * p[3].x,
            b0 * p[0].y + b1 * p[1].y + b2 * p[2].y + b3 * p[3].y};
}

// The drawn curve as a closed polygon, fine enough to offset.
std::vector<Point> Flattened(const std::vector<Point>& curve)
{
    std::vector<Point> polygon;
    for (std::size_t i = 0; i + 3 < curve.size(); i += 3) {
        for (int step = 0; step < kStepsPerSegment; ++step)
            polygon.push_back(CubicAt(&curve[i], static_cast<double>(step) / kStepsPerSegment));
    }
    return polygon;
}

} // namespace

std::string MillimetreText(double mm)
{
    return korvan::text::FormatUpToDecimals(mm, kMillimetreDecimals);
}

RibMaker::RibMaker(const AirfoilParameters& parameters, std::string name)
    : m_measurement(profile::Measure(parameters)),
      m_outline(profile::OutlinePoints(parameters.dThickness, parameters.dCamber)),
      m_fromTheCusp(profile::PointsFromTheCusp(parameters.dThickness, parameters.dCamber)),
      m_name(std::move(name))
{
    const profile::Measurement& m = m_measurement;
    m_notes = {
        "nominal: thickness ratio " + korvan::text::FormatDouble(parameters.dThickness) + " %, camber " +
            korvan::text::FormatDouble(parameters.dCamber) + " %",
        "measured: " + MaximumNote("thickness", m.maxThickness, m.maxThicknessAt) + ", " +
            MaximumNote("camber", m.maxCamber, m.maxCamberAt) + " of the chord from the leading edge",
    };
}

std::optional<RibTemplate> RibMaker::Make(double chordMm, double insetMm) const
{
    const profile::Measurement& m = m_measurement;
    const double scale = chordMm / m.chord;
    const auto onPaper = [&](Point p) {
        return Point{(p.x - m.leadingEdge.x) * scale, (p.y - m.leadingEdge.y) * scale};
    };

    RibTemplate rib;
    rib.chordMm = chordMm;
    for (const Point& p : m_outline)
        rib.curve.push_back(onPaper(p));
    // A closed polyline closes itself: the cusp once.
    for (auto p = m_fromTheCusp.begin(); p + 1 != m_fromTheCusp.end(); ++p)
        rib.polygon.push_back(onPaper(*p));
    rib.trailingEdge = onPaper(profile::TrailingEdge());
    if (insetMm > 0.0) {
        rib.cutLines = InsetOutline(Flattened(rib.curve), insetMm, kCutterResolutionMm);
        if (rib.cutLines.empty())
            return std::nullopt;
    }
    rib.title = m_name + ", chord " + MillimetreText(chordMm) + " mm";
    rib.notes = m_notes;
    return rib;
}

} // namespace korvan::exports
