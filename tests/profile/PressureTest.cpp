#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "profile/Pressure.h"
#include "profile/ProfileGeometry.h"

using namespace korvan::profile;

namespace {

using korvan::profile::kPointCount;

struct Case {
    double t;
    double c;
    int angle;
};

// The pressure integrated round the outline, as a force across the stream per
// unit of chord: the lift the circulation of the Kutta condition gives, when
// the pressure is right in sign, size and place.
TEST(Pressure, IntegratesToTheLift)
{
    for (const Case& k : {Case{12, 4, 3}, Case{40, 20, -5}, Case{10, 0, 7}, Case{25, 10, 0}, Case{5, 2, -10}}) {
        SCOPED_TRACE(testing::Message() << k.t << "/" << k.c << " at " << k.angle);
        const AirfoilParameters parameters{k.t, k.c, k.angle};
        const korvan::profile::Points points = korvan::profile::PointsFromTheCusp(k.t, k.c);
        const auto cp = korvan::profile::PressureCoefficients(parameters);
        const korvan::profile::Measurement m = korvan::profile::Measure(parameters);
        const double alpha = k.angle * std::numbers::pi / 180.0;
        double fx = 0.0;
        double fy = 0.0;
        for (int i = 1; i < kPointCount; ++i) {
            // Anticlockwise, so the outward normal times the length is (dy, -dx).
            const double mean = (cp[i - 1] + cp[i]) / 2.0;
            fx -= mean * (points[i].y - points[i - 1].y);
            fy += mean * (points[i].x - points[i - 1].x);
        }
        const double lift = (fy * std::cos(alpha) - fx * std::sin(alpha)) / m.chord;
        EXPECT_NEAR(lift, m.liftCoefficient, 2e-4);
    }
}

TEST(Pressure, SymmetricAtZeroIncidenceWithStagnationAtTheNose)
{
    const auto cp = korvan::profile::PressureCoefficients({10.0, 0.0, 0});
    for (int k = 0; k < kPointCount; ++k)
        EXPECT_NEAR(cp[k], cp[kPointCount - 1 - k], 1e-12) << k;
    EXPECT_NEAR(cp[180], 1.0, 1e-12);
}

// At the cusp the velocity's two factors vanish together; their ratio tends to
// a * cos(alpha + beta) / R, and the samples either side approach it.
TEST(Pressure, TheCuspHasTheFiniteLimit)
{
    for (const Case& k : {Case{12, 4, 3}, Case{40, 20, -5}, Case{10, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << k.t << "/" << k.c << " at " << k.angle);
        const auto cp = korvan::profile::PressureCoefficients({k.t, k.c, k.angle});
        const korvan::profile::Circle circle = korvan::profile::CircleFor(k.t, k.c);
        const double speed =
            0.25 * std::cos(k.angle * std::numbers::pi / 180.0 + std::asin(circle.y0 / circle.R)) / circle.R;
        EXPECT_DOUBLE_EQ(cp.front(), 1.0 - speed * speed);
        EXPECT_EQ(cp.back(), cp.front());
        EXPECT_NEAR(cp[1], cp.front(), 0.02);
        EXPECT_NEAR(cp[kPointCount - 2], cp.front(), 0.02);
    }
}

// A flat plate's leading edge is sharp: across it at an angle the flow would be
// infinitely fast; head on it passes undisturbed.
TEST(Pressure, AFlatPlatesEdgeIsInfiniteSuctionUnlessMetHeadOn)
{
    const auto atAnAngle = korvan::profile::PressureCoefficients({0.0, 0.0, 4});
    EXPECT_EQ(atAnAngle[180], -std::numeric_limits<double>::infinity());
    for (int k = 0; k < kPointCount; ++k) {
        if (k != 180) {
            EXPECT_TRUE(std::isfinite(atAnAngle[k])) << k;
        }
    }
    for (double value : korvan::profile::PressureCoefficients({0.0, 0.0, 0}))
        EXPECT_NEAR(value, 0.0, 1e-12);
}

} // namespace
