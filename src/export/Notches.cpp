#include "export/Notches.h"

#include <algorithm>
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

} // namespace

korvan::core::Result<Polygons, NotchFailure> CutNotches(const Polygons& outlines, const std::vector<Notch>& notches,
                                                  double tolerance)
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
            return NotchFailure{NotchFailure::Reason::PastTheEnds, n};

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
            return NotchFailure{NotchFailure::Reason::CutsThrough, n};

        ClipperLib::Paths rectangles;
        if (top)
            rectangles.push_back(Rectangle(left, right, topFloor, highest + kClearanceMm));
        if (bottom)
            rectangles.push_back(Rectangle(left, right, lowest - kClearanceMm, bottomFloor));
        ClipperLib::Clipper clipper;
        clipper.AddPaths(cut, ClipperLib::ptSubject, true);
        clipper.AddPaths(rectangles, ClipperLib::ptClip, true);
        ClipperLib::Paths pieces;
        clipper.Execute(ClipperLib::ctDifference, pieces, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        // Another notch beside this one may leave it nothing to hold on to.
        if (pieces.size() != cut.size())
            return NotchFailure{NotchFailure::Reason::CutsThrough, n};
        cut = std::move(pieces);
    }
    return SimplifiedPolygons(PolygonsOf(cut), tolerance);
}

} // namespace korvan::exports
