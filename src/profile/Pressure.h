#pragma once

#include <array>

#include "AirfoilParameters.h"
#include "Profile.h"

namespace korvan::profile {

// The pressure coefficient of inviscid flow about the profile at its angle of
// incidence, with the Kutta condition, at the points of PointsFromTheCusp:
// the circle's velocity 2 |sin(theta - alpha) + sin(alpha + beta)| divided by
// |1 - a^2 / zeta^2|, and at the cusp, where both vanish, their finite limit.
// A profile without thickness has a sharp leading edge as well: a point on it
// gets minus infinity, unless the angle of incidence is 0.
std::array<double, kPointCount> PressureCoefficients(const AirfoilParameters& parameters);

} // namespace korvan::profile
