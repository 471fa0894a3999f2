#pragma once

#include <optional>
#include <vector>

#include "AirfoilParameters.h"
#include "Profile.h"

// What the outline measures. The trailing edge is the cusp; the leading edge is
// the point of the outline farthest from it, and the chord is the distance
// between the two, in model units (a flat plate has 4a = 1).
namespace korvan::profile {

// Lengths and positions are fractions of the chord, measured from the leading
// edge along the chord. A maximum that is zero to within the measurement's
// accuracy has no position.
struct Measurement {
    double chord = 0.0;
    Point leadingEdge;
    double maxThickness = 0.0;
    std::optional<double> maxThicknessAt;
    double maxCamber = 0.0;
    std::optional<double> maxCamberAt;
    // Inviscid, with the Kutta condition, at the angle of incidence.
    double liftCoefficient = 0.0;
};

Measurement Measure(const AirfoilParameters& parameters);

// The same, of the section whose trailing edge is opened to gap, in fractions
// of the chord (TrailingEdgeGap.h): each surface's height moves by gap x / 2,
// so the chord and the mean line stay. The lift is still the sharp profile's,
// the exact solution's, whose Kutta condition sits at the cusp; the opened
// section's is OpenedLiftCoefficient's (OpenedLift.h).
Measurement Measure(const AirfoilParameters& parameters, double gap);

// Measure at any gap, what no gap changes worked out once: a rib set opens
// each rib for its own chord, and only the thickness is searched again.
class OpenedMeasure {
public:
    explicit OpenedMeasure(const AirfoilParameters& parameters);

    // Measure(parameters, gap).
    Measurement At(double gap) const;

private:
    Circle m_circle;
    double m_trailingTheta = 0.0;
    double m_leadingTheta = 0.0;
    // The heights of the sharp surfaces at x = 1 / 100, 2 / 100, ... 1.
    std::vector<double> m_upper;
    std::vector<double> m_lower;
    Measurement m_sharp;
};

// The chord alone, as Measure finds it, for what needs no more.
double Chord(double t, double c);

} // namespace korvan::profile
