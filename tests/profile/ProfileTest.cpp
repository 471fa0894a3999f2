/*
 * Checks how a circle is mapped to an airfoil outline of 361 points, one per degree, from a
 * thickness and a camber. Most tests go through one helper that returns the drawn integer points,
 * which are the mapped coordinates times 1000 with the fraction cut off. Some compare these with
 * tabulated values or with properties such as symmetry and closure, while others compare the
 * unrounded doubles bit for bit with formulas written out here. The tests share only constant
 * data, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>

#include "KORVANView.h"

using namespace korvan::app;
using namespace korvan::core;

namespace {

using Points = CKORVANView::ProfilePoints;

Points Profile(double t, double c)
{
    Points points{};
    CKORVANView::FillProfilePoints(t, c, points);
    return points;
}

struct ReferenceCase {
    double thickness;
    double camber;
    std::array<POINT, 9> everyFortyFiveDegrees;
    // The extent can lie between the nine tabulated points: at thickness 40 and camber 20 the
    // lowest x is -559, while the table goes no lower than -558.
    LONG xMin, xMax, yMin, yMax;

    // GoogleTest finds this by argument-dependent lookup and prints the two parameters in a
    // failure instead of the raw bytes of the struct.
    friend void PrintTo(const ReferenceCase& c, std::ostream* os)
    {
        *os << "thickness " << c.thickness << ", camber " << c.camber;
    }
};

// Reference outlines: points 0, 45, ..., 360 and the extent of all 361 points.
const ReferenceCase kReferenceCases[] = {
    {10,
     0,
     {{{500, 0}, {334, 8}, {-35, 38}, {-373, 42}, {-505, 0}, {-373, -42}, {-35, -38}, {334, -8}, {500, 0}}},
     -505,
     500,
     -46,
     46},
    {12,
     4,
     {{{499, 0}, {321, 22}, {-40, 64}, {-369, 59}, {-507, 2}, {-384, -40}, {-43, -27}, {340, 0}, {499, 0}}},
     -507,
     499,
     -42,
     70},
    {40,
     20,
     {{{490, 3}, {250, 115}, {-108, 223}, {-420, 183}, {-558, 31}, {-459, -95}, {-133, -73}, {324, 12}, {490, 3}}},
     -559,
     499,
     -107,
     228},
    {0,
     0,
     {{{500, 0}, {353, 0}, {0, 0}, {-353, 0}, {-500, 0}, {-353, 0}, {0, 0}, {353, 0}, {500, 0}}},
     -500,
     500,
     0,
     0},
    {0,
     20,
     {{{491, 3}, {312, 62}, {0, 99}, {-312, 62}, {-491, 3}, {-408, 34}, {0, 99}, {408, 34}, {491, 3}}},
     -499,
     499,
     0,
     99},
    {40,
     0,
     {{{500, 0}, {279, 44}, {-119, 145}, {-437, 133}, {-558, 0}, {-437, -133}, {-119, -145}, {279, -44}, {500, 0}}},
     -558,
     500,
     -159,
     159},
};

class ReferenceOutline : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceOutline, MatchesTabulatedPointsAndExtent)
{
    const ReferenceCase& expected = GetParam();
    const Points points = Profile(expected.thickness, expected.camber);

    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(points[k * 45].x, expected.everyFortyFiveDegrees[k].x) << "point " << k * 45;
        EXPECT_EQ(points[k * 45].y, expected.everyFortyFiveDegrees[k].y) << "point " << k * 45;
    }
    // The bindings are iterators into points, not coordinates, hence the arrows below.
    const auto [xMin, xMax] =
        std::minmax_element(points.begin(), points.end(), [](POINT a, POINT b) { return a.x < b.x; });
    const auto [yMin, yMax] =
        std::minmax_element(points.begin(), points.end(), [](POINT a, POINT b) { return a.y < b.y; });
    EXPECT_EQ(xMin->x, expected.xMin);
    EXPECT_EQ(xMax->x, expected.xMax);
    EXPECT_EQ(yMin->y, expected.yMin);
    EXPECT_EQ(yMax->y, expected.yMax);
}

INSTANTIATE_TEST_SUITE_P(Tables, ReferenceOutline, testing::ValuesIn(kReferenceCases),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                             // Test names must be unique within the suite. The cast drops
                             // fractions, so thicknesses 12 and 12.5 with the same camber would
                             // both become t12 and collide.
                             return "t" + std::to_string(static_cast<int>(info.param.thickness)) + "_c" +
                                    std::to_string(static_cast<int>(info.param.camber));
                         });

TEST(Profile, DefaultCircleToTheLastBit)
{
    const double a = CKORVANView::kJoukowskiA;
    const double x0 = CKORVANView::CenterOffsetX(10.0, a);
    const double y0 = CKORVANView::CenterOffsetY(0.0, a);
    const double R = CKORVANView::CircleRadius(a, x0, y0);
    // Comparing bit patterns allows no rounding difference. Without camber the radius is a - x0,
    // so the two expected numbers differ by a, which is 0.25.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(x0), std::bit_cast<std::uint64_t>(-0.01924557351809084));
    EXPECT_EQ(y0, 0.0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(R), std::bit_cast<std::uint64_t>(0.26924557351809086));
}

TEST(Profile, FlatPlateIsTruncatedTowardZero)
{
    const Points points = Profile(0.0, 0.0);
    for (const POINT& p : points)
        EXPECT_EQ(p.y, 0);
    // Without thickness and camber x is 500 times the cosine of the angle, so 60 degrees gives
    // 250.
    EXPECT_EQ(points[60].x, 250);
    EXPECT_EQ(points[120].x, -249);
    EXPECT_EQ(points[240].x, -250);
    EXPECT_EQ(points[300].x, 250);

    const double a = CKORVANView::kJoukowskiA;
    const double x0 = CKORVANView::CenterOffsetX(0.0, a);
    const double R = CKORVANView::CircleRadius(a, x0, 0.0);
    // This is why point 120 is -249: the product ends just short of -250, and the conversion to an
    // integer drops the fraction instead of rounding.
    EXPECT_EQ(CKORVANView::TransformX(x0, 0.0, R, a, 120.0) * 1000.0, -249.99999999999989);
}

TEST(Profile, CircularArcTopFallsJustBelowOneHundred)
{
    const Points points = Profile(0.0, 20.0);
    // Here y0 is 0.05 and R about 0.25495, so the top of the circle, at 0.30495, maps to 0.30495 -
    // 0.0625 / 0.30495, about 0.1. Rounding leaves it slightly below, and truncation turns 100
    // into 99. The bottom of the circle maps to the same height, as the arc has no thickness.
    EXPECT_EQ(points[90].y, 99);
    EXPECT_EQ(points[270].y, 99);
}

TEST(Profile, ZeroCamberIsSymmetricAboutTheChord)
{
    for (double t : {0.0, 3.7, 10.0, 25.0, 40.0}) {
        const Points points = Profile(t, 0.0);
        // Mirrored in y only: truncation can make x lopsided (the flat plate's 120 and 240).
        for (int i = 0; i <= 360; ++i)
            EXPECT_EQ(points[360 - i].y, -points[i].y) << "t " << t << " point " << i;
        EXPECT_EQ(points[0].x, 500) << "trailing-edge cusp, t " << t;
    }
}

TEST(Profile, OutlineClosesAcrossTheParameterRanges)
{
    // Both steps are exact in binary, so the loops reach 40 and 20 themselves. The sine of a full
    // turn is not exactly zero in floating point, so closure depends on both ends truncating to
    // the same integers.
    for (double t = 0.0; t <= 40.0; t += 2.5) {
        for (double c = 0.0; c <= 20.0; c += 1.25) {
            const Points points = Profile(t, c);
            EXPECT_EQ(points[360], points[0]) << "t " << t << " c " << c;
        }
    }
}

// The profile operations as first written, each coordinate from a circle point
// of its own: the reference the shared circle point and the outlines' cosines
// and sines, worked out once for every outline, must match bit for bit.
double ReferenceCoordinate(double x0, double y0, double R, double a, double theta, bool wantX)
{
    const double pi = std::atan(1.0) * 4.0;
    // Multiplying before dividing is part of the reference; another grouping may round differently
    // and break the bitwise comparison.
    const double phi = (pi * theta) / 180.0;
    const double xi = R * std::cos(phi) + x0;
    const double eta = R * std::sin(phi) + y0;
    const double a2 = a * a;
    const double rho2 = eta * eta + xi * xi;
    // These are the real and imaginary parts of z + a2 / z for z = xi + i eta. The divisor cannot
    // reach zero for the parameters used here, because the origin lies inside the circle.
    return wantX ? (a2 / rho2 + 1.0) * xi : (1.0 - a2 / rho2) * eta;
}

TEST(Profile, EveryPointOfTheGridIsTheReferenceFormulasToTheBit)
{
    const double a = CKORVANView::kJoukowskiA;
    // Counting in whole tenths keeps the grid free of accumulated error: 81 thicknesses by 41
    // cambers, half a unit apart.
    for (int tenthsT = 0; tenthsT <= 400; tenthsT += 5) {
        for (int tenthsC = 0; tenthsC <= 200; tenthsC += 5) {
            const double t = tenthsT / 10.0;
            const double c = tenthsC / 10.0;
            // The circle is worked out here instead of through the view's functions, so that a
            // change in those shows up as a mismatch.
            const double x0 = -(t / 129.9) * a;
            const double y0 = (c * a) / 100.0;
            // The distance from the centre to (a, 0) makes the circle pass through that point,
            // which maps to the trailing edge at 2a.
            const double R = std::sqrt((a - x0) * (a - x0) + y0 * y0);
            const korvan::profile::Points exact = korvan::profile::OutlinePoints(t, c);
            const Points drawn = Profile(t, c);
            for (int i = 0; i < CKORVANView::kProfilePointCount; ++i) {
                const double X = ReferenceCoordinate(x0, y0, R, a, i, true);
                const double Y = ReferenceCoordinate(x0, y0, R, a, i, false);
                // A fatal assertion ends the test at the first mismatch, where a wrong formula
                // would otherwise report over a million points.
                ASSERT_EQ(std::bit_cast<std::uint64_t>(exact[i].x), std::bit_cast<std::uint64_t>(X))
                    << "t " << t << " c " << c << " point " << i;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(exact[i].y), std::bit_cast<std::uint64_t>(Y))
                    << "t " << t << " c " << c << " point " << i;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(CKORVANView::TransformX(x0, y0, R, a, i)),
                          std::bit_cast<std::uint64_t>(X))
                    << "t " << t << " c " << c << " point " << i;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(CKORVANView::TransformY(x0, y0, R, a, i)),
                          std::bit_cast<std::uint64_t>(Y))
                    << "t " << t << " c " << c << " point " << i;
                ASSERT_EQ(drawn[i].x, static_cast<LONG>(X * 1000.0)) << "t " << t << " c " << c << " point " << i;
                ASSERT_EQ(drawn[i].y, static_cast<LONG>(Y * 1000.0)) << "t " << t << " c " << c << " point " << i;
            }
        }
    }
}

} // namespace
