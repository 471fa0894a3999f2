#include "Design.h"

#include <cmath>

#include "ProfileGeometry.h"

// Each measured quantity grows with its own parameter and hardly moves with the
// other (a thicker profile has a longer chord, so a little less camber): one
// quantity at a time is solved along its parameter by false position, which
// converges in a few steps on such smooth curves, and the two take turns until
// both hold.
namespace korvan::profile {
namespace {

constexpr int kMaxSteps = 100;
constexpr int kMaxRounds = 50;

double Measured(DesignQuantity quantity, const AirfoilParameters& parameters)
{
    const Measurement m = Measure(parameters);
    return quantity == DesignQuantity::Thickness ? m.maxThickness : m.maxCamber;
}

double& Parameter(DesignQuantity quantity, AirfoilParameters& parameters)
{
    return quantity == DesignQuantity::Thickness ? parameters.dThickness : parameters.dCamber;
}

// Sets quantity's parameter so that it measures target, the other held; false
// when no value within the dialog's range does, with that range's reach.
bool Solve(DesignQuantity quantity, double target, AirfoilParameters& parameters, Unreachable& unreachable)
{
    using P = AirfoilParameters;
    const bool thickness = quantity == DesignQuantity::Thickness;
    double low = thickness ? P::kMinThickness : P::kMinCamber;
    double high = thickness ? P::kMaxThickness : P::kMaxCamber;
    AirfoilParameters probe = parameters;
    const auto f = [&](double value) {
        Parameter(quantity, probe) = value;
        return Measured(quantity, probe) - target;
    };
    double fLow = f(low);
    double fHigh = f(high);
    if (fLow > kDesignTolerance || fHigh < -kDesignTolerance) {
        unreachable = {quantity, fLow + target, fHigh + target};
        return false;
    }
    // Illinois: false position, halving the weight of an end that stays put.
    double value = std::abs(fLow) <= std::abs(fHigh) ? low : high;
    double fValue = std::abs(fLow) <= std::abs(fHigh) ? fLow : fHigh;
    int side = 0;
    for (int step = 0; step < kMaxSteps && std::abs(fValue) > kDesignTolerance / 2.0; ++step) {
        value = (low * fHigh - high * fLow) / (fHigh - fLow);
        fValue = f(value);
        if (fValue < 0.0) {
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
    Parameter(quantity, parameters) = value;
    return true;
}

bool Met(const AirfoilParameters& parameters, const DesignTargets& targets)
{
    const Measurement m = Measure(parameters);
    return (!targets.thickness || std::abs(m.maxThickness - *targets.thickness) <= kDesignTolerance) &&
           (!targets.camber || std::abs(m.maxCamber - *targets.camber) <= kDesignTolerance);
}

} // namespace

std::variant<AirfoilParameters, Unreachable> DesignFor(const AirfoilParameters& nominal, const DesignTargets& targets)
{
    AirfoilParameters parameters = nominal;
    Unreachable unreachable{};
    for (int round = 0; round < kMaxRounds; ++round) {
        if (targets.thickness && !Solve(DesignQuantity::Thickness, *targets.thickness, parameters, unreachable))
            return unreachable;
        if (targets.camber && !Solve(DesignQuantity::Camber, *targets.camber, parameters, unreachable))
            return unreachable;
        if (Met(parameters, targets))
            break;
    }
    return parameters;
}

} // namespace korvan::profile
