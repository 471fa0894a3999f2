#pragma once

#include <optional>
#include <variant>

#include "AirfoilParameters.h"

namespace korvan::profile {

// What the profile should measure, as Measure measures it, in fractions of the
// chord; a quantity not given keeps its nominal parameter.
struct DesignTargets {
    std::optional<double> thickness;
    std::optional<double> camber;
};

enum class DesignQuantity { Thickness, Camber };

// A target outside what the dialog's ranges reach, with the range they reach
// there (the other parameter as the search had it).
struct Unreachable {
    DesignQuantity quantity;
    double low;
    double high;
};

// How close the search comes to each target.
inline constexpr double kDesignTolerance = 1e-9;

// The nominal parameters within the dialog's ranges whose measured values meet
// the targets to kDesignTolerance, starting from nominal (whose angle is kept);
// or which target is out of reach.
std::variant<AirfoilParameters, Unreachable> DesignFor(const AirfoilParameters& nominal, const DesignTargets& targets);

} // namespace korvan::profile
