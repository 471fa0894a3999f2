#include "export/Notches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "export/ClipperPaths.h"
#include "export/Inset.h"

namespace korvan::exports {
namespace {

using korvan::profile::Point;
using Polygons = std::vector<std::vector<Point>>;

// How far a notch's rectangle runs past the outline's top or bottom, so that
// it leaves nothing of the surface between its sides.
constexpr double kClearanceMm = 1.0;

struct Span {
    double low = 0.0;
    double high = 0.0;
};

// Where the line square to the datum at x meets the outlines, lowest and
// highest; nothing when it misses them.
std::optional<Span> SpanAt(const Polygons& outlines, double x)
{
    std::optional<Span> span;
    for (const std::vector<Point>& outline : outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Point a = outline[i];
            const Point b = outline[(i + 1) % outline.size()];
            if ((a.x > x) == (b.x > x))
                continue;
            const double y = a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
            if (!span)
                span = Span{y, y};
            span->low = std::min(span->low, y);
            span->high = std::max(span->high, y);
        }
    }
    return span;
}

ClipperLib::Path Rectangle(double left, double right, double bottom, double top)
{
    return ClipperPathOf({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

ClipperLib::Paths Difference(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths pieces;
    clipper.Execute(ClipperLib::ctDifference, pieces, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return pieces;
}

// A circle as a polygon whose sides stray half the tolerance inside it: each
// vertex then lies farther than the tolerance from the line between its
// neighbours, so that simplifying keeps them all.
ClipperLib::Path Circle(Point centre, double radius, double tolerance)
{
    constexpr int kFewestSides = 8;
    const double step = 2.0 * std::acos(std::max(-1.0, 1.0 - tolerance / 2.0 / radius));
    const int sides = std::max(kFewestSides, static_cast<int>(std::ceil(2.0 * std::numbers::pi / step)));
    std::vector<Point> circle;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / sides;
        circle.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return ClipperPathOf(circle);
}

double DistanceToLines(Point p, const Polygons& lines)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const std::vector<Point>& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Point a = line[i];
            const Point b = line[(i + 1) % line.size()];
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double length2 = dx * dx + dy * dy;
            const double s =
                length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
            nearest = std::min(nearest, std::hypot(p.x - (a.x + s * dx), p.y - (a.y + s * dy)));
        }
    }
    return nearest;
}

} // namespace

korvan::core::Result<Polygons, CutFailure> CutNotches(const Polygons& outlines, const std::vector<Notch>& notches,
                                                      double tolerance, const std::vector<double>& holeXs)
{
    double lowest = 0.0;
    double highest = 0.0;
    for (const std::vector<Point>& outline : outlines) {
        for (const Point& p : outline) {
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
        }
    }

    ClipperLib::Paths cut = ClipperPathsOf(outlines);
    for (std::size_t n = 0; n < notches.size(); ++n) {
        const Notch& notch = notches[n];
        const double left = notch.x - notch.widthMm / 2.0;
        const double right = notch.x + notch.widthMm / 2.0;
        const std::optional<Span> middle = SpanAt(outlines, notch.x);
        const std::optional<Span> leftSide = SpanAt(outlines, left);
        const std::optional<Span> rightSide = SpanAt(outlines, right);
        if (!middle || !leftSide || !rightSide)
            return CutFailure{CutFailure::Reason::PastTheEnds, n};

        const bool top = notch.side != NotchSide::Bottom;
        const bool bottom = notch.side != NotchSide::Top;
        const double topFloor = middle->high - notch.depthMm;
        const double bottomFloor = middle->low + notch.depthMm;
        // A floor that lies beyond the other surface at either side, or beyond
        // the other floor, leaves a notch with no rib under it.
        const bool through =
            (top && (topFloor <= leftSide->low || topFloor <= rightSide->low || topFloor <= middle->low)) ||
            (bottom &&
             (bottomFloor >= leftSide->high || bottomFloor >= rightSide->high || bottomFloor >= middle->high)) ||
            (top && bottom && topFloor <= bottomFloor);
        if (through)
            return CutFailure{CutFailure::Reason::CutsThrough, n};

        ClipperLib::Paths rectangles;
        if (top)
            rectangles.push_back(Rectangle(left, right, topFloor, highest + kClearanceMm));
        if (bottom)
            rectangles.push_back(Rectangle(left, right, lowest - kClearanceMm, bottomFloor));
        ClipperLib::Paths pieces = Difference(cut, rectangles);
        // Another notch beside this one may leave it nothing to hold on to.
        if (pieces.size() != cut.size())
            return CutFailure{CutFailure::Reason::CutsThrough, n};
        cut = std::move(pieces);
    }

    for (std::size_t h = 0; h < holeXs.size(); ++h) {
        const std::optional<Span> span = SpanAt(outlines, holeXs[h]);
        if (!span)
            return CutFailure{CutFailure::Reason::HoleWithoutWeb, h};
        const Point centre{holeXs[h], (span->low + span->high) / 2.0};
        const double radius = (span->high - span->low) / 4.0;
        // Measured on the line as cut so far: its notches and the holes before.
        if (DistanceToLines(centre, PolygonsOf(cut)) < radius + kHoleWebMm)
            return CutFailure{CutFailure::Reason::HoleWithoutWeb, h};
        cut = Difference(cut, {Circle(centre, radius, tolerance)});
    }
    return SimplifiedPolygons(PolygonsOf(cut), tolerance);
}

} // namespace korvan::exports
