#pragma once

#include "AirfoilParameters.h"

namespace korvan::profile {

// The lift coefficient of the section whose trailing edge is opened to gap, in
// fractions of the chord (TrailingEdgeGap.h), at the parameters' angle of
// incidence: the exact lift of the sharp profile, moved by what the panel
// method (PanelMethod.h) finds the opening does on the same points, so that
// the panels' own error, the same for both outlines, cancels. The flow leaves
// the opened edge as a wake as thick as the gap. At 0, the exact lift itself.
double OpenedLiftCoefficient(const AirfoilParameters& parameters, double gap);

} // namespace korvan::profile
