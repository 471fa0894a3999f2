/*
 * Checks the inverse of the measurement: a wanted thickness or camber goes into DesignFor, the
 * parameters that come back go through Measure, and the measured values must land on the targets.
 * A quantity without a target must keep its nominal parameter. Targets beyond the ranges must come
 * back as Unreachable, naming the quantity and its limits.
 */
#include <gtest/gtest.h>

#include "profile/Design.h"
#include "profile/ProfileGeometry.h"

namespace {

using korvan::profile::DesignFor;
using korvan::profile::DesignQuantity;
using korvan::profile::Unreachable;

// Fractions of the chord, as Measure gives them. An empty target leaves its parameter alone,
// whereas 0.0 is a real target that asks for no thickness or no camber.
struct Targets {
    std::optional<double> thickness;
    std::optional<double> camber;
};

TEST(Design, MeetsTheMeasuredTargets)
{
    const Targets cases[] = {{0.12, 0.03}, {0.30, 0.01}, {0.05, 0.08}, {0.0, 0.04},
                             {0.09, 0.0},  {0.15, {}},   {{}, 0.02}};
    for (const Targets& t : cases) {
        SCOPED_TRACE(testing::Message() << t.thickness.value_or(-1) << " " << t.camber.value_or(-1));
        const AirfoilParameters nominal{10.0, 4.0, 3};
        const auto designed = DesignFor(nominal, {t.thickness, t.camber});
        ASSERT_TRUE(std::holds_alternative<AirfoilParameters>(designed));
        const AirfoilParameters p = std::get<AirfoilParameters>(designed);
        EXPECT_EQ(p.nAngle, 3);
        EXPECT_TRUE(AirfoilParameters::kMinThickness <= p.dThickness &&
                    p.dThickness <= AirfoilParameters::kMaxThickness);
        EXPECT_TRUE(AirfoilParameters::kMinCamber <= p.dCamber && p.dCamber <= AirfoilParameters::kMaxCamber);
        const korvan::profile::Measurement m = korvan::profile::Measure(p);
        if (t.thickness) {
            EXPECT_NEAR(m.maxThickness, *t.thickness, korvan::profile::kDesignTolerance);
        } else {
            EXPECT_EQ(p.dThickness, nominal.dThickness);
        }
        if (t.camber) {
            EXPECT_NEAR(m.maxCamber, *t.camber, korvan::profile::kDesignTolerance);
        } else {
            EXPECT_EQ(p.dCamber, nominal.dCamber);
        }
    }
}

TEST(Design, NamesTheReachOfATargetBeyondTheRanges)
{
    const auto thick = DesignFor({}, {0.5, 0.03});
    ASSERT_TRUE(std::holds_alternative<Unreachable>(thick));
    const Unreachable& u = std::get<Unreachable>(thick);
    EXPECT_EQ(u.quantity, DesignQuantity::Thickness);
    EXPECT_EQ(u.low, 0.0);
    // The upper limit is the thickness measured at parameter 40, not 0.40 itself.
    EXPECT_NEAR(u.high, korvan::profile::Measure({40.0, 0.0, 0}).maxThickness, 1e-9);

    const auto cambered = DesignFor({}, {{}, 0.2});
    ASSERT_TRUE(std::holds_alternative<Unreachable>(cambered));
    EXPECT_EQ(std::get<Unreachable>(cambered).quantity, DesignQuantity::Camber);
    // With no thickness wanted, the camber's limit is taken at the default thickness parameter,
    // 10.
    EXPECT_NEAR(std::get<Unreachable>(cambered).high, korvan::profile::Measure({10.0, 20.0, 0}).maxCamber, 1e-9);

    const auto negative = DesignFor({}, {-0.01, {}});
    ASSERT_TRUE(std::holds_alternative<Unreachable>(negative));
}

} // namespace
