#include "ExactSection.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <complex>
#include <numbers>

#include "profile/ProfileGeometry.h"

namespace {

using korvan::profile::Point;

constexpr double kStepDegrees = 0.01;

// The parameter along segment ab of the point nearest p, and the distance.
std::pair<double, double> Nearest(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double s = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return {s, std::hypot(p.x - (a.x + s * dx), p.y - (a.y + s * dy))};
}

// The points of line that Ramer and Douglas and Peucker keep, the line
// straying from the points left out by no more than tolerance.
std::vector<Point> Followed(const std::vector<Point>& line, double tolerance)
{
    std::vector<bool> kept(line.size(), false);
    kept.front() = true;
    kept.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, line.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = tolerance;
        std::size_t at = 0;
        for (std::size_t i = first + 1; i < last; ++i) {
            if (const double distance = Nearest(line[i], line[first], line[last]).second; distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (at != 0) {
            kept[at] = true;
            spans.push_back({first, at});
            spans.push_back({at, last});
        }
    }
    std::vector<Point> followed;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (kept[i])
            followed.push_back(line[i]);
    }
    return followed;
}

// The outline, from the cusp round to the cusp, opened by gap of the chord
// from (0, 0) to cusp: each surface moved square to the chord, up above and
// down below the point nearest the leading edge, by half the gap times the
// point's fraction of the chord. From the middle of the face, which closes it.
std::vector<Point> Opened(const std::vector<Point>& outline, Point cusp, double gapMm)
{
    const double chord = cusp.x;
    const auto leading =
        std::min_element(outline.begin(), outline.end(), [](Point p, Point q) { return p.x < q.x; }) - outline.begin();
    std::vector<Point> opened{cusp};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const double half = (static_cast<std::ptrdiff_t>(i) <= leading ? 0.5 : -0.5) * gapMm;
        opened.push_back({outline[i].x, outline[i].y + half * outline[i].x / chord});
    }
    opened.push_back(cusp);
    return opened;
}

// The closed outline moved inwards by distance, as finely as Clipper makes
// it, from its point nearest a point far aft of the cusp on the chord line,
// which closes it; nothing when that leaves other than one piece.
std::vector<Point> Inset(const std::vector<Point>& outline, Point cusp, double distance)
{
    constexpr double kScale = 1e7;
    // Clipper's offset crosses every vertex's join with its neighbours', which
    // a hundredth of a degree's steps make far too many; the points within a
    // hundred-thousandth of a millimetre of the line through the others go.
    constexpr double kFollowedMm = 1e-5;
    const std::vector<Point> followed = Followed(outline, kFollowedMm);
    ClipperLib::Path path;
    for (std::size_t i = 0; i + 1 < followed.size(); ++i)
        path.emplace_back(std::llround(followed[i].x * kScale), std::llround(followed[i].y * kScale));
    ClipperLib::ClipperOffset offset(2.0, 1e-4 * kScale);
    offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths pieces;
    offset.Execute(pieces, -distance * kScale);
    if (pieces.size() != 1)
        return {};
    std::vector<Point> inside;
    for (const ClipperLib::IntPoint& p : pieces.front())
        inside.push_back({static_cast<double>(p.X) / kScale, static_cast<double>(p.Y) / kScale});
    if (ClipperLib::Area(pieces.front()) < 0.0)
        std::reverse(inside.begin(), inside.end());
    const Point far{cusp.x * 1000.0, cusp.y};
    std::size_t from = 0;
    Point start = inside.front();
    double nearest = INFINITY;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const Point a = inside[i];
        const Point b = inside[(i + 1) % inside.size()];
        if (const auto [s, distanceFromFar] = Nearest(far, a, b); distanceFromFar < nearest) {
            nearest = distanceFromFar;
            from = i + 1;
            start = {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
        }
    }
    std::vector<Point> rotated{start};
    for (std::size_t k = 0; k < inside.size(); ++k)
        rotated.push_back(inside[(from + k) % inside.size()]);
    rotated.push_back(start);
    return rotated;
}

} // namespace

ExactSection::ExactSection(const korvan::profile::AirfoilParameters& parameters, double chordMm, double twistDegrees,
                           Point offset, SectionCut cut)
    : m_cos(std::cos(twistDegrees * std::numbers::pi / 180.0)),
      m_sin(std::sin(twistDegrees * std::numbers::pi / 180.0)),
      m_offset(offset)
{
    namespace profile = korvan::profile;
    const profile::Measurement m = profile::Measure(parameters);
    const profile::Circle circle = profile::CircleFor(parameters.dThickness, parameters.dCamber);
    const double from = profile::TrailingEdgeAngle(circle);
    const double scale = chordMm / m.chord;
    const Point te = profile::TrailingEdge();
    const std::complex<double> level =
        scale * std::polar(1.0, -std::arg(std::complex<double>(te.x - m.leadingEdge.x, te.y - m.leadingEdge.y)));
    const auto steps = static_cast<int>(std::lround(360.0 / kStepDegrees));
    std::vector<Point> onChord;
    for (int k = 0; k <= steps; ++k) {
        const Point p = k == 0 || k == steps ? te : profile::OutlineAt(circle, from + k * kStepDegrees);
        const std::complex<double> z = level * std::complex<double>(p.x - m.leadingEdge.x, p.y - m.leadingEdge.y);
        onChord.push_back({z.real(), z.imag()});
    }
    const Point cusp = onChord.front();
    if (cut.trailingEdgeMm > 0.0)
        onChord = Opened(onChord, cusp, cut.trailingEdgeMm);
    if (cut.insetMm > 0.0)
        onChord = Inset(onChord, cusp, cut.insetMm);
    for (const Point& p : onChord)
        m_outline.push_back(Placed(p));
    m_along.push_back(0.0);
    for (std::size_t i = 1; i < m_outline.size(); ++i)
        m_along.push_back(m_along.back() +
                          std::hypot(m_outline[i].x - m_outline[i - 1].x, m_outline[i].y - m_outline[i - 1].y));
}

Point ExactSection::Placed(Point p) const
{
    // A positive twist lifts the trailing edge, the chord running aft along x
    // and y up: counterclockwise about the leading edge.
    return {m_cos * p.x - m_sin * p.y + m_offset.x, m_sin * p.x + m_cos * p.y + m_offset.y};
}

double ExactSection::DistanceTo(Point p) const
{
    double nearest = INFINITY;
    for (std::size_t i = 0; i + 1 < m_outline.size(); ++i)
        nearest = std::min(nearest, Nearest(p, m_outline[i], m_outline[i + 1]).second);
    return nearest;
}

double ExactSection::FractionAt(Point p) const
{
    double nearest = INFINITY;
    double along = 0.0;
    for (std::size_t i = 0; i + 1 < m_outline.size(); ++i) {
        const auto [s, distance] = Nearest(p, m_outline[i], m_outline[i + 1]);
        if (distance < nearest) {
            nearest = distance;
            along = m_along[i] + s * (m_along[i + 1] - m_along[i]);
        }
    }
    return along / m_along.back();
}

bool ExactSection::Inside(Point p) const
{
    bool in = false;
    for (std::size_t i = 0, j = m_outline.size() - 1; i < m_outline.size(); j = i++) {
        const Point a = m_outline[i];
        const Point b = m_outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}
