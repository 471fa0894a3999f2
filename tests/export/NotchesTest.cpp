#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "export/Notches.h"

namespace {

using korvan::exports::CutFailure;
using korvan::exports::CutNotches;
using korvan::exports::Notch;
using korvan::exports::NotchSide;
using korvan::profile::Point;
using Polygons = std::vector<std::vector<Point>>;

constexpr double kTolerance = 0.005;

// A lens 100 long, its upper surface 10 sin(pi x / 100) and its lower one half
// as deep, sampled every 0.05: curved enough that a notch's floor measured
// from the wrong place, or a wall not square to the datum, shows.
double Upper(double x)
{
    return 10.0 * std::sin(M_PI * x / 100.0);
}
double Lower(double x)
{
    return -5.0 * std::sin(M_PI * x / 100.0);
}

std::vector<Point> Lens(double shift = 0.0)
{
    std::vector<Point> lens;
    for (int i = 2000; i > 0; --i)
        lens.push_back({shift + i * 0.05, Upper(i * 0.05)});
    for (int i = 0; i < 2000; ++i)
        lens.push_back({shift + i * 0.05, Lower(i * 0.05)});
    return lens;
}

double Area(const std::vector<Point>& polygon)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2.0;
}

double Nearest(const std::vector<Point>& polygon, Point p)
{
    double nearest = 1e9;
    for (const Point& q : polygon)
        nearest = std::min(nearest, std::hypot(p.x - q.x, p.y - q.y));
    return nearest;
}

// The area between a surface and a floor, from left to right, by Simpson's rule.
double AreaAbove(double (*surface)(double), double floor, double left, double right)
{
    constexpr int kSteps = 1000;
    const double h = (right - left) / kSteps;
    double sum = 0.0;
    for (int i = 0; i <= kSteps; ++i) {
        const double weight = i == 0 || i == kSteps ? 1.0 : i % 2 == 1 ? 4.0 : 2.0;
        sum += weight * std::abs(surface(left + i * h) - floor);
    }
    return sum * h / 3.0;
}

TEST(CutNotches, EachNotchSquareToTheDatumItsFloorFromTheSurfaceAtItsMiddle)
{
    struct Case {
        Notch notch;
        const char* what;
    };
    const Case cases[] = {
        {{25.0, 6.0, 3.0, NotchSide::Top}, "top at a quarter"},
        {{25.0, 6.0, 2.0, NotchSide::Bottom}, "bottom at a quarter"},
        {{60.0, 4.0, 1.5, NotchSide::Both}, "both at 60"},
        {{90.0, 3.0, 0.5, NotchSide::Top}, "top near the tail, on a steep surface"},
    };
    // Areas are compared on lines hardly simplified at all: a cutter's
    // simplification moves a line by up to its tolerance, and so the area
    // along it.
    constexpr double kFine = 1e-9;
    const double whole = Area(Lens());
    for (const Case& c : cases) {
        const auto cut = CutNotches({Lens()}, {c.notch}, kTolerance);
        ASSERT_TRUE(cut) << c.what;
        ASSERT_EQ(cut->size(), 1u) << c.what;
        const std::vector<Point>& line = cut->front();
        const double left = c.notch.x - c.notch.widthMm / 2.0;
        const double right = c.notch.x + c.notch.widthMm / 2.0;
        const bool top = c.notch.side != NotchSide::Bottom;
        const bool bottom = c.notch.side != NotchSide::Top;
        double removed = 0.0;
        if (top) {
            const double floor = Upper(c.notch.x) - c.notch.depthMm;
            for (const Point corner :
                 {Point{left, floor}, Point{right, floor}, Point{left, Upper(left)}, Point{right, Upper(right)}})
                EXPECT_LT(Nearest(line, corner), 1e-5) << c.what << ": " << corner.x << " " << corner.y;
            removed += AreaAbove(Upper, floor, left, right);
        }
        if (bottom) {
            const double floor = Lower(c.notch.x) + c.notch.depthMm;
            for (const Point corner :
                 {Point{left, floor}, Point{right, floor}, Point{left, Lower(left)}, Point{right, Lower(right)}})
                EXPECT_LT(Nearest(line, corner), 1e-5) << c.what << ": " << corner.x << " " << corner.y;
            removed += AreaAbove(Lower, floor, left, right);
        }
        // Nothing else taken: the rest of the lens is all there.
        const auto fine = CutNotches({Lens()}, {c.notch}, kFine);
        ASSERT_TRUE(fine);
        EXPECT_NEAR(whole - Area(fine->front()), removed, 1e-3) << c.what;
        for (const Point& p : line) {
            if (p.x > left - 1e-6 && p.x < right + 1e-6)
                continue;
            EXPECT_LT(std::min(std::abs(p.y - Upper(p.x)), std::abs(p.y - Lower(p.x))), 1e-5) << c.what;
        }
        // Simplified: no two vertices closer than a cutter resolves.
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Point a = line[i];
            const Point b = line[(i + 1) % line.size()];
            EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), kTolerance) << c.what;
        }
        EXPECT_LT(line.size(), 1000u) << c.what;
    }
}

// Each outline keeps its own notches: of two ribs side by side, the notch at
// 130 is cut into the second and nothing of the first.
TEST(CutNotches, ANotchCutsOnlyTheOutlineUnderIt)
{
    const auto cut = CutNotches({Lens(), Lens(100.0)}, {{130.0, 4.0, 2.0, NotchSide::Top}}, 1e-9);
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->size(), 2u);
    const auto first = std::find_if(cut->begin(), cut->end(), [](const std::vector<Point>& piece) {
        return std::all_of(piece.begin(), piece.end(), [](Point p) { return p.x < 100.0 + 1e-9; });
    });
    const auto second = first == cut->begin() ? cut->begin() + 1 : cut->begin();
    ASSERT_NE(first, cut->end());
    EXPECT_NEAR(Area(*first), Area(Lens()), 1e-6);
    EXPECT_LT(Nearest(*second, {128.0, Upper(30.0) - 2.0}), 1e-5);
    EXPECT_LT(Nearest(*second, {132.0, Upper(30.0) - 2.0}), 1e-5);
}

TEST(CutNotches, RefusesANotchThatTheOutlineCannotTake)
{
    struct Case {
        std::vector<Notch> notches;
        CutFailure::Reason reason;
        std::size_t notch;
        const char* what;
    };
    const Case cases[] = {
        {{{1.0, 3.0, 0.5, NotchSide::Top}}, CutFailure::Reason::PastTheEnds, 0, "past the leading end"},
        {{{25.0, 6.0, 1.0, NotchSide::Top}, {99.0, 3.0, 0.1, NotchSide::Top}},
         CutFailure::Reason::PastTheEnds,
         1,
         "the second past the trailing end"},
        {{{-10.0, 3.0, 1.0, NotchSide::Both}}, CutFailure::Reason::PastTheEnds, 0, "off the outline"},
        {{{50.0, 6.0, 15.5, NotchSide::Top}}, CutFailure::Reason::CutsThrough, 0, "deeper than the outline"},
        {{{50.0, 6.0, 8.0, NotchSide::Both}}, CutFailure::Reason::CutsThrough, 0, "two floors that cross"},
        {{{50.0, 6.0, 9.0, NotchSide::Top}, {50.0, 6.0, 7.0, NotchSide::Bottom}},
         CutFailure::Reason::CutsThrough,
         1,
         "a top and a bottom notch that meet"},
        // Only at its sides does its floor come through the lower surface.
        {{{92.0, 14.0, 2.7, NotchSide::Top}}, CutFailure::Reason::CutsThrough, 0, "through at the sides"},
    };
    for (const Case& c : cases) {
        const auto cut = CutNotches({Lens()}, c.notches, kTolerance);
        ASSERT_FALSE(cut) << c.what;
        EXPECT_EQ(cut.Error().reason, c.reason) << c.what;
        EXPECT_EQ(cut.Error().index, c.notch) << c.what;
    }
}

// A hole sits midway between the surfaces at its x, half their distance
// across, a piece of its own inside the lens; the rest stays as it was.
TEST(CutNotches, AHoleMidwayBetweenTheSurfacesHalfTheirDistanceAcross)
{
    for (const double x : {20.0, 50.0, 75.0}) {
        const auto cut = CutNotches({Lens()}, {}, kTolerance, {x});
        ASSERT_TRUE(cut) << x;
        ASSERT_EQ(cut->size(), 2u) << x;
        const auto hole =
            std::min_element(cut->begin(), cut->end(), [](const auto& p, const auto& q) { return Area(p) < Area(q); });
        const Point centre{x, (Upper(x) + Lower(x)) / 2.0};
        const double radius = (Upper(x) - Lower(x)) / 4.0;
        ASSERT_GE(hole->size(), 8u);
        for (const Point& p : *hole) {
            const double r = std::hypot(p.x - centre.x, p.y - centre.y);
            EXPECT_LE(r, radius + 1e-5) << x;
            EXPECT_GE(r, radius - kTolerance) << x;
        }
        // Its sides stray no farther than the tolerance inside the circle.
        for (std::size_t i = 0; i < hole->size(); ++i) {
            const Point a = (*hole)[i];
            const Point b = (*hole)[(i + 1) % hole->size()];
            const double middle = std::hypot((a.x + b.x) / 2.0 - centre.x, (a.y + b.y) / 2.0 - centre.y);
            EXPECT_GE(middle, radius - kTolerance) << x;
        }
        const auto outer = hole == cut->begin() ? cut->begin() + 1 : cut->begin();
        // Simplified from another start, within a few hundred-thousandths.
        EXPECT_NEAR(Area(*outer), Area(CutNotches({Lens()}, {}, kTolerance)->front()), 1e-3) << x;
    }
}

TEST(CutNotches, RefusesAHoleWithoutAWebRoundIt)
{
    struct Case {
        std::vector<Notch> notches;
        std::vector<double> holes;
        std::size_t hole;
        const char* what;
    };
    const Case cases[] = {
        // The lens is 15 deep at most: near its ends a quarter of the depth is under 1.
        {{}, {50.0, 97.0}, 1, "near the tail"},
        {{}, {1.0}, 0, "near the nose"},
        {{}, {-5.0}, 0, "off the lens"},
        {{}, {50.0, 54.0}, 1, "into the hole before it"},
        {{{50.0, 6.0, 3.0, NotchSide::Top}}, {52.0}, 0, "under a notch's floor"},
    };
    for (const Case& c : cases) {
        const auto cut = CutNotches({Lens()}, c.notches, kTolerance, c.holes);
        ASSERT_FALSE(cut) << c.what;
        EXPECT_EQ(cut.Error().reason, CutFailure::Reason::HoleWithoutWeb) << c.what;
        EXPECT_EQ(cut.Error().index, c.hole) << c.what;
    }
}

} // namespace
