#pragma once

#include <array>
#include <optional>

#include "AirfoilParameters.h"
#include "KORVANView.h"

// The airfoil's outline as the profile operations give it before the view
// truncates it to drawing units, and what the outline measures.
//
// The trailing edge is the cusp, the image (2a, 0) of the circle point (a, 0).
// The leading edge is the point of the outline farthest from it, and the chord
// is the distance between the two, in model units (a flat plate has 4a = 1).
namespace AirfoilGeometry {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

Point TrailingEdge();

// The view's 361 points in model units, one per degree from 0 to 360, untruncated.
std::array<Point, CKORVANView::kProfilePointCount> OutlinePoints(double t, double c);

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

}  // namespace AirfoilGeometry
