#pragma once

#include <vector>

#include "profile/Profile.h"

namespace korvan::exports {

// The cut line of a rib covered with sheet: the outline moved inwards by the
// sheet's thickness, as finely as Clipper works it out. The outline is a
// closed polygon, without its closing point repeated; so is every piece that
// remains, the inset of a thin tail being nothing rather than a line that
// crosses itself. A cutter's file takes the pieces simplified, once, after any
// notches are cut. A negative distance moves the outline outwards, as a hot
// wire's path runs.
std::vector<std::vector<korvan::profile::Point>> OffsetInwards(const std::vector<korvan::profile::Point>& outline,
                                                               double distance);

// Each closed polygon kept within tolerance of itself with no two neighbouring
// vertices closer than that, since detail finer than that only makes a
// cutter's file long; a piece that comes down to a sliver no wider
// than the tolerance is left out.
std::vector<std::vector<korvan::profile::Point>>
SimplifiedPolygons(const std::vector<std::vector<korvan::profile::Point>>& polygons, double tolerance);

} // namespace korvan::exports
