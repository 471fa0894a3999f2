#pragma once

#include <string>

#include "charts/LineChart.h"
#include "profile/AirfoilParameters.h"

namespace korvan::app {

// The pressure along the profile as aerodynamicists plot it: -Cp upwards
// against x of the Selig file's frame, the upper and the lower surface as two
// curves, the profile beneath them, the angle of incidence and the lift
// coefficient in the title. The -Cp axis says the flow is inviscid; where a
// sharp nose's suction would squeeze the rest of the surface into a line, the
// axis stops short of the peak and says where, and the curves run along its top.
korvan::charts::LineChart PressureChart(const profile::AirfoilParameters& parameters, const std::string& name);

} // namespace korvan::app
