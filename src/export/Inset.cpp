#include "export/Inset.h"

#include <algorithm>
#include <cmath>

#include "export/ClipperPaths.h"

namespace korvan::exports {

namespace {

using korvan::profile::Point;

// How far a rounded corner of the cut line may stray from its arc.
constexpr double kArcTolerance = 1e-3 * kClipperSteps;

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

std::vector<std::vector<Point>> OffsetInwards(const std::vector<Point>& outline, double distance)
{
    // Round joins where the outline is hollow, as on a cambered lower surface:
    // there the cut line keeps its distance round the corner.
    ClipperLib::ClipperOffset offset(2.0, kArcTolerance);
    offset.AddPath(ClipperPathOf(outline), ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths pieces;
    offset.Execute(pieces, -distance * kClipperSteps);
    return PolygonsOf(pieces);
}

std::vector<std::vector<Point>> SimplifiedPolygons(const std::vector<std::vector<Point>>& polygons, double tolerance)
{
    std::vector<std::vector<Point>> simplified;
    for (const std::vector<Point>& polygon : polygons) {
        if (polygon.size() < 3)
            continue;
        std::vector<Point> piece = Simplified(polygon, tolerance);
        // A sliver no wider than the tolerance is nothing a cutter could follow.
        if (piece.size() >= 3)
            simplified.push_back(std::move(piece));
    }
    return simplified;
}

} // namespace korvan::exports
