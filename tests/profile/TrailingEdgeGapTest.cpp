#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "profile/ProfileGeometry.h"
#include "profile/TrailingEdgeGap.h"

namespace {

using korvan::profile::Point;
using korvan::profile::Points;

struct Case {
    double t;
    double c;
    double gap;
};

// A model builder's edges: 0.8 mm at 200 mm and at 150 mm, a thick one on a
// thick section, and a plate, which has no thickness of its own.
const Case kCases[] = {{10, 0, 0.004}, {12, 4, 0.8 / 150.0}, {40, 20, 0.02}, {0, 0, 0.01}, {6, 1, 0.001}};

double Distance(Point p, Point q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

korvan::profile::ChordLine ChordOf(const Case& c)
{
    return {korvan::profile::Measure({c.t, c.c, 0}).leadingEdge, korvan::profile::TrailingEdge()};
}

// The heights of the outline from the cusp at n positions along the chord,
// each surface interpolated linearly between its points, in the frame of the
// chord: a measurement of the points themselves, apart from the tool's.
struct Surfaces {
    std::vector<double> upper;
    std::vector<double> lower;
};

Surfaces SurfacesOf(const Points& points, const korvan::profile::ChordLine& chord, int n)
{
    const double dx = chord.trailingEdge.x - chord.leadingEdge.x;
    const double dy = chord.trailingEdge.y - chord.leadingEdge.y;
    const double length = std::hypot(dx, dy);
    std::vector<Point> framed;
    for (const Point& p : points) {
        const double px = p.x - chord.leadingEdge.x;
        const double py = p.y - chord.leadingEdge.y;
        framed.push_back({(px * dx + py * dy) / (length * length), (py * dx - px * dy) / (length * length)});
    }
    const auto leading = std::min_element(framed.begin(), framed.end(), [](Point p, Point q) { return p.x < q.x; });
    std::vector<Point> upper(framed.begin(), leading + 1);
    std::reverse(upper.begin(), upper.end());
    const std::vector<Point> lower(leading, framed.end());
    const auto heightAt = [](const std::vector<Point>& surface, double x) {
        const auto after = std::lower_bound(surface.begin() + 1, surface.end() - 1, x,
                                            [](Point p, double value) { return p.x < value; });
        const Point p = *(after - 1);
        const Point q = *after;
        return p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
    };
    Surfaces surfaces;
    for (int i = 1; i < n; ++i) {
        surfaces.upper.push_back(heightAt(upper, static_cast<double>(i) / n));
        surfaces.lower.push_back(heightAt(lower, static_cast<double>(i) / n));
    }
    return surfaces;
}

TEST(TrailingEdgeGap, TheEndsStandTheGapApartSquareAcrossTheCusp)
{
    for (const Case& c : kCases) {
        const korvan::profile::ChordLine chord = ChordOf(c);
        const double length = Distance(chord.leadingEdge, chord.trailingEdge);
        const Points opened =
            korvan::profile::WithTrailingEdgeGap(korvan::profile::PointsFromTheCusp(c.t, c.c), chord, c.gap);
        const Point upper = opened.front();
        const Point lower = opened.back();
        EXPECT_NEAR(Distance(upper, lower) / length, c.gap, 1e-15) << c.t << " " << c.c;
        const Point middle{(upper.x + lower.x) / 2.0, (upper.y + lower.y) / 2.0};
        EXPECT_LT(Distance(middle, korvan::profile::TrailingEdge()), 1e-15) << c.t << " " << c.c;
        // Square to the chord, the upper end above it.
        const double along = (upper.x - lower.x) * (chord.trailingEdge.x - chord.leadingEdge.x) +
                             (upper.y - lower.y) * (chord.trailingEdge.y - chord.leadingEdge.y);
        EXPECT_LT(std::abs(along), 1e-15) << c.t << " " << c.c;
        EXPECT_GT(upper.y, lower.y);
    }
}

// Each surface moves by gap x / 2 from where it was, the upper one up and the
// lower one down, so the mean line keeps its heights and the thickness grows
// by gap x; and the measurement of the opened profile says the same.
TEST(TrailingEdgeGap, TheMeanLineStaysAndTheThicknessGrowsByGapX)
{
    constexpr int kPositions = 400;
    for (const Case& c : kCases) {
        const korvan::profile::ChordLine chord = ChordOf(c);
        const Points sharp = korvan::profile::PointsFromTheCusp(c.t, c.c);
        const Surfaces before = SurfacesOf(sharp, chord, kPositions);
        const Surfaces after = SurfacesOf(korvan::profile::WithTrailingEdgeGap(sharp, chord, c.gap), chord, kPositions);
        double thickest = 0.0;
        double thickestAt = 0.0;
        for (std::size_t i = 0; i < before.upper.size(); ++i) {
            const double x = static_cast<double>(i + 1) / kPositions;
            EXPECT_NEAR(after.upper[i] - before.upper[i], c.gap * x / 2.0, 1e-12) << c.t << " " << c.c << " " << x;
            EXPECT_NEAR(after.lower[i] - before.lower[i], -c.gap * x / 2.0, 1e-12) << c.t << " " << c.c << " " << x;
            if (after.upper[i] - after.lower[i] > thickest) {
                thickest = after.upper[i] - after.lower[i];
                thickestAt = x;
            }
        }

        const korvan::profile::Measurement cusp = korvan::profile::Measure({c.t, c.c, 0});
        const korvan::profile::Measurement m = korvan::profile::Measure({c.t, c.c, 0}, c.gap);
        EXPECT_EQ(m.chord, cusp.chord);
        EXPECT_NEAR(m.maxCamber, cusp.maxCamber, 1e-13) << c.t << " " << c.c;
        EXPECT_EQ(m.maxCamberAt.has_value(), cusp.maxCamberAt.has_value());
        if (m.maxCamberAt) {
            EXPECT_NEAR(*m.maxCamberAt, *cusp.maxCamberAt, 1e-6) << c.t << " " << c.c;
        }
        // The 361 points, a degree of the circle apart, measure to a few
        // hundred-thousandths of the chord.
        EXPECT_NEAR(m.maxThickness, thickest, 5e-5) << c.t << " " << c.c;
        ASSERT_TRUE(m.maxThicknessAt.has_value());
        EXPECT_NEAR(*m.maxThicknessAt, thickestAt, 0.01) << c.t << " " << c.c;
        EXPECT_GT(m.maxThickness, cusp.maxThickness);
    }
}

// The outline as the view draws it: a closed curve whose first and last
// points, on a cambered section a little ahead of the cusp, part by the gap
// that far along the chord, and whose every point moves with its surface.
TEST(TrailingEdgeGap, TheDrawnPointsOpenWithTheirSurfaces)
{
    for (const Case& c : kCases) {
        const korvan::profile::ChordLine chord = ChordOf(c);
        const double length = Distance(chord.leadingEdge, chord.trailingEdge);
        const Points drawn = korvan::profile::OutlinePoints(c.t, c.c);
        const Points opened = korvan::profile::WithTrailingEdgeGap(drawn, chord, c.gap);
        const double x = ((drawn.front().x - chord.leadingEdge.x) * (chord.trailingEdge.x - chord.leadingEdge.x) +
                          (drawn.front().y - chord.leadingEdge.y) * (chord.trailingEdge.y - chord.leadingEdge.y)) /
                         (length * length);
        EXPECT_NEAR(Distance(opened.front(), opened.back()) / length, c.gap * x, 1e-15) << c.t << " " << c.c;
        // Within a percent of the chord from the cusp, at 40 % and 20 %.
        EXPECT_GT(x, 0.99);
        // The upper surface from the first point to the leading edge moves up,
        // the lower one down, neither by more than half the gap.
        const std::size_t leading = static_cast<std::size_t>(
            std::min_element(drawn.begin(), drawn.end(), [](Point p, Point q) { return p.x < q.x; }) - drawn.begin());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const double moved = opened[i].y - drawn[i].y;
            const double most = c.gap * length / 2.0 + 1e-15;
            if (i + 3 < leading) {
                EXPECT_TRUE(moved > 0.0 && moved <= most) << c.t << " " << c.c << " point " << i;
            } else if (i > leading + 3) {
                EXPECT_TRUE(moved < 0.0 && moved >= -most) << c.t << " " << c.c << " point " << i;
            }
        }
    }
}

// What every file wrote before stays as it was, to the last bit.
TEST(TrailingEdgeGap, NoGapLeavesEveryPointAsItWas)
{
    for (const Case& c : kCases) {
        const korvan::profile::ChordLine chord = ChordOf(c);
        for (const Points& points :
             {korvan::profile::PointsFromTheCusp(c.t, c.c), korvan::profile::OutlinePoints(c.t, c.c)}) {
            EXPECT_EQ(korvan::profile::WithTrailingEdgeGap(points, chord, 0.0), points);
        }
        const korvan::profile::Measurement cusp = korvan::profile::Measure({c.t, c.c, 0});
        const korvan::profile::Measurement none = korvan::profile::Measure({c.t, c.c, 0}, 0.0);
        EXPECT_EQ(none.maxThickness, cusp.maxThickness);
        EXPECT_EQ(none.maxCamber, cusp.maxCamber);
    }
}

} // namespace
