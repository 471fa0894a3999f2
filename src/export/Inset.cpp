#include "export/Inset.h"

#include <clipper.hpp>
#include <cmath>

namespace {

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

} // namespace

std::vector<std::vector<korvan::profile::Point>> InsetOutline(const std::vector<korvan::profile::Point>& outline,
                                                              double distance)
{
    ClipperLib::Path path;
    for (const korvan::profile::Point& p : outline)
        path.emplace_back(Step(p.x), Step(p.y));
    // Round joins where the outline is hollow, as on a cambered lower surface:
    // there the cut line keeps its distance round the corner.
    ClipperLib::ClipperOffset offset(2.0, kArcTolerance);
    offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths pieces;
    offset.Execute(pieces, -distance * kSteps);

    std::vector<std::vector<korvan::profile::Point>> inset;
    for (const ClipperLib::Path& piece : pieces) {
        std::vector<korvan::profile::Point>& points = inset.emplace_back();
        for (const ClipperLib::IntPoint& p : piece)
            points.push_back({static_cast<double>(p.X) / kSteps, static_cast<double>(p.Y) / kSteps});
    }
    return inset;
}
