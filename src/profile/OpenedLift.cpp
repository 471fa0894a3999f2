#include "OpenedLift.h"

#include "PanelMethod.h"
#include "ProfileGeometry.h"
#include "TrailingEdgeGap.h"

namespace korvan::profile {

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
    return sharp.liftCoefficient + change;
}

} // namespace korvan::profile
