#include "Profile.h"

#include <cmath>
#include <numbers>

namespace korvan::profile {

using namespace korvan::core;
namespace {

struct CirclePoint {
    double xi;
    double eta;
    double a2OverRho2;
};

// The cosine and the sine of the circle's angle theta, in degrees.
struct Direction {
    double cos;
    double sin;
};

Direction DirectionAt(double theta)
{
    const double pi = std::atan(1.0) * 4.0;
    const double phi = (pi * theta) / 180.0;
    return {std::cos(phi), std::sin(phi)};
}

// The circle point in direction d relative to the origin, and a^2 / rho^2 for it.
CirclePoint PointOnCircle(double x0, double y0, double R, double a, Direction d)
{
    const double xi = R * d.cos + x0;
    const double eta = R * d.sin + y0;
    const double a2 = a * a;
    const double rho2 = eta * eta + xi * xi;
    return {xi, eta, a2 / rho2};
}

CirclePoint PointOnCircle(double x0, double y0, double R, double a, double theta)
{
    return PointOnCircle(x0, y0, R, a, DirectionAt(theta));
}

// Every outline of points samples the circle at the same whole degrees, so
// their directions are worked out once per process, on first use, by the very
// call a single point makes: the points keep their bits, and an outline costs
// only the arithmetic its circle needs.
const std::array<Direction, kPointCount>& WholeDegreeDirections()
{
    static const std::array<Direction, kPointCount> directions = [] {
        std::array<Direction, kPointCount> table;
        for (int i = 0; i < kPointCount; ++i)
            table[i] = DirectionAt(static_cast<double>(i));
        return table;
    }();
    return directions;
}

// The image of the circle point, in TransformX's and TransformY's own steps.
Point ImageOf(const CirclePoint& p)
{
    return {(p.a2OverRho2 + 1.0) * p.xi, (1.0 - p.a2OverRho2) * p.eta};
}

Point ImageInDirection(const Circle& circle, Direction d)
{
    return ImageOf(PointOnCircle(circle.x0, circle.y0, circle.R, kJoukowskiA, d));
}

LONG ToDrawingUnits(double model)
{
    // Truncation toward zero, not rounding.
    return static_cast<LONG>(model * kDrawingUnitsPerModelUnit);
}

} // namespace

double CenterOffsetX(double t, double a)
{
    return -(t / 129.9) * a;
}

double CenterOffsetY(double c, double a)
{
    return (c * a) / 100.0;
}

double CircleRadius(double a, double x0, double y0)
{
    const double dx = a - x0;
    return std::sqrt(dx * dx + y0 * y0);
}

double TransformX(double x0, double y0, double R, double a, double theta)
{
    const CirclePoint p = PointOnCircle(x0, y0, R, a, theta);
    return (p.a2OverRho2 + 1.0) * p.xi;
}

double TransformY(double x0, double y0, double R, double a, double theta)
{
    const CirclePoint p = PointOnCircle(x0, y0, R, a, theta);
    return (1.0 - p.a2OverRho2) * p.eta;
}

Circle CircleFor(double t, double c)
{
    const double x0 = CenterOffsetX(t, kJoukowskiA);
    const double y0 = CenterOffsetY(c, kJoukowskiA);
    return {x0, y0, CircleRadius(kJoukowskiA, x0, y0)};
}

Point OutlineAt(const Circle& circle, double theta)
{
    // One circle point for both coordinates: the point is TransformX's and
    // TransformY's to the last bit, at half the cost.
    return ImageInDirection(circle, DirectionAt(theta));
}

Motion MotionAt(const Circle& circle, double theta)
{
    const Direction d = DirectionAt(theta);
    const CirclePoint p = PointOnCircle(circle.x0, circle.y0, circle.R, kJoukowskiA, d);
    // a^2 / z^2 = (a^2 / rho^2) (xi - i eta)^2 / rho^2
    const double s = p.a2OverRho2 / (p.xi * p.xi + p.eta * p.eta);
    const double dwdzX = 1.0 - s * (p.xi * p.xi - p.eta * p.eta);
    const double dwdzY = 2.0 * s * p.xi * p.eta;
    const double perDegree = std::numbers::pi / 180.0;
    const double dzX = -circle.R * d.sin * perDegree;
    const double dzY = circle.R * d.cos * perDegree;
    return {ImageOf(p), {dwdzX * dzX - dwdzY * dzY, dwdzX * dzY + dwdzY * dzX}};
}

Point TrailingEdge()
{
    return {2.0 * kJoukowskiA, 0.0};
}

double TrailingEdgeAngle(const Circle& circle)
{
    return std::atan2(-circle.y0, kJoukowskiA - circle.x0) / (std::numbers::pi / 180.0);
}

void FillDrawingPoints(double t, double c, DrawingPoints& points)
{
    const Circle circle = CircleFor(t, c);
    const auto& directions = WholeDegreeDirections();
    for (int i = 0; i < kPointCount; ++i) {
        const Point p = ImageInDirection(circle, directions[i]);
        points[i] = {ToDrawingUnits(p.x), ToDrawingUnits(p.y)};
    }
}

Points OutlinePoints(double t, double c)
{
    const Circle circle = CircleFor(t, c);
    const auto& directions = WholeDegreeDirections();
    Points points;
    for (int i = 0; i < kPointCount; ++i)
        points[i] = ImageInDirection(circle, directions[i]);
    return points;
}

Points PointsFromTheCusp(double t, double c)
{
    const Circle circle = CircleFor(t, c);
    const double start = TrailingEdgeAngle(circle);
    Points points;
    points.front() = TrailingEdge();
    for (int k = 1; k + 1 < kPointCount; ++k)
        points[k] = OutlineAt(circle, start + k);
    points.back() = TrailingEdge();
    return points;
}

} // namespace korvan::profile
