#include "Design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ProfileGeometry.h"

// Each measured quantity grows with its own parameter and is none at that
// parameter's least value (no thickness at thickness 0, no camber at camber 0);
// the other parameter moves it less, and always the same way (a thicker profile
// has a longer chord, so less camber, and more camber thickens it a little).
//
// One target is solved along its own parameter by false position, which
// converges in a few steps on such smooth curves.
//
// Two targets are solved together over the whole of both ranges. The profiles
// that meet one target form a curve across the ranges: for each value of the
// other parameter within a span, the own parameter that meets it. The other
// quantity runs along that curve from one of its ends to the other, so the ends
// give what the pair can reach, and bracket it. Newton's method in both
// parameters, started between the ends, finds the pair in a few steps; should
// it stall, false position along the curve, with the bracket, cannot.
namespace korvan::profile {

namespace {

using P = AirfoilParameters;

constexpr int kMaxSteps = 100;
constexpr int kMaxNewtonSteps = 20;
constexpr int kMaxHalvings = 10;
// In percent: far above the measurement's noise (1e-13 of the chord), far
// below the curvature of the measured values in the parameters.
constexpr double kDerivativeStep = 1e-5;
constexpr double kEdgeTolerance = kDesignTolerance / 1000.0;

struct Interval {
    double low;
    double high;
};

DesignQuantity Other(DesignQuantity quantity)
{
    return quantity == DesignQuantity::Thickness ? DesignQuantity::Camber : DesignQuantity::Thickness;
}

Interval RangeOf(DesignQuantity quantity)
{
    return quantity == DesignQuantity::Thickness ? Interval{P::kMinThickness, P::kMaxThickness}
                                                 : Interval{P::kMinCamber, P::kMaxCamber};
}

double Measured(DesignQuantity quantity, const Measurement& m)
{
    return quantity == DesignQuantity::Thickness ? m.maxThickness : m.maxCamber;
}

double Measured(DesignQuantity quantity, const P& parameters)
{
    return Measured(quantity, Measure(parameters));
}

double& Parameter(DesignQuantity quantity, P& parameters)
{
    return quantity == DesignQuantity::Thickness ? parameters.dThickness : parameters.dCamber;
}

bool Within(double target, Interval reach)
{
    // Written so that a target that is not a number is never within.
    return reach.low - kDesignTolerance <= target && target <= reach.high + kDesignTolerance;
}

// A root of f between low and high, to within accuracy of zero, by false
// position that halves the weight of an end that stays put (Illinois). The
// callers' ends are of opposite signs, or within the tolerance of zero: then
// the nearer end is the root. By default half the tolerance, so that what is
// built on the root still meets it.
template <class Function>
double FindRoot(const Function& f, double low, double high, double fLow, double fHigh,
                double accuracy = kDesignTolerance / 2.0)
{
    if (std::abs(fLow) <= accuracy)
        return low;
    if (std::abs(fHigh) <= accuracy)
        return high;
    if ((fLow < 0.0) == (fHigh < 0.0))
        return std::abs(fLow) < std::abs(fHigh) ? low : high;
    const bool lowIsNegative = fLow < 0.0;
    double value = low;
    double fValue = fLow;
    int side = 0;
    for (int step = 0; step < kMaxSteps && std::abs(fValue) > accuracy; ++step) {
        value = (low * fHigh - high * fLow) / (fHigh - fLow);
        fValue = f(value);
        if ((fValue < 0.0) == lowIsNegative) {
            low = value;
            fLow = fValue;
            if (side == -1)
                fHigh /= 2.0;
            side = -1;
        } else {
            high = value;
            fHigh = fValue;
            if (side == 1)
                fLow /= 2.0;
            side = 1;
        }
    }
    return value;
}

// Quantity's own parameter that measures target with the other held as in at,
// or the end of its range that comes nearest; and what that range measures.
struct Along {
    double value;
    bool met;
    Interval reach;
};

Along SolveAlong(DesignQuantity quantity, double target, const P& at)
{
    const Interval range = RangeOf(quantity);
    P probe = at;
    const auto measuredAt = [&](double value) {
        Parameter(quantity, probe) = value;
        return Measured(quantity, probe);
    };
    const Interval reach{measuredAt(range.low), measuredAt(range.high)};
    if (!Within(target, reach))
        return {target > reach.high ? range.high : range.low, false, reach};
    const double value = FindRoot([&](double v) { return measuredAt(v) - target; }, range.low, range.high,
                                  reach.low - target, reach.high - target);
    return {value, true, reach};
}

// The values of the other parameter at which quantity's own range reaches
// target: where the top of the own range measures at least target, which
// changes one way only along the other parameter. Nothing when none does.
std::optional<Interval> SpanOf(DesignQuantity quantity, double target, const P& base)
{
    // None is what the own parameter's least value gives, whatever the other.
    if (!(target >= -kDesignTolerance))
        return std::nullopt;
    const DesignQuantity other = Other(quantity);
    const Interval range = RangeOf(other);
    P probe = base;
    Parameter(quantity, probe) = RangeOf(quantity).high;
    const auto excess = [&](double value) {
        Parameter(other, probe) = value;
        return Measured(quantity, probe) - target;
    };
    const double atLow = excess(range.low);
    const double atHigh = excess(range.high);
    const bool lowReaches = atLow >= -kDesignTolerance;
    const bool highReaches = atHigh >= -kDesignTolerance;
    if (lowReaches && highReaches)
        return range;
    if (!lowReaches && !highReaches)
        return std::nullopt;
    // Where the span ends, the other quantity takes its extreme, and it may
    // change along the other parameter ten times faster than this one does:
    // the edge is found far closer than the tolerance.
    const double edge = FindRoot(excess, range.low, range.high, atLow, atHigh, kEdgeTolerance);
    return lowReaches ? Interval{range.low, edge} : Interval{edge, range.high};
}

// The profiles that measure target of quantity, one for each value of the other
// parameter within the span of SpanOf.
struct Curve {
    DesignQuantity quantity;
    double target;
    P base;

    P At(double otherValue) const
    {
        P parameters = base;
        Parameter(Other(quantity), parameters) = otherValue;
        Parameter(quantity, parameters) = SolveAlong(quantity, target, parameters).value;
        return parameters;
    }
};

using Residual = std::array<double, 2>;

Residual ResidualOf(const P& parameters, double thickness, double camber)
{
    const Measurement m = Measure(parameters);
    return {m.maxThickness - thickness, m.maxCamber - camber};
}

bool Met(const Residual& r)
{
    return std::abs(r[0]) <= kDesignTolerance && std::abs(r[1]) <= kDesignTolerance;
}

double Size(const Residual& r)
{
    return std::max(std::abs(r[0]), std::abs(r[1]));
}

P Clamped(P parameters)
{
    parameters.dThickness = std::clamp(parameters.dThickness, P::kMinThickness, P::kMaxThickness);
    parameters.dCamber = std::clamp(parameters.dCamber, P::kMinCamber, P::kMaxCamber);
    return parameters;
}

// Newton's method on both parameters from start, the derivatives by
// differences, each step kept within the ranges and halved until it brings the
// measured values nearer the targets; nothing when it stalls.
std::optional<P> Newton(P parameters, double thickness, double camber)
{
    constexpr std::array kQuantities{DesignQuantity::Thickness, DesignQuantity::Camber};
    Residual r = ResidualOf(parameters, thickness, camber);
    for (int step = 0; step < kMaxNewtonSteps && !Met(r); ++step) {
        // jacobian[i][k]: how residual i changes with parameter k.
        std::array<Residual, 2> jacobian{};
        for (std::size_t k = 0; k < kQuantities.size(); ++k) {
            P probe = parameters;
            double& value = Parameter(kQuantities[k], probe);
            const double h =
                value + kDerivativeStep > RangeOf(kQuantities[k]).high ? -kDerivativeStep : kDerivativeStep;
            value += h;
            const Residual moved = ResidualOf(probe, thickness, camber);
            for (std::size_t i = 0; i < 2; ++i)
                jacobian[i][k] = (moved[i] - r[i]) / h;
        }
        const double det = jacobian[0][0] * jacobian[1][1] - jacobian[0][1] * jacobian[1][0];
        if (!std::isfinite(det) || det == 0.0)
            return std::nullopt;
        const double dThickness = (jacobian[0][1] * r[1] - jacobian[1][1] * r[0]) / det;
        const double dCamber = (jacobian[1][0] * r[0] - jacobian[0][0] * r[1]) / det;
        bool nearer = false;
        double fraction = 1.0;
        for (int halving = 0; halving < kMaxHalvings && !nearer; ++halving, fraction /= 2.0) {
            P next = parameters;
            next.dThickness += fraction * dThickness;
            next.dCamber += fraction * dCamber;
            next = Clamped(next);
            const Residual rNext = ResidualOf(next, thickness, camber);
            if (Size(rNext) < Size(r)) {
                parameters = next;
                r = rNext;
                nearer = true;
            }
        }
        if (!nearer)
            return std::nullopt;
    }
    return Met(r) ? std::optional(parameters) : std::nullopt;
}

P Between(const P& from, const P& to, double fraction)
{
    P parameters = from;
    parameters.dThickness += fraction * (to.dThickness - from.dThickness);
    parameters.dCamber += fraction * (to.dCamber - from.dCamber);
    return Clamped(parameters);
}

double Target(DesignQuantity quantity, double thickness, double camber)
{
    return quantity == DesignQuantity::Thickness ? thickness : camber;
}

// What the four corners of the ranges measure: each quantity changes one way
// along each parameter, so its extremes lie there.
Interval ReachOverTheRanges(DesignQuantity quantity, const P& base)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Interval reach{kInfinity, -kInfinity};
    for (double t : {P::kMinThickness, P::kMaxThickness}) {
        for (double c : {P::kMinCamber, P::kMaxCamber}) {
            P corner = base;
            corner.dThickness = t;
            corner.dCamber = c;
            const double measured = Measured(quantity, corner);
            reach = {std::min(reach.low, measured), std::max(reach.high, measured)};
        }
    }
    return reach;
}

korvan::core::Result<P, Unreachable> DesignPair(const P& nominal, double thickness, double camber)
{
    // On the curve of the camber target first, so that, as in the dialog's
    // order, the thickness is the one judged when each is reachable alone.
    for (const DesignQuantity along : {DesignQuantity::Camber, DesignQuantity::Thickness}) {
        const std::optional<Interval> span = SpanOf(along, Target(along, thickness, camber), nominal);
        if (!span)
            continue;
        const Curve curve{along, Target(along, thickness, camber), nominal};
        const DesignQuantity judged = Other(along);
        const double target = Target(judged, thickness, camber);
        const P first = curve.At(span->low);
        const P last = curve.At(span->high);
        const double atFirst = Measured(judged, first);
        const double atLast = Measured(judged, last);
        const Interval reach{std::min(atFirst, atLast), std::max(atFirst, atLast)};
        if (!Within(target, reach))
            return Unreachable{judged, reach.low, reach.high, DesignReach::WithOtherTarget};

        const double fraction = atLast == atFirst ? 0.0 : std::clamp((target - atFirst) / (atLast - atFirst), 0.0, 1.0);
        if (const std::optional<P> found = Newton(Between(first, last, fraction), thickness, camber))
            return *found;
        const double otherValue = FindRoot([&](double value) { return Measured(judged, curve.At(value)) - target; },
                                           span->low, span->high, atFirst - target, atLast - target);
        return curve.At(otherValue);
    }
    const Interval reach = ReachOverTheRanges(DesignQuantity::Thickness, nominal);
    return Unreachable{DesignQuantity::Thickness, reach.low, reach.high, DesignReach::OverTheRanges};
}

} // namespace

korvan::core::Result<AirfoilParameters, Unreachable> DesignFor(const AirfoilParameters& nominal,
                                                               const DesignTargets& targets)
{
    if (targets.thickness && targets.camber)
        return DesignPair(nominal, *targets.thickness, *targets.camber);
    if (!targets.thickness && !targets.camber)
        return nominal;
    const DesignQuantity quantity = targets.thickness ? DesignQuantity::Thickness : DesignQuantity::Camber;
    const double target = targets.thickness ? *targets.thickness : *targets.camber;
    const Along along = SolveAlong(quantity, target, nominal);
    if (!along.met)
        return Unreachable{quantity, along.reach.low, along.reach.high, DesignReach::AtNominal};
    AirfoilParameters parameters = nominal;
    Parameter(quantity, parameters) = along.value;
    return parameters;
}

} // namespace korvan::profile
