#include "export/Inset.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>

namespace korvan::exports {

namespace {

using korvan::profile::Point;

// Clipper works on integers: a millionth of the outline's unit keeps a metre
// of chord, in millimetres, far inside its range and far below any cutter's
// resolution.
constexpr double kSteps = 1e6;
// How far a rounded corner of the cut line may stray from its arc.
constexpr double kArcTolerance = 1e-3 * kSteps;

ClipperLib::cInt Step(double value)
{
    return static_cast<ClipperLib::cInt>(std::llround(value * kSteps));
}

double DistanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double s = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + s * dx), p.y - (a.y + s * dy));
}

// Ramer-Douglas-Peucker on points[first..last], both kept: every vertex left
// out lies within tolerance of the segment that replaces it, so the line moves
// no farther than that; and a vertex is kept only when it lies farther than
// tolerance from the segment between its neighbours' range, so no two kept
// vertices come closer than that either.
void KeepFarthest(const std::vector<Point>& points, std::size_t first, std::size_t last, double tolerance,
                  std::vector<bool>& kept)
{
    double farthest = tolerance;
    std::size_t at = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double distance = DistanceToSegment(points[i], points[first], points[last]);
        if (distance > farthest) {
            farthest = distance;
            at = i;
        }
    }
    if (at == 0)
        return;
    kept[at] = true;
    KeepFarthest(points, first, at, tolerance, kept);
    KeepFarthest(points, at, last, tolerance, kept);
}

// The closed polygon simplified, split where it is widest: at its first vertex
// and the vertex farthest from it.
std::vector<Point> Simplified(const std::vector<Point>& polygon, double tolerance)
{
    std::vector<Point> points = polygon;
    points.push_back(polygon.front());
    const auto distanceFromStart = [&](const Point& p) { return std::hypot(p.x - points[0].x, p.y - points[0].y); };
    const std::size_t opposite = static_cast<std::size_t>(
        std::max_element(points.begin(), points.end(),
                         [&](const Point& p, const Point& q) { return distanceFromStart(p) < distanceFromStart(q); }) -
        points.begin());
    std::vector<bool> kept(points.size(), false);
    kept[0] = true;
    kept[opposite] = true;
    KeepFarthest(points, 0, opposite, tolerance, kept);
    KeepFarthest(points, opposite, points.size() - 1, tolerance, kept);
    std::vector<Point> simplified;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (kept[i])
            simplified.push_back(points[i]);
    }
    return simplified;
}

} // namespace

std::vector<std::vector<Point>> InsetOutline(const std::vector<Point>& outline, double distance, double tolerance)
{
    ClipperLib::Path path;
    for (const Point& p : outline)
        path.emplace_back(Step(p.x), Step(p.y));
    // Round joins where the outline is hollow, as on a cambered lower surface:
    // there the cut line keeps its distance round the corner.
    ClipperLib::ClipperOffset offset(2.0, kArcTolerance);
    offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths pieces;
    offset.Execute(pieces, -distance * kSteps);

    std::vector<std::vector<Point>> inset;
    for (const ClipperLib::Path& piece : pieces) {
        std::vector<Point> points;
        for (const ClipperLib::IntPoint& p : piece)
            points.push_back({static_cast<double>(p.X) / kSteps, static_cast<double>(p.Y) / kSteps});
        std::vector<Point> simplified = Simplified(points, tolerance);
        // A sliver no wider than the tolerance is nothing a cutter could follow.
        if (simplified.size() >= 3)
            inset.push_back(std::move(simplified));
    }
    return inset;
}

} // namespace korvan::exports
