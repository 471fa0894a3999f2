/*
 * Exercises DesignFor, which looks for the thickness and camber parameters whose measured profile
 * meets given targets, and returns either those parameters or an error naming a quantity and the
 * interval it can reach. Successful results go through Designed, which measures them again with
 * Measure instead of relying on the search. Refusals are checked by feeding the reported interval
 * back in as new targets, or by comparing its ends with what the limits of the parameter ranges
 * measure. The nominal parameters give the search its start and supply whatever a missing target
 * leaves unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "profile/Design.h"
#include "profile/ProfileGeometry.h"

using namespace korvan::profile;

namespace {

using korvan::profile::DesignFor;
using korvan::profile::DesignQuantity;
using korvan::profile::DesignReach;
using korvan::profile::kDesignTolerance;
using korvan::profile::Measure;
using korvan::profile::Unreachable;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The targets are measured values as fractions of the chord, unlike the parameters, which are
// nominal percentages: parameters 40/20 measure about 0.307 and 0.068. An empty member sets no
// target for that quantity.
struct Targets {
    std::optional<double> thickness;
    std::optional<double> camber;
};

// The parameters the search chose for targets from nominal, checked: within
// the dialog's ranges, the angle kept, each target measured.
std::optional<AirfoilParameters> Designed(const AirfoilParameters& nominal, const Targets& t)
{
    const auto designed = DesignFor(nominal, {t.thickness, t.camber});
    if (!designed)
        return std::nullopt;
    const AirfoilParameters p = designed.Value();
    // The checks in this function are EXPECT and not ASSERT, since a fatal assertion can only be
    // used in a function returning void. A failed one marks the test but still returns the
    // parameters, so has_value() alone says only that the search succeeded.
    EXPECT_EQ(p.nAngle, nominal.nAngle);
    EXPECT_TRUE(AirfoilParameters::kMinThickness <= p.dThickness && p.dThickness <= AirfoilParameters::kMaxThickness)
        << p.dThickness;
    EXPECT_TRUE(AirfoilParameters::kMinCamber <= p.dCamber && p.dCamber <= AirfoilParameters::kMaxCamber) << p.dCamber;
    const korvan::profile::Measurement m = Measure(p);
    if (t.thickness) {
        EXPECT_NEAR(m.maxThickness, *t.thickness, kDesignTolerance);
    }
    if (t.camber) {
        EXPECT_NEAR(m.maxCamber, *t.camber, kDesignTolerance);
    }
    return p;
}

std::string Describe(const Targets& t)
{
    return testing::PrintToString(t.thickness) + " " + testing::PrintToString(t.camber);
}

TEST(Design, MeetsTheMeasuredTargets)
{
    const Targets cases[] = {{0.12, 0.03}, {0.30, 0.01}, {0.05, 0.08}, {0.0, 0.04},
                             {0.09, 0.0},  {0.15, {}},   {{}, 0.02}};
    for (const Targets& t : cases) {
        SCOPED_TRACE(Describe(t));
        const AirfoilParameters nominal{10.0, 4.0, 3};
        const std::optional<AirfoilParameters> p = Designed(nominal, t);
        ASSERT_TRUE(p.has_value());
        // A quantity without a target must keep its nominal parameter exactly, hence no tolerance:
        // {0.15, {}} has to return a camber parameter of 4.0.
        if (!t.thickness) {
            EXPECT_EQ(p->dThickness, nominal.dThickness);
        }
        if (!t.camber) {
            EXPECT_EQ(p->dCamber, nominal.dCamber);
        }
    }
}

// Whatever the ranges' parameters measure, the two targets together find:
// most of all near the edges and corners, where one parameter alone, the other
// where it started, falls short.
TEST(Design, FindsEveryPairTheRangesMeasure)
{
    // Measuring known parameters yields targets that certainly have a solution. The search may
    // find other parameters for them, since only the measured values are compared.
    const AirfoilParameters made[] = {
        {39.7, 19.85, 0}, {40.0, 20.0, 0},  {40.0, 0.0, 0}, {0.0, 20.0, 0},  {0.0, 0.0, 0},
        {40.0, 10.0, 0},  {20.0, 20.0, 0},  {0.0, 10.0, 0}, {20.0, 0.0, 0},  {39.99, 0.5, 0},
        {0.5, 19.99, 0},  {39.9, 19.99, 0}, {12.0, 4.0, 0}, {33.0, 17.0, 0}, {5.0, 19.0, 0},
    };
    for (const AirfoilParameters& parameters : made) {
        const korvan::profile::Measurement m = Measure(parameters);
        const Targets t{m.maxThickness, m.maxCamber};
        SCOPED_TRACE(testing::Message() << parameters.dThickness << "/" << parameters.dCamber << " measures "
                                        << Describe(t));
        // The second start lies in the far corner of the ranges with an angle of its own, so
        // success must not depend on where the search begins, and the angle must come through.
        for (const AirfoilParameters& nominal : {AirfoilParameters{}, AirfoilParameters{40.0, 20.0, -4}})
            EXPECT_TRUE(Designed(nominal, t).has_value());
    }
    // Between what 39.7/19.85 and 40/20 measure.
    EXPECT_TRUE(Designed({}, {0.305, 0.068}).has_value());
}

struct Beyond {
    Targets targets;
    DesignQuantity quantity;
    DesignReach reach;
};

// A refused pair names the quantity and what it reaches with the other target:
// both ends of that reach are met with it, and a little beyond either is not.
TEST(Design, TheReachOfARefusedPairIsMetToItsEnds)
{
    // The infinite, NaN and 1e20 targets must end in the same kind of answer as a near miss such
    // as 0.3075.
    const Beyond cases[] = {
        {{0.3075, 0.068}, DesignQuantity::Thickness, DesignReach::WithOtherTarget},
        {{0.5, 0.03}, DesignQuantity::Thickness, DesignReach::WithOtherTarget},
        {{-0.01, 0.03}, DesignQuantity::Thickness, DesignReach::WithOtherTarget},
        {{0.31, 0.0999}, DesignQuantity::Thickness, DesignReach::WithOtherTarget},
        {{0.30, 0.10}, DesignQuantity::Thickness, DesignReach::WithOtherTarget},
        {{1e20, 0.03}, DesignQuantity::Thickness, DesignReach::WithOtherTarget},
        {{kInfinity, 0.03}, DesignQuantity::Thickness, DesignReach::WithOtherTarget},
        {{kNaN, 0.03}, DesignQuantity::Thickness, DesignReach::WithOtherTarget},
        {{0.05, 0.11}, DesignQuantity::Camber, DesignReach::WithOtherTarget},
        {{0.12, -0.01}, DesignQuantity::Camber, DesignReach::WithOtherTarget},
    };
    for (const Beyond& beyond : cases) {
        SCOPED_TRACE(Describe(beyond.targets));
        const auto designed = DesignFor({}, {beyond.targets.thickness, beyond.targets.camber});
        ASSERT_FALSE(designed.HasValue());
        const Unreachable& u = designed.Error();
        EXPECT_EQ(u.quantity, beyond.quantity);
        EXPECT_EQ(u.reach, beyond.reach);
        // The ends become targets below, so they have to be finite and in order even when the
        // refused target was infinite or NaN.
        ASSERT_TRUE(std::isfinite(u.low) && std::isfinite(u.high));
        ASSERT_LE(u.low, u.high);
        const bool thickness = u.quantity == DesignQuantity::Thickness;
        // Replaces only the refused quantity and keeps the other target. For {0.5, 0.03} the
        // thickness is refused, so with(u.low) is {u.low, 0.03}.
        const auto with = [&](double value) {
            return thickness ? Targets{value, beyond.targets.camber} : Targets{beyond.targets.thickness, value};
        };
        // An interval reported too wide fails at one of its ends here; one reported too narrow by
        // more than 1e-6 fails in the two refusals below. The midpoint guards against a reach that
        // is met at its ends but not between them.
        EXPECT_TRUE(Designed({}, with(u.low)).has_value());
        EXPECT_TRUE(Designed({}, with(u.high)).has_value());
        EXPECT_TRUE(Designed({}, with((u.low + u.high) / 2.0)).has_value());
        EXPECT_FALSE(Designed({}, with(u.high + 1e-6)).has_value());
        EXPECT_FALSE(Designed({}, with(u.low - 1e-6)).has_value());
    }
}

// Neither target anywhere in the ranges: the reach of the thickness over all of them.
TEST(Design, PairsBeyondTheRangesNameTheirWholeReach)
{
    // With both targets out of reach there is no valid partner to hold fixed, so the interval
    // covers all parameters. It runs from 0, for a profile without thickness, to the thickest
    // corner, 40/20, at about 0.307.
    for (const Targets& t : {Targets{0.5, 0.15}, Targets{1e20, 1e20}, Targets{kInfinity, -kInfinity}}) {
        SCOPED_TRACE(Describe(t));
        const auto designed = DesignFor({}, {t.thickness, t.camber});
        ASSERT_FALSE(designed.HasValue());
        const Unreachable& u = designed.Error();
        EXPECT_EQ(u.quantity, DesignQuantity::Thickness);
        EXPECT_EQ(u.reach, DesignReach::OverTheRanges);
        EXPECT_EQ(u.low, 0.0);
        EXPECT_NEAR(u.high, Measure({40.0, 20.0, 0}).maxThickness, 1e-12);
    }
}

// One target moves its own parameter only; its reach is what that parameter's
// range measures with the other as given, whatever the target's size.
TEST(Design, NamesTheReachOfATargetBeyondItsParameter)
{
    struct Single {
        Targets targets;
        AirfoilParameters nominal;
        DesignQuantity quantity;
    };
    // Two cases start from a nominal other than the default, which shows that the reach depends on
    // the parameter held fixed and not only on the limits.
    const Single cases[] = {
        {{0.31, {}}, {}, DesignQuantity::Thickness},      {{1e20, {}}, {10.0, 4.0, 0}, DesignQuantity::Thickness},
        {{kInfinity, {}}, {}, DesignQuantity::Thickness}, {{-0.01, {}}, {}, DesignQuantity::Thickness},
        {{{}, 0.2}, {}, DesignQuantity::Camber},          {{{}, 1e20}, {25.0, 0.0, 0}, DesignQuantity::Camber},
        {{{}, -kInfinity}, {}, DesignQuantity::Camber},
    };
    for (const Single& single : cases) {
        SCOPED_TRACE(Describe(single.targets));
        const auto designed = DesignFor(single.nominal, {single.targets.thickness, single.targets.camber});
        ASSERT_FALSE(designed.HasValue());
        const Unreachable& u = designed.Error();
        EXPECT_EQ(u.quantity, single.quantity);
        EXPECT_EQ(u.reach, DesignReach::AtNominal);
        // Rebuilds the expected interval by moving only the parameter of the refused quantity to
        // its two limits. For a camber target from {25.0, 0.0, 0}, the thickness parameter stays
        // 25 at both ends.
        AirfoilParameters least = single.nominal;
        AirfoilParameters most = single.nominal;
        if (single.quantity == DesignQuantity::Thickness) {
            least.dThickness = AirfoilParameters::kMinThickness;
            most.dThickness = AirfoilParameters::kMaxThickness;
            // The ends are compared exactly, so the search has to report what Measure gives at the
            // limits and not an approximation from its iterations.
            EXPECT_EQ(u.low, Measure(least).maxThickness);
            EXPECT_EQ(u.high, Measure(most).maxThickness);
        } else {
            least.dCamber = AirfoilParameters::kMinCamber;
            most.dCamber = AirfoilParameters::kMaxCamber;
            EXPECT_EQ(u.low, Measure(least).maxCamber);
            EXPECT_EQ(u.high, Measure(most).maxCamber);
        }
    }
}

} // namespace
