#pragma once

#include <string>
#include <vector>

#include "export/RibTemplate.h"

namespace korvan::exports {

// The ribs as a DXF drawing in millimetres for a cutter, one below the other:
// each outline one closed polyline through the rib's polygon on the layer
// PROFILE, its cut lines, if any, closed polylines on CUT, its chord line on
// CHORD, its title and notes on TEXT, below the rib and broken into lines no
// wider than the rib or its chord, so that a laser's job is no wider than its
// parts. A wing's ribs stand turned on their datum lines, each with
// the mark of its spar point (layer DATUM), and the plan of the wing follows
// them on the layer PLAN.
std::string DxfRibs(const std::vector<RibTemplate>& ribs);

} // namespace korvan::exports
