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

// What a lightening hole must leave of the rib all round it, for a builder's
// web that does not break when the rib is handled.
inline constexpr double kHoleWebMm = 1.0;

// Why a notch or a hole cannot be cut: a notch reaches past the outline's
// ends, or its floor comes through the other surface (alone or with another
// notch) and so cuts the outline in two; a hole leaves less than kHoleWebMm
// of the rib round it. index counts the notches, or the holes.
struct CutFailure {
    enum class Reason { PastTheEnds, CutsThrough, HoleWithoutWeb };
    Reason reason = Reason::PastTheEnds;
    std::size_t index = 0;
};

// The closed outlines (in millimetres, y up, x along the datum) with every
// notch cut out of them, then a round lightening hole at each of holeXs:
// midway between the surfaces there, as wide as half the depth between them,
// so that the webs above and below are a quarter of it each. Each piece is
// then kept within tolerance of its exact line and with no two neighbouring
// vertices closer than that; a hole is a piece of its own.
korvan::core::Result<std::vector<std::vector<korvan::profile::Point>>, CutFailure>
CutNotches(const std::vector<std::vector<korvan::profile::Point>>& outlines, const std::vector<Notch>& notches,
           double tolerance, const std::vector<double>& holeXs = {});

} // namespace korvan::exports
