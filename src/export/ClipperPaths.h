#pragma once

#include <clipper.hpp>
#include <vector>

#include "profile/Profile.h"

// Outlines in millimetres to Clipper's integers and back, for the offsets and
// cuts that Clipper works out.
namespace korvan::exports {

// Clipper works on integers: a millionth of a millimetre keeps a metre of
// chord far inside its range and far below any cutter's resolution.
inline constexpr double kClipperSteps = 1e6;

ClipperLib::Path ClipperPathOf(const std::vector<korvan::profile::Point>& polygon);
ClipperLib::Paths ClipperPathsOf(const std::vector<std::vector<korvan::profile::Point>>& polygons);
std::vector<std::vector<korvan::profile::Point>> PolygonsOf(const ClipperLib::Paths& paths);

} // namespace korvan::exports
