#pragma once

#include <vector>

#include "drawing/PaperSheet.h"
#include "wing/Planform.h"

namespace korvan::exports {

// The half wing seen from above at true size, as a builder pins it to the
// board: the root at the left, the leading edge at the top, the outline
// through every rib's leading and trailing edge, each rib as a line at its
// station with its number above it, each spar's line straight from root to
// tip (the axis the ribs turn about when there is no spar), and a line saying
// what it is; all in one group "plan", drawn with a pen
// penMm wide, on a sheet just big enough for it. The ribs are drawn at their
// chords, not foreshortened by their twist: the plan is the layout, and a rib
// is cut at its chord.
korvan::drawing::PaperSheet PlanView(const std::vector<korvan::wing::Rib>& ribs, double penMm);

} // namespace korvan::exports
