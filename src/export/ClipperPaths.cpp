/*
 * Multiplies coordinates by kClipperSteps and rounds them for Clipper, then divides by the same
 * factor on the way back, keeping the order of polygons and points.
 */
#include "export/ClipperPaths.h"

#include <cmath>

namespace korvan::exports {

using korvan::profile::Point;

ClipperLib::Path ClipperPathOf(const std::vector<Point>& polygon)
{
    ClipperLib::Path path;
    path.reserve(polygon.size());
    for (const Point& p : polygon) {
        // Rounded to the nearest step, since a bare cast would cut towards zero: 12.3456789 mm
        // becomes 12345679, not 12345678.
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kClipperSteps)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * kClipperSteps)));
    }
    return path;
}

ClipperLib::Paths ClipperPathsOf(const std::vector<std::vector<Point>>& polygons)
{
    ClipperLib::Paths paths;
    for (const std::vector<Point>& polygon : polygons)
        paths.push_back(ClipperPathOf(polygon));
    return paths;
}

std::vector<std::vector<Point>> PolygonsOf(const ClipperLib::Paths& paths)
{
    std::vector<std::vector<Point>> polygons;
    for (const ClipperLib::Path& path : paths) {
        // The reference may dangle after the next emplace_back, so each polygon is filled first;
        // an empty path still gives an empty polygon.
        std::vector<Point>& polygon = polygons.emplace_back();
        polygon.reserve(path.size());
        for (const ClipperLib::IntPoint& p : path)
            polygon.push_back({static_cast<double>(p.X) / kClipperSteps, static_cast<double>(p.Y) / kClipperSteps});
    }
    return polygons;
}

} // namespace korvan::exports
