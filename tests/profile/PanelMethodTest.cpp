#include <gtest/gtest.h>

#include <cmath>

#include "profile/PanelMethod.h"
#include "profile/ProfileGeometry.h"

namespace {

struct Case {
    double t;
    double c;
    int angle;
};

// On the sharp profile's own 361 points the panels come within a few parts in
// ten thousand of the exact lift of the Kutta condition at the cusp: a common
// section, the thickest and most cambered the dialog takes, symmetric ones at
// an angle and at none, cambered ones at none and at the lowest angle, and a
// thin one.
TEST(PanelMethod, SharpProfilesLiftAsTheExactSolution)
{
    const Case cases[] = {{12, 4, 3}, {40, 20, -5}, {10, 0, 7}, {25, 10, 0}, {6, 2, -10}, {3, 1, 5}, {10, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.t << "/" << k.c << " at " << k.angle);
        const korvan::profile::Measurement m = korvan::profile::Measure({k.t, k.c, k.angle});
        const korvan::profile::PanelMethod panels(korvan::profile::PointsFromTheCusp(k.t, k.c));
        EXPECT_NEAR(panels.LiftCoefficient(k.angle, m.chord), m.liftCoefficient,
                    3e-4 * std::abs(m.liftCoefficient) + 1e-9);
    }
}

} // namespace
