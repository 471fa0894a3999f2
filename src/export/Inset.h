#pragma once

#include <vector>

#include "profile/Profile.h"

namespace korvan::exports {

// The cut line of a rib covered with sheet: the outline moved inwards by the
// sheet's thickness. The outline is a closed polygon, without its closing
// point repeated; so is every piece that remains, the inset of a thin tail
// being nothing rather than a line that crosses itself. Each piece keeps within
// tolerance of the exact offset and has no two neighbouring vertices closer
// than tolerance: detail finer than that only makes a cutter's file long. A
// negative distance moves the outline outwards, as a hot wire's path runs.
std::vector<std::vector<korvan::profile::Point>> InsetOutline(const std::vector<korvan::profile::Point>& outline,
                                                              double distance, double tolerance);

} // namespace korvan::exports
