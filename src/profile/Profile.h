#pragma once

#include <array>

#include "core/Types.h"

// The Joukowski profile: the circle of the thickness ratio t and the camber c
// (percent of the chord), mapped by z -> z + a^2 / z onto the airfoil's outline.
// Model units: the chord comes out close to 4a = 1. Angles of the circle are in
// degrees, measured from the circle's centre.
namespace korvan::profile {

// The transform parameter a.
inline constexpr double kJoukowskiA = 0.25;
// One point per whole degree of the circle, 0 to 360: 1 + 3 x 120 points for
// 120 cubic segments.
inline constexpr int kPointCount = 361;
// A drawing unit is 0.1 mm, so a chord of about 1.0 is drawn about 100 mm long.
inline constexpr double kDrawingUnitsPerModelUnit = 1000.0;

struct Point {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Point&, const Point&) = default;
};

// In model units, untruncated.
using Points = std::array<Point, kPointCount>;
// In drawing units, truncated toward zero, as the window draws them.
using DrawingPoints = std::array<core::POINT, kPointCount>;

// The profile operations. Every step is rounded to double in the order
// written: the points of borderline cases depend on it.
double CenterOffsetX(double t, double a);
double CenterOffsetY(double c, double a);
double CircleRadius(double a, double x0, double y0);
double TransformX(double x0, double y0, double R, double a, double theta);
double TransformY(double x0, double y0, double R, double a, double theta);

struct Circle {
    double x0 = 0.0;
    double y0 = 0.0;
    double R = 0.0;
};

// The generating circle of t and c, with a = kJoukowskiA.
Circle CircleFor(double t, double c);

// The image of the circle's point at theta degrees, by the profile operations.
Point OutlineAt(const Circle& circle, double theta);

// OutlineAt's point and its velocity there, per degree of the circle's angle,
// from the one circle point: w = z + a^2 / z moves by dw = (1 - a^2 / z^2) dz.
struct Motion {
    Point point;
    Point velocity;
};
Motion MotionAt(const Circle& circle, double theta);

// The cusp, the image (2a, 0) of the circle's point (a, 0).
Point TrailingEdge();

// The circle's angle, in degrees, of its point (a, 0), whose image is the cusp:
// -beta, with sin beta = y0 / R.
double TrailingEdgeAngle(const Circle& circle);

// The 361 points of t and c in drawing units, point i from i degrees.
void FillDrawingPoints(double t, double c, DrawingPoints& points);

// The same 361 points in model units, before truncation.
Points OutlinePoints(double t, double c);

// The outline from the cusp round and back: point k from the circle's angle
// -beta + k degrees, the upper surface first; the first and the last point are
// the trailing edge exactly.
Points PointsFromTheCusp(double t, double c);

} // namespace korvan::profile
