#include "OpenedLift.h"

#include <cmath>

#include "PanelMethod.h"
#include "ProfileGeometry.h"
#include "TrailingEdgeGap.h"

namespace korvan::profile {

namespace {

// On the thinnest sections the elimination leaves up to some 1e-10 of
// rounding in the change, where a symmetric section at no angle has none at
// all; every real change is orders of magnitude larger.
constexpr double kRounding = 1e-9;

} // namespace

double OpenedLiftCoefficient(const AirfoilParameters& parameters, double gap)
{
    const Measurement sharp = Measure(parameters);
    if (gap == 0.0)
        return sharp.liftCoefficient;
    // The points the .dat file has, before it is scaled: one degree of the
    // circle apart, close at both edges where the flow changes fastest.
    const Points cusp = PointsFromTheCusp(parameters.dThickness, parameters.dCamber);
    const Points opened = WithTrailingEdgeGap(cusp, {sharp.leadingEdge, TrailingEdge()}, gap);
    const double angle = parameters.nAngle;
    const double change =
        PanelMethod(opened).LiftCoefficient(angle, sharp.chord) - PanelMethod(cusp).LiftCoefficient(angle, sharp.chord);
    return std::abs(change) < kRounding ? sharp.liftCoefficient : sharp.liftCoefficient + change;
}

} // namespace korvan::profile
