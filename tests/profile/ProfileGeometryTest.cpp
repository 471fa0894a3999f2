/*
 * Checks the chord, thickness, camber and lift that Measure reports for a profile given by its
 * thickness and camber parameters. Three kinds of expectation are used: a dense sampling of the
 * outline, stored numbers from an earlier exhaustive search, and closed formulas for flat plates
 * and circular arcs. The sampling builds its outline from the view's own circle and transform
 * functions, so it tests the measuring and not the mapping itself. The last test ties
 * OutlinePoints to the integer points the view draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "KORVANView.h"
#include "profile/ProfileGeometry.h"

using namespace korvan::app;
using namespace korvan::core;

namespace {

// The trailing edge lies at 2a, which the code below writes as the literal 0.5. That fits a =
// 0.25, so changing the constant means changing those literals too.
constexpr double a = CKORVANView::kJoukowskiA;

struct Circle {
    double x0;
    double y0;
    double R;
};

// The radius depends on both offsets, so they are computed first.
Circle CircleFor(double t, double c)
{
    const double x0 = CKORVANView::CenterOffsetX(t, a);
    const double y0 = CKORVANView::CenterOffsetY(c, a);
    return {x0, y0, CKORVANView::CircleRadius(a, x0, y0)};
}

// The measurement done the plain way, independently of the tool's: the outline
// on a grid of 0.0005 degrees, the farthest grid point from the trailing edge as
// the leading edge, each surface interpolated linearly at 20001 positions along
// the chord. Good to about 1e-6 in the values.
struct BruteForce {
    double chord = 0.0;
    double maxThickness = 0.0;
    double maxThicknessAt = 0.0;
    double maxCamber = 0.0;
    double maxCamberAt = 0.0;
};

// A point in the frame of the chord: the leading edge is (0, 0), the trailing edge is (1, 0), and
// heights are fractions of the chord.
struct FramePoint {
    double x;
    double y;
};

// Needs a surface that is not empty and is sorted by ascending x, as the binary search assumes.
// Positions outside the surface take the height of the nearest end. Between (0.2, 0.04) and (0.4,
// 0.06), x = 0.3 gives 0.05.
double Interpolate(const std::vector<FramePoint>& surface, double x)
{
    const auto after = std::lower_bound(surface.begin(), surface.end(), x,
                                        [](const FramePoint& p, double value) { return p.x < value; });
    if (after == surface.begin())
        return after->y;
    if (after == surface.end())
        return surface.back().y;
    const FramePoint& p = *(after - 1);
    const FramePoint& q = *after;
    return q.x == p.x ? p.y : p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
}

BruteForce MeasureByBruteForce(double t, double c)
{
    const Circle k = CircleFor(t, c);
    // The angle, seen from the circle's centre, of the point (a, 0), which maps to the trailing
    // edge. Starting there puts the trailing edge at both ends of the outline, so the leading edge
    // splits it into two whole surfaces. For a centre on the x axis the angle is 0.
    const double start = std::atan2(-k.y0, a - k.x0) * 180.0 / std::numbers::pi;
    constexpr int kSteps = 720000;
    std::vector<korvan::profile::Point> outline(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i) {
        const double theta = start + 360.0 * i / kSteps;
        outline[i] = {CKORVANView::TransformX(k.x0, k.y0, k.R, a, theta),
                      CKORVANView::TransformY(k.x0, k.y0, k.R, a, theta)};
    }
    // The squared distance from the trailing edge orders points just as the distance does, so the
    // root is taken once, for the chord.
    const auto distance2 = [](const korvan::profile::Point& p) { return (p.x - 0.5) * (p.x - 0.5) + p.y * p.y; };
    const auto leading = std::max_element(outline.begin(), outline.end(),
                                          [&](const auto& p, const auto& q) { return distance2(p) < distance2(q); });
    const korvan::profile::Point le = *leading;
    BruteForce result;
    result.chord = std::sqrt(distance2(le));
    // (ux, uy) is the unit vector from the leading edge to the trailing edge.
    const double ux = (0.5 - le.x) / result.chord;
    const double uy = (0.0 - le.y) / result.chord;
    // Shifts the leading edge to the origin, turns the chord onto the x axis and divides by its
    // length. The trailing edge, at chord * (ux, uy) from the leading edge, lands on (1, 0).
    const auto toFrame = [&](const korvan::profile::Point& p) {
        const double dx = p.x - le.x;
        const double dy = p.y - le.y;
        return FramePoint{(dx * ux + dy * uy) / result.chord, (dy * ux - dx * uy) / result.chord};
    };
    std::vector<FramePoint> upper;
    std::vector<FramePoint> lower;
    // The angle grows anticlockwise from the trailing edge, so the points up to the leading edge
    // form the upper surface and the rest the lower one. The leading edge itself goes to the upper
    // surface only.
    for (auto p = outline.begin(); p != outline.end(); ++p)
        (p <= leading ? upper : lower).push_back(toFrame(*p));
    // The upper surface was collected from trailing to leading edge, with x falling, and
    // Interpolate needs it rising. The lower surface already runs the right way.
    std::reverse(upper.begin(), upper.end());

    constexpr int kPositions = 20000;
    // Starting below zero lets the first position set a result even where the height is 0. The
    // strict comparisons then keep the first of equal maxima.
    result.maxThickness = -1.0;
    result.maxCamber = -1.0;
    for (int i = 0; i <= kPositions; ++i) {
        const double x = static_cast<double>(i) / kPositions;
        const double yu = Interpolate(upper, x);
        const double yl = Interpolate(lower, x);
        if (yu - yl > result.maxThickness) {
            result.maxThickness = yu - yl;
            result.maxThicknessAt = x;
        }
        if ((yu + yl) / 2.0 > result.maxCamber) {
            result.maxCamber = (yu + yl) / 2.0;
            result.maxCamberAt = x;
        }
    }
    return result;
}

struct Shape {
    double t;
    double c;
};

class MeasuredLikeBruteForce : public testing::TestWithParam<Shape> {};

TEST_P(MeasuredLikeBruteForce, ChordThicknessAndCamber)
{
    const Shape shape = GetParam();
    const korvan::profile::Measurement m = korvan::profile::Measure({shape.t, shape.c, 0});
    const BruteForce expected = MeasureByBruteForce(shape.t, shape.c);

    EXPECT_NEAR(m.chord, expected.chord, 1e-9);
    EXPECT_NEAR(m.maxThickness, expected.maxThickness, 1e-6);
    ASSERT_TRUE(m.maxThicknessAt.has_value());
    EXPECT_NEAR(*m.maxThicknessAt, expected.maxThicknessAt, 1e-4);
    // A symmetric profile must give a camber of exactly 0 and no position for it. The sampled
    // position is not compared, because it would only mark where rounding happened to peak.
    if (shape.c == 0.0) {
        EXPECT_EQ(m.maxCamber, 0.0);
        EXPECT_FALSE(m.maxCamberAt.has_value());
        EXPECT_LT(std::abs(m.leadingEdge.y), 1e-15);
        return;
    }
    EXPECT_NEAR(m.maxCamber, expected.maxCamber, 1e-6);
    ASSERT_TRUE(m.maxCamberAt.has_value());
    // The sampled positions are 0.00005 apart, so this tolerance is two steps of the grid.
    EXPECT_NEAR(*m.maxCamberAt, expected.maxCamberAt, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheRanges, MeasuredLikeBruteForce,
                         testing::Values(Shape{10, 0}, Shape{12, 4}, Shape{40, 20}, Shape{40, 0}, Shape{1, 0},
                                         Shape{5, 10}, Shape{20, 2}));

// What the measurement gave when every height was bisected 64 times over 1000
// samples per maximum: fewer evaluations must not move the values. Positions
// of a flat maximum carry about 1e-7 of rounding either way.
struct Reference {
    // A maxCamberAt of 0 in a row with c = 0 stands for no position, which the test checks through
    // has_value().
    double t, c, chord, maxThickness, maxThicknessAt, maxCamber, maxCamberAt;
};

const Reference kReferences[] = {
    {10, 0, 1.005135576655928, 0.092736154570486284, 0.25191355448236175, 0, 0},
    {12, 4, 1.0072126235316978, 0.10976957651760344, 0.25217986836769823, 0.018048729984102577, 0.50710994797379993},
    {15, 10, 1.0109192005666274, 0.13493099455150032, 0.25104337565262169, 0.043860122322667484, 0.51068402994063633},
    {40, 20, 1.0600043277917055, 0.30700986831754062, 0.26286410830943174, 0.068253522527637486, 0.55345761507096969},
    {2.5, 17.5, 1.0003674928309194, 0.025074461095127405, 0.23900756659092598, 0.085781931737596559,
     0.50036720996029271},
    {6, 1, 1.0019532172812864, 0.057328659928329639, 0.25069643743089642, 0.0047606678037605387, 0.50194559406336747},
};

TEST(Measure, KeepsTheValuesOfTheExhaustiveSearch)
{
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(testing::Message() << r.t << "/" << r.c);
        const korvan::profile::Measurement m = korvan::profile::Measure({r.t, r.c, 0});
        EXPECT_NEAR(m.chord, r.chord, 1e-9);
        // Chord is a separate entry point and must agree with Measure to the last bit.
        EXPECT_EQ(korvan::profile::Chord(r.t, r.c), m.chord);
        EXPECT_NEAR(m.maxThickness, r.maxThickness, 1e-9);
        ASSERT_TRUE(m.maxThicknessAt.has_value());
        EXPECT_NEAR(*m.maxThicknessAt, r.maxThicknessAt, 1e-6);
        EXPECT_NEAR(m.maxCamber, r.maxCamber, 1e-9);
        EXPECT_EQ(m.maxCamberAt.has_value(), r.c != 0);
        if (m.maxCamberAt) {
            EXPECT_NEAR(*m.maxCamberAt, r.maxCamberAt, 1e-6);
        }
    }
}

TEST(Measure, DefaultProfileIsThinnerThanItsNominalTenPercent)
{
    // The default is the 10/0 profile, whose measured thickness is about 0.0927: within 0.01 of
    // the nominal 0.10, yet clearly more than 0.001 away from it. The chord is also slightly
    // longer than 1, about 1.005.
    const korvan::profile::Measurement m = korvan::profile::Measure({});
    EXPECT_GT(m.chord, 1.0);
    EXPECT_NEAR(m.maxThickness, 0.10, 0.01);
    EXPECT_GT(std::abs(m.maxThickness - 0.10), 1e-3);
    // The leading edge of a symmetric profile is its leftmost point, at 180 degrees.
    const Circle k = CircleFor(10.0, 0.0);
    EXPECT_NEAR(m.leadingEdge.x, CKORVANView::TransformX(k.x0, k.y0, k.R, a, 180.0), 1e-15);
    EXPECT_NEAR(m.chord, 0.5 - m.leadingEdge.x, 1e-15);
}

TEST(Measure, FlatPlateHasChordFourAAndNoThickness)
{
    const korvan::profile::Measurement m = korvan::profile::Measure({0.0, 0.0, 0});
    EXPECT_NEAR(m.chord, 4 * a, 1e-15);
    EXPECT_NEAR(m.leadingEdge.x, -2 * a, 1e-15);
    EXPECT_EQ(m.maxThickness, 0.0);
    // With zero height everywhere no position is the thickest, so the optional must be empty
    // instead of holding an arbitrary one.
    EXPECT_FALSE(m.maxThicknessAt.has_value());
    EXPECT_EQ(m.maxCamber, 0.0);
    EXPECT_FALSE(m.maxCamberAt.has_value());
}

// Without thickness the circle passes through -a and a, and its image is a
// circular arc from -2a to 2a, twice the centre's offset high in the middle.
TEST(Measure, ThinCambersAreCircularArcs)
{
    for (double c : {1.0, 4.0, 20.0}) {
        const korvan::profile::Measurement m = korvan::profile::Measure({0.0, c, 0});
        const double height = 2.0 * CKORVANView::CenterOffsetY(c, a);
        EXPECT_NEAR(m.chord, 4 * a, 1e-12) << c;
        EXPECT_EQ(m.maxThickness, 0.0) << c;
        EXPECT_NEAR(m.maxCamber, height / (4 * a), 1e-12) << c;
        ASSERT_TRUE(m.maxCamberAt.has_value());
        // The top of the arc is in the middle by symmetry. Its tolerance is far wider than that of
        // the height, because the height hardly changes near a maximum and rounding can shift the
        // position.
        EXPECT_NEAR(*m.maxCamberAt, 0.5, 1e-6) << c;
    }
}

TEST(LiftCoefficient, SymmetricProfilesLiftOnlyAtAnAngle)
{
    for (double t : {0.0, 10.0, 40.0}) {
        EXPECT_EQ(korvan::profile::Measure({t, 0.0, 0}).liftCoefficient, 0.0) << t;
        for (int angle : {1, 5, 10}) {
            const double up = korvan::profile::Measure({t, 0.0, angle}).liftCoefficient;
            const double down = korvan::profile::Measure({t, 0.0, -angle}).liftCoefficient;
            EXPECT_GT(up, 0.0) << t << " " << angle;
            // Reversing the angle of a symmetric profile must only flip the sign of the lift. The
            // comparison allows a few units in the last place.
            EXPECT_DOUBLE_EQ(down, -up) << t << " " << angle;
        }
    }
}

// The classical results: 2 pi sin(alpha) for the flat plate, and 4 pi times the
// camber at zero incidence for the circular arc.
TEST(LiftCoefficient, MatchesThinAirfoilTheory)
{
    for (int angle : {-10, -3, 0, 4, 10}) {
        const double alpha = angle * std::numbers::pi / 180.0;
        // At 4 degrees, for example, the expected value is 2 pi * 0.0698, about 0.438.
        EXPECT_NEAR(korvan::profile::Measure({0.0, 0.0, angle}).liftCoefficient, 2 * std::numbers::pi * std::sin(alpha),
                    1e-12)
            << angle;
    }
    for (double c : {2.0, 8.0, 20.0}) {
        const korvan::profile::Measurement arc = korvan::profile::Measure({0.0, c, 0});
        // The expected lift uses the camber from the same measurement, so this ties the two fields
        // to each other; the camber alone is checked against the arc's height in
        // ThinCambersAreCircularArcs.
        EXPECT_NEAR(arc.liftCoefficient, 4 * std::numbers::pi * arc.maxCamber, 1e-9) << c;
    }
}

TEST(LiftCoefficient, CamberLiftsAtZeroIncidenceAndMoreWithAngle)
{
    // A start far below the lifts expected here lets the first angle, -10, pass; from then on each
    // degree must give strictly more lift than the one before.
    double previous = -1e9;
    for (int angle = -10; angle <= 10; ++angle) {
        const double lift = korvan::profile::Measure({12.0, 4.0, angle}).liftCoefficient;
        EXPECT_GT(lift, previous) << angle;
        previous = lift;
    }
    EXPECT_GT(korvan::profile::Measure({12.0, 4.0, 0}).liftCoefficient, 0.0);
}

TEST(OutlinePoints, AreTheViewsPointsBeforeTruncation)
{
    for (Shape shape : {Shape{10, 0}, Shape{12, 4}, Shape{40, 20}, Shape{0, 0}}) {
        CKORVANView::ProfilePoints drawn{};
        CKORVANView::FillProfilePoints(shape.t, shape.c, drawn);
        const auto exact = korvan::profile::OutlinePoints(shape.t, shape.c);
        for (int i = 0; i < CKORVANView::kProfilePointCount; ++i) {
            // The view stores thousandths cut toward zero, so 0.5 becomes 500 and -0.2517 becomes
            // -251. The match is exact, so a change in the last bit of either calculation can fail
            // here if it carries a value across a whole number.
            EXPECT_EQ(static_cast<LONG>(exact[i].x * 1000.0), drawn[i].x) << shape.t << "/" << shape.c << " " << i;
            EXPECT_EQ(static_cast<LONG>(exact[i].y * 1000.0), drawn[i].y) << shape.t << "/" << shape.c << " " << i;
        }
    }
}

} // namespace
