#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/Inset.h"

using namespace korvan::exports;

namespace {

using korvan::profile::Point;

// The cut line as a cutter's file takes it: offset, then simplified.
std::vector<std::vector<Point>> InsetOutline(const std::vector<Point>& outline, double distance, double tolerance)
{
    return SimplifiedPolygons(OffsetInwards(outline, distance), tolerance);
}

double DistanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double s = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + s * dx), p.y - (a.y + s * dy));
}

bool Inside(Point p, const std::vector<Point>& polygon)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// A thin wedge like a trailing edge, 2 wide at x = 100 and sharp at x = 0,
// its sides sampled every 10: moving each vertex 1 inwards on its own would
// carry the vertices near the tip across to the other side.
std::vector<Point> Wedge()
{
    std::vector<Point> wedge;
    for (int x = 0; x <= 100; x += 10)
        wedge.push_back({static_cast<double>(x), 0.01 * x});
    for (int x = 100; x > 0; x -= 10)
        wedge.push_back({static_cast<double>(x), -0.01 * x});
    return wedge;
}

TEST(InsetOutline, AThinTailLosesItsTipInsteadOfCrossingItself)
{
    const std::vector<Point> wedge = Wedge();
    const auto inset = InsetOutline(wedge, 0.5, 0.005);
    ASSERT_EQ(inset.size(), 1u);
    const std::vector<Point>& piece = inset.front();
    ASSERT_GE(piece.size(), 3u);
    for (const Point& p : piece) {
        EXPECT_TRUE(Inside(p, wedge)) << p.x << " " << p.y;
        double nearest = 1e9;
        for (std::size_t i = 0; i < wedge.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(p, wedge[i], wedge[(i + 1) % wedge.size()]));
        EXPECT_NEAR(nearest, 0.5, 1e-5) << p.x << " " << p.y;
    }
    // Where the wedge is just twice the inset across, at about x = 50, the cut line ends.
    const auto [left, right] =
        std::minmax_element(piece.begin(), piece.end(), [](Point p, Point q) { return p.x < q.x; });
    EXPECT_NEAR(left->x, 0.5 * std::hypot(1.0, 0.01) / 0.01, 1e-3);
    EXPECT_NEAR(right->x, 99.5, 1e-5);
}

TEST(InsetOutline, NothingWhenTheInsetEatsTheWhole)
{
    EXPECT_TRUE(InsetOutline(Wedge(), 1.01, 0.005).empty());
}

} // namespace
