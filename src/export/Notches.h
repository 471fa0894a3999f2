#pragma once

#include <cstddef>
#include <vector>

#include "core/Result.h"
#include "profile/Profile.h"

namespace korvan::exports {

enum class NotchSide { Top, Bottom, Both };

// A rectangular notch for a spar, square to the datum line (the x axis): its
// sides widthMm apart about x, its floor depthMm below the upper surface (or
// above the lower one) where that surface crosses x.
struct Notch {
    double x = 0.0;
    double widthMm = 0.0;
    double depthMm = 0.0;
    NotchSide side = NotchSide::Both;
};

// Why a notch cannot be cut: it reaches past the outline's ends, or its floor
// comes through the other surface (alone or with another notch) and so cuts
// the outline in two; notch is its index.
struct NotchFailure {
    enum class Reason { PastTheEnds, CutsThrough };
    Reason reason = Reason::PastTheEnds;
    std::size_t notch = 0;
};

// The closed outlines (in millimetres, y up, x along the datum) with every
// notch cut out of them, each piece then kept within tolerance of its exact
// line and with no two neighbouring vertices closer than that.
korvan::core::Result<std::vector<std::vector<korvan::profile::Point>>, NotchFailure>
CutNotches(const std::vector<std::vector<korvan::profile::Point>>& outlines, const std::vector<Notch>& notches,
           double tolerance);

} // namespace korvan::exports
