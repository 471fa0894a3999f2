/*
 * Shears an outline open about its chord line, each surface moving square to the chord in
 * proportion to the distance from the leading edge.
 */
#include "TrailingEdgeGap.h"

#include <algorithm>
#include <cmath>

namespace korvan::profile {

Points WithTrailingEdgeGap(const Points& points, const ChordLine& chord, double gap)
{
    Points opened = points;
    OpenTrailingEdge(opened, chord, gap);
    return opened;
}

void OpenTrailingEdge(std::span<Point> points, const ChordLine& chord, double gap)
{
    const double dx = chord.trailingEdge.x - chord.leadingEdge.x;
    const double dy = chord.trailingEdge.y - chord.leadingEdge.y;
    // Both values are divisors, so the chord's two ends must be distinct points.
    const double length2 = dx * dx + dy * dy;
    const double length = std::sqrt(length2);
    // Square to the chord, upwards; the half gap is in the chord's own length.
    const Point across{-dy / length, dx / length};
    const double halfGap = gap * length / 2.0;
    const auto along = [&](Point p) {
        return ((p.x - chord.leadingEdge.x) * dx + (p.y - chord.leadingEdge.y) * dy) / length2;
    };
    // Found before any point moves; among equal minima the first is taken.
    const auto leading =
        std::min_element(points.begin(), points.end(), [&](Point p, Point q) { return along(p) < along(q); });
    for (auto p = points.begin(); p != points.end(); ++p) {
        const bool upper = p <= leading;
        // With a chord of 200 and a gap of 0.01, halfGap is 1, so an upper point at mid-chord
        // moves up 0.5.
        const double move = (upper ? halfGap : -halfGap) * along(*p);
        *p = {p->x + move * across.x, p->y + move * across.y};
    }
}

double WidestGap(double maxThickness)
{
    return maxThickness / 2.0;
}

} // namespace korvan::profile
