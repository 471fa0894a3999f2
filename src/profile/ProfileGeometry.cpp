#include "ProfileGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// How the outline is measured. Everything is evaluated on the exact outline,
// the profile operations at any real angle of the generating circle, never on
// the 361 points:
// - the leading edge is bracketed by whole degrees and then found by bisection
//   on the sign of the rate at which the outline recedes from the trailing
//   edge, to the last bit of the circle's angle;
// - each surface's height at a chordwise position x comes from Newton's
//   method on the circle's angle, safeguarded by a bracket (x runs
//   monotonically along each surface), until no step moves the angle, about
//   1e-15; each step evaluates one circle point, with its velocity;
// - a maximum along the chord is bracketed on 100 equal steps, the thickness
//   and the camber from the same heights, and refined by golden-section search;
//   both are single humps, so the neighbours of the highest sample bracket them.
// Maxima come out to about 1e-13 of the chord and their positions to about
// 1e-7; a maximum below kZero, where a symmetric profile's mean line or a flat
// plate's thickness only shows rounding, counts as none.
namespace korvan::profile {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr int kSamples = 100;
constexpr int kGoldenSteps = 60;
constexpr double kZero = 1e-12;

double DistanceSquared(Point p, Point q)
{
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    return dx * dx + dy * dy;
}

// Positive while the outline point moves away from the trailing edge as theta
// grows, negative once it comes back: its velocity projected on the direction
// from the trailing edge.
double Receding(const Circle& circle, double theta)
{
    const Motion m = MotionAt(circle, theta);
    const Point trailing = TrailingEdge();
    return (m.point.x - trailing.x) * m.velocity.x + (m.point.y - trailing.y) * m.velocity.y;
}

// Bisects [low, high] on the side test says, until the midpoint stops moving.
template <class Test> double Bisect(double low, double high, const Test& goesLow)
{
    for (;;) {
        const double middle = (low + high) / 2.0;
        if (middle == low || middle == high)
            return middle;
        (goesLow(middle) ? low : high) = middle;
    }
}

double LeadingEdgeTheta(const Circle& circle, double trailingTheta)
{
    double farthest = trailingTheta + 180.0;
    double farthestDistance = -1.0;
    for (int degrees = 1; degrees < 360; ++degrees) {
        const double theta = trailingTheta + degrees;
        const double distance = DistanceSquared(OutlineAt(circle, theta), TrailingEdge());
        if (distance > farthestDistance) {
            farthest = theta;
            farthestDistance = distance;
        }
    }
    return Bisect(farthest - 1.0, farthest + 1.0, [&](double theta) { return Receding(circle, theta) > 0.0; });
}

// Coordinates along the chord from the leading edge and across it, upwards, in
// fractions of the chord.
class ChordFrame {
public:
    ChordFrame(Point leadingEdge, double chord)
        : m_origin(leadingEdge),
          m_chord(chord),
          m_ux((TrailingEdge().x - leadingEdge.x) / chord),
          m_uy((TrailingEdge().y - leadingEdge.y) / chord)
    {
    }

    Point operator()(Point p) const
    {
        const double dx = p.x - m_origin.x;
        const double dy = p.y - m_origin.y;
        return {(dx * m_ux + dy * m_uy) / m_chord, (dy * m_ux - dx * m_uy) / m_chord};
    }

    // How fast x changes for a velocity of the outline point.
    double Along(Point velocity) const { return (velocity.x * m_ux + velocity.y * m_uy) / m_chord; }

private:
    Point m_origin;
    double m_chord;
    double m_ux;
    double m_uy;
};

// One surface: the circle's angles of its two ends.
struct Surface {
    double trailingTheta;
    double leadingTheta;
};

double HeightAt(const Circle& circle, const ChordFrame& frame, const Surface& surface, double x)
{
    // Newton's steps on the circle's angle inside a bracket that every point
    // narrows: at low the point lies beyond x, towards the trailing edge, at
    // high short of it. A step that would leave the bracket, or that does not
    // halve the one before, bisects instead; near the cusp, where the outline
    // stops, Newton's steps only creep.
    double low = surface.trailingTheta;
    double high = surface.leadingTheta;
    double theta = (low + high) / 2.0;
    double lastStep = std::abs(high - low);
    for (;;) {
        const Motion m = MotionAt(circle, theta);
        const Point p = frame(m.point);
        if (p.x == x)
            return p.y;
        (p.x > x ? low : high) = theta;
        double next = theta - (p.x - x) / frame.Along(m.velocity);
        // No step moves it any more: the point is x to the last bit of the angle.
        if (next == theta)
            return p.y;
        const bool inside = std::min(low, high) < next && next < std::max(low, high);
        if (!inside || std::abs(next - theta) > lastStep / 2.0) {
            next = (low + high) / 2.0;
            if (next == low || next == high)
                return p.y;
        }
        lastStep = std::abs(next - theta);
        theta = next;
    }
}

struct Heights {
    double upper;
    double lower;
};

double Thickness(Heights h)
{
    return h.upper - h.lower;
}

double Camber(Heights h)
{
    return (h.upper + h.lower) / 2.0;
}

struct Maximum {
    double value;
    std::optional<double> at;
};

// The largest value of the samples, refined by golden-section search on f around it.
template <class Value, class Function>
Maximum FindMaximum(const std::vector<Heights>& samples, const Value& value, const Function& f)
{
    // samples[j] lies at x = (j + 1) / kSamples, not from 0: at the leading edge
    // both surfaces are the one point, and there a bisection's last bit in x
    // moves the height by the square root of it.
    int best = 1;
    double bestValue = value(samples.front());
    for (int i = 2; i <= kSamples; ++i) {
        const double v = value(samples[i - 1]);
        if (v > bestValue) {
            best = i;
            bestValue = v;
        }
    }
    if (bestValue < kZero)
        return {0.0, std::nullopt};

    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    double low = static_cast<double>(std::max(best - 1, 0)) / kSamples;
    double high = static_cast<double>(std::min(best + 1, kSamples)) / kSamples;
    double x1 = high - golden * (high - low);
    double x2 = low + golden * (high - low);
    double f1 = f(x1);
    double f2 = f(x2);
    for (int i = 0; i < kGoldenSteps; ++i) {
        if (f1 < f2) {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + golden * (high - low);
            f2 = f(x2);
        } else {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - golden * (high - low);
            f1 = f(x1);
        }
    }
    const double at = (low + high) / 2.0;
    return {f(at), at};
}

// CL = 8 pi R sin(alpha + beta) / chord, where sin beta = y0 / R puts the rear
// stagnation point on the cusp.
double LiftCoefficient(const Circle& circle, int angle, double chord)
{
    const double beta = std::asin(circle.y0 / circle.R);
    return 8.0 * std::numbers::pi * circle.R * std::sin(angle * kRadiansPerDegree + beta) / chord;
}

double ChordOf(Point leadingEdge)
{
    return std::sqrt(DistanceSquared(leadingEdge, TrailingEdge()));
}

} // namespace

double Chord(double t, double c)
{
    const Circle circle = CircleFor(t, c);
    return ChordOf(OutlineAt(circle, LeadingEdgeTheta(circle, TrailingEdgeAngle(circle))));
}

Measurement Measure(const AirfoilParameters& parameters)
{
    return OpenedMeasure(parameters).At(0.0);
}

Measurement Measure(const AirfoilParameters& parameters, double gap)
{
    return OpenedMeasure(parameters).At(gap);
}

OpenedMeasure::OpenedMeasure(const AirfoilParameters& parameters)
    : m_circle(CircleFor(parameters.dThickness, parameters.dCamber)),
      m_trailingTheta(TrailingEdgeAngle(m_circle)),
      m_leadingTheta(LeadingEdgeTheta(m_circle, m_trailingTheta))
{
    const Point leadingEdge = OutlineAt(m_circle, m_leadingTheta);
    const double chord = ChordOf(leadingEdge);
    const ChordFrame frame(leadingEdge, chord);
    const Surface upper{m_trailingTheta, m_leadingTheta};
    const Surface lower{m_trailingTheta + 360.0, m_leadingTheta};
    const auto heightsAt = [&](double x) {
        return Heights{HeightAt(m_circle, frame, upper, x), HeightAt(m_circle, frame, lower, x)};
    };
    std::vector<Heights> samples(kSamples);
    for (int i = 1; i <= kSamples; ++i) {
        samples[i - 1] = heightsAt(static_cast<double>(i) / kSamples);
        m_upper.push_back(samples[i - 1].upper);
        m_lower.push_back(samples[i - 1].lower);
    }
    const Maximum thickness = FindMaximum(samples, Thickness, [&](double x) { return Thickness(heightsAt(x)); });
    const Maximum camber = FindMaximum(samples, Camber, [&](double x) { return Camber(heightsAt(x)); });

    m_sharp.chord = chord;
    m_sharp.leadingEdge = leadingEdge;
    m_sharp.maxThickness = thickness.value;
    m_sharp.maxThicknessAt = thickness.at;
    m_sharp.maxCamber = camber.value;
    m_sharp.maxCamberAt = camber.at;
    m_sharp.liftCoefficient = LiftCoefficient(m_circle, parameters.nAngle, chord);
}

Measurement OpenedMeasure::At(double gap) const
{
    if (gap == 0.0)
        return m_sharp;
    // The mean line keeps its heights, and so its maximum; the thickness
    // grows by gap x, which moves its maximum aft.
    const ChordFrame frame(m_sharp.leadingEdge, m_sharp.chord);
    const Surface upper{m_trailingTheta, m_leadingTheta};
    const Surface lower{m_trailingTheta + 360.0, m_leadingTheta};
    const auto heightsAt = [&](double x) {
        const double opened = gap * x / 2.0;
        return Heights{HeightAt(m_circle, frame, upper, x) + opened, HeightAt(m_circle, frame, lower, x) - opened};
    };
    std::vector<Heights> samples(kSamples);
    for (int i = 1; i <= kSamples; ++i) {
        const double opened = gap * (static_cast<double>(i) / kSamples) / 2.0;
        samples[i - 1] = {m_upper[i - 1] + opened, m_lower[i - 1] - opened};
    }
    const Maximum thickness = FindMaximum(samples, Thickness, [&](double x) { return Thickness(heightsAt(x)); });
    Measurement measurement = m_sharp;
    measurement.maxThickness = thickness.value;
    measurement.maxThicknessAt = thickness.at;
    return measurement;
}

} // namespace korvan::profile
