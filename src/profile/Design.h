#pragma once

#include <optional>

#include "AirfoilParameters.h"
#include "core/Result.h"

namespace korvan::profile {

// What the profile should measure, as Measure measures it, in fractions of the
// chord; a quantity not given keeps its nominal parameter.
struct DesignTargets {
    std::optional<double> thickness;
    std::optional<double> camber;
};

enum class DesignQuantity { Thickness, Camber };

// Where a reach was taken: along the one parameter with the other nominal, on
// the profiles that meet the other target, or over the whole of the ranges
// when neither target can be met anywhere in them.
enum class DesignReach { AtNominal, WithOtherTarget, OverTheRanges };

// A target outside what the dialog's ranges reach, with the measured values
// they do reach there.
struct Unreachable {
    DesignQuantity quantity;
    double low;
    double high;
    DesignReach reach = DesignReach::AtNominal;
};

// How close the search comes to each target.
inline constexpr double kDesignTolerance = 1e-9;

// The nominal parameters within the dialog's ranges whose measured values meet
// the targets to kDesignTolerance (the angle is nominal's); or which target is
// out of reach. One target is met along its own parameter, the other nominal;
// two are met together anywhere in the ranges.
korvan::core::Result<AirfoilParameters, Unreachable> DesignFor(const AirfoilParameters& nominal,
                                                               const DesignTargets& targets);

} // namespace korvan::profile
