#include "export/RibTemplate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Diagnostics.h"
#include "export/Inset.h"
#include "profile/TrailingEdgeGap.h"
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

// How closely the curve is followed before it is offset or cut.
constexpr double kFollowedMm = kCutterResolutionMm / 50.0;

// A millimetre's hundredth is finer than a pencil line on a template.
constexpr int kMillimetreDecimals = 2;

std::string MaximumNote(std::string_view name, double value, std::optional<double> at)
{
    std::string note = std::string(name) + " " + korvan::text::FormatPercent(value, 2);
    if (at)
        note += " at " + korvan::text::FormatPercent(*at, 1);
    return note;
}

// A point of a cubic Bézier segment; p must lead to four consecutive points. The weights add up to
// 1: at s = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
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

// The drawn curve as a closed polygon, fine enough to offset; an opened
// trailing edge keeps its last point, from which the polygon closes across it.
std::vector<Point> Flattened(const std::vector<Point>& curve)
{
    std::vector<Point> polygon;
    for (std::size_t i = 0; i + 3 < curve.size(); i += 3) {
        for (int step = 0; step < kStepsPerSegment; ++step)
            polygon.push_back(CubicAt(&curve[i], static_cast<double>(step) / kStepsPerSegment));
    }
    if (curve.back() != curve.front())
        polygon.push_back(curve.back());
    return polygon;
}

std::string MeasuredNote(const profile::Measurement& m)
{
    return "measured: " + MaximumNote("thickness", m.maxThickness, m.maxThicknessAt) + ", " +
           MaximumNote("camber", m.maxCamber, m.maxCamberAt) + " of the chord from the leading edge";
}

// A rigid turn of the rib's every point, its curve's control points with them.
template <class Turn> void TurnEveryPoint(RibTemplate& rib, const Turn& turn)
{
    for (Point& p : rib.curve)
        p = turn(p);
    for (Point& p : rib.polygon)
        p = turn(p);
    for (auto& line : rib.cutLines) {
        for (Point& p : line)
            p = turn(p);
    }
    rib.leadingEdge = turn(rib.leadingEdge);
    rib.trailingEdge = turn(rib.trailingEdge);
}

// How far the datum line runs beyond a rib each way, and the spar mark across it.
constexpr double kDatumOverhangMm = 5.0;
constexpr double kSparMarkMm = 3.0;

// A degree to a hundredth is finer than a builder sets a rib.
constexpr int kDegreeDecimals = 2;

} // namespace

std::vector<std::vector<Point>> BoardLines(const RibTemplate& rib)
{
    if (!rib.board)
        return {};
    const auto [minX, maxX] =
        std::minmax_element(rib.curve.begin(), rib.curve.end(), [](Point p, Point q) { return p.x < q.x; });
    const double y = rib.board->datumY;
    const double x = rib.board->spar.x;
    return {{{minX->x - kDatumOverhangMm, y}, {maxX->x + kDatumOverhangMm, y}},
            {{x, y - kSparMarkMm}, {x, y + kSparMarkMm}}};
}

std::string MillimetreText(double mm)
{
    return korvan::text::FormatUpToDecimals(mm, kMillimetreDecimals);
}

RibMaker::RibMaker(const AirfoilParameters& parameters, std::string name)
    : m_opened(parameters),
      m_measurement(m_opened.At(0.0)),
      m_outline(profile::OutlinePoints(parameters.dThickness, parameters.dCamber)),
      m_fromTheCusp(profile::PointsFromTheCusp(parameters.dThickness, parameters.dCamber)),
      m_name(std::move(name))
{
    const profile::Measurement& m = m_measurement;
    m_notes = {
        "nominal: thickness ratio " + korvan::text::FormatDouble(parameters.dThickness) + " %, camber " +
            korvan::text::FormatDouble(parameters.dCamber) + " %",
        MeasuredNote(m),
    };
}

double RibMaker::ThickestTrailingEdgeMm(double chordMm) const
{
    return profile::WidestGap(m_measurement.maxThickness) * chordMm;
}

korvan::core::Result<RibTemplate, RibFailure> RibMaker::Shape(double chordMm, double insetMm, double trailingEdgeMm,
                                                              bool cutLineWanted) const
{
    const profile::Measurement& m = m_measurement;
    const double scale = chordMm / m.chord;
    const auto onPaper = [&](Point p) {
        return Point{(p.x - m.leadingEdge.x) * scale, (p.y - m.leadingEdge.y) * scale};
    };
    // Opened before the scaling, in the profile's own units, so that every
    // format is scaled from the same points.
    const double gap = trailingEdgeMm / chordMm;
    const profile::ChordLine chordLine{m.leadingEdge, profile::TrailingEdge()};
    const bool opened = gap > 0.0;

    RibTemplate rib;
    rib.chordMm = chordMm;
    for (const Point& p : opened ? profile::WithTrailingEdgeGap(m_outline, chordLine, gap) : m_outline)
        rib.curve.push_back(onPaper(p));
    // A closed polyline closes itself: the cusp once, or the opened edge's two
    // ends each once.
    const profile::Points fromTheCusp =
        opened ? profile::WithTrailingEdgeGap(m_fromTheCusp, chordLine, gap) : m_fromTheCusp;
    for (auto p = fromTheCusp.begin(); p != (opened ? fromTheCusp.end() : fromTheCusp.end() - 1); ++p)
        rib.polygon.push_back(onPaper(*p));
    rib.trailingEdge = onPaper(profile::TrailingEdge());
    if (insetMm > 0.0 || cutLineWanted) {
        // Clipper's offset slows far faster than the outline's vertices grow:
        // the steps that lie within a fiftieth of the cutter's resolution of
        // the curve are left out first, a twentieth as many for the same line.
        rib.cutLines = SimplifiedPolygons({Flattened(rib.curve)}, kFollowedMm);
        if (insetMm > 0.0) {
            rib.cutLines = OffsetInwards(rib.cutLines.front(), insetMm);
            if (rib.cutLines.empty())
                return RibFailure{RibFailure::Reason::InsetLeavesNoRib};
        }
    }
    rib.title = m_name + ", chord " + MillimetreText(chordMm) + " mm";
    rib.notes = m_notes;
    if (opened) {
        rib.notes.back() = MeasuredNote(m_opened.At(gap));
        rib.notes.push_back("trailing edge " + MillimetreText(trailingEdgeMm) + " mm thick (" +
                            korvan::text::FormatPercent(gap, 2) +
                            " of the chord), the thickness added growing from the leading edge");
    }
    return rib;
}

korvan::core::Result<RibTemplate, RibFailure> RibMaker::Cut(RibTemplate rib, const std::vector<Notch>& notches,
                                                            const std::vector<double>& holeXs)
{
    if (rib.cutLines.empty())
        return rib;
    // Notched or not, the line is simplified once, at the end: a second pass
    // would let it stray farther than the tolerance.
    auto cut = CutNotches(rib.cutLines, notches, kCutterResolutionMm, holeXs);
    if (!cut) {
        const CutFailure& failure = cut.Error();
        const RibFailure::Reason reason =
            failure.reason == CutFailure::Reason::PastTheEnds   ? RibFailure::Reason::NotchPastTheEnds
            : failure.reason == CutFailure::Reason::CutsThrough ? RibFailure::Reason::NotchCutsThrough
                                                                : RibFailure::Reason::HoleWithoutWeb;
        return RibFailure{reason, failure.index};
    }
    rib.cutLines = std::move(cut).Value();
    if (rib.cutLines.empty())
        return RibFailure{RibFailure::Reason::InsetLeavesNoRib};
    return rib;
}

korvan::core::Result<RibTemplate, RibFailure> RibMaker::Make(double chordMm, double insetMm, double trailingEdgeMm,
                                                             const std::vector<SparNotch>& spars,
                                                             const std::vector<double>& holesPercent) const
{
    auto shaped = Shape(chordMm, insetMm, trailingEdgeMm, !spars.empty() || !holesPercent.empty());
    if (!shaped)
        return shaped.Error();
    const double chordX = shaped->trailingEdge.x;
    std::vector<Notch> notches;
    for (const SparNotch& spar : spars)
        notches.push_back({chordX * spar.percent / 100.0, spar.widthMm, spar.depthMm, spar.side});
    std::vector<double> holes;
    for (double percent : holesPercent)
        holes.push_back(chordX * percent / 100.0);
    return Cut(std::move(shaped).Value(), notches, holes);
}

korvan::core::Result<RibTemplate, RibFailure> RibMaker::MakeOnTheBoard(const korvan::wing::Rib& wingRib, double insetMm,
                                                                       double trailingEdgeMm,
                                                                       const std::vector<SparNotch>& spars,
                                                                       const std::vector<double>& holesPercent,
                                                                       double datumMm) const
{
    auto shaped = Shape(wingRib.chordMm, insetMm, trailingEdgeMm, !spars.empty() || !holesPercent.empty());
    if (!shaped)
        return shaped.Error();
    RibTemplate rib = std::move(shaped).Value();
    // The chord line is brought level first, the leading edge staying at the
    // origin; then the whole rib is turned nose down about its spar point.
    const double level = -std::atan2(rib.trailingEdge.y, rib.trailingEdge.x);
    const double twist = wingRib.twistDeg * std::numbers::pi / 180.0;
    const Point spar{wingRib.sparMm, 0.0};
    const double cosLevel = std::cos(level);
    const double sinLevel = std::sin(level);
    const double cosTwist = std::cos(twist);
    const double sinTwist = std::sin(twist);
    TurnEveryPoint(rib, [&](Point p) {
        const Point levelled{p.x * cosLevel - p.y * sinLevel, p.x * sinLevel + p.y * cosLevel};
        const double dx = levelled.x - spar.x;
        const double dy = levelled.y - spar.y;
        return Point{spar.x + dx * cosTwist - dy * sinTwist, spar.y + dx * sinTwist + dy * cosTwist};
    });
    // A spar stands square to the board: it crosses the turned chord where
    // the chord's point at its crossing has come to lie along the datum.
    const auto alongTheDatum = [&](double fromTheLeadingEdgeMm) {
        return spar.x + (fromTheLeadingEdgeMm - spar.x) * cosTwist;
    };
    ASSERT(spars.size() == wingRib.sparsMm.size() && "give the wing's planform one fraction for each spar");
    std::vector<Notch> notches;
    for (std::size_t k = 0; k < spars.size(); ++k)
        notches.push_back({alongTheDatum(wingRib.sparsMm[k]), spars[k].widthMm, spars[k].depthMm, spars[k].side});
    std::vector<double> holes;
    for (double percent : holesPercent)
        holes.push_back(alongTheDatum(wingRib.chordMm * percent / 100.0));
    auto cut = Cut(std::move(rib), notches, holes);
    if (!cut)
        return cut.Error();
    rib = std::move(cut).Value();
    rib.board = RibOnTheBoard{wingRib, -datumMm, spar};
    rib.title = "rib " + std::to_string(wingRib.number) + ", station " + MillimetreText(wingRib.stationMm) +
                " mm: " + rib.title;
    const double degrees = std::abs(wingRib.twistDeg);
    const std::string twisted = degrees == 0.0
                                    ? "no twist"
                                    : "twisted " + korvan::text::FormatUpToDecimals(degrees, kDegreeDecimals) +
                                          " degrees nose " + (wingRib.twistDeg > 0.0 ? "down" : "up") + " about it";
    rib.notes.insert(rib.notes.begin(), "the spar line " + MillimetreText(wingRib.sparMm) +
                                            " mm behind the leading edge, " + MillimetreText(datumMm) +
                                            " mm above the datum line; " + twisted);
    return rib;
}

} // namespace korvan::exports
