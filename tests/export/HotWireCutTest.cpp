#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ExactSection.h"
#include "export/HotWireCut.h"

namespace {

using korvan::exports::CoreSections;
using korvan::exports::WireEnds;
using korvan::profile::AirfoilParameters;
using korvan::profile::Point;

// The cutter's resolution, to which the path is simplified, with the
// rounding of the offset's integers and its arcs.
constexpr double kToleranceMm = 0.006;

struct Core {
    const char* name;
    AirfoilParameters root;
    double rootChordMm;
    AirfoilParameters tip;
    double tipChordMm;
    // The tip's washout, the nose down about a point of its chord that far
    // behind its leading edge, and where its leading edge is before the turn.
    double twistDegrees;
    double pivotMm;
    Point tipOffset;
    // The tip's outline from its trailing edge over the lower surface first.
    bool tipClockwise = false;
    // Both trailing edges opened to that thickness, each at its own chord,
    // and the core cut undersize by the sheeting's thickness.
    SectionCut cut = {};
};

const Core kCores[] = {
    {"one section, untapered", {12.0, 4.0}, 200.0, {12.0, 4.0}, 200.0, 0.0, 0.0, {0.0, 0.0}},
    {"tapered and swept", {12.0, 4.0}, 220.0, {12.0, 4.0}, 150.0, 0.0, 0.0, {45.0, 0.0}},
    {"blended, washed out about the spar and raised", {14.0, 5.0}, 240.0, {9.0, 2.0}, 120.0, 2.0, 30.0, {60.0, 12.0}},
    {"symmetric, twisted the other way about the nose",
     {10.0, 0.0},
     180.0,
     {10.0, 0.0},
     90.0,
     -3.0,
     0.0,
     {-10.0, -5.0}},
    {"the tip given the other way round", {12.0, 4.0}, 220.0, {10.0, 3.0}, 160.0, 1.0, 40.0, {20.0, 0.0}, true},
    {"opened, tapered and swept", {12.0, 4.0}, 220.0, {12.0, 4.0}, 150.0, 0.0, 0.0, {45.0, 0.0}, false, {0.8, 0.0}},
    {"sheeted, tapered and swept", {12.0, 4.0}, 220.0, {12.0, 4.0}, 150.0, 0.0, 0.0, {45.0, 0.0}, false, {0.0, 1.5}},
    // The sheets meet ahead of the opened edge: the core ends in a corner.
    {"opened and sheeted, blended, washed out about the spar and raised",
     {14.0, 5.0},
     240.0,
     {9.0, 2.0},
     120.0,
     2.0,
     30.0,
     {60.0, 12.0},
     false,
     {0.8, 1.5}},
    // The edge thicker than both sheets: the core keeps a face of its own.
    {"opened past its sheeting, twisted the other way, the tip given the other way round",
     {12.0, 4.0},
     220.0,
     {10.0, 3.0},
     160.0,
     -3.0,
     40.0,
     {20.0, 0.0},
     true,
     {4.0, 1.0}},
};

// The tip's outline in the order asked.
std::vector<Point> InOrder(std::vector<Point> outline, bool clockwise)
{
    if (clockwise)
        std::reverse(outline.begin() + 1, outline.end());
    return outline;
}

struct Ends {
    ExactSection root;
    ExactSection tip;
    CoreSections sections;
};

// The exact tip turns about its leading edge: moved back by as much as that
// turn carries the pivot, it turns about the pivot.
Ends EndsOf(const Core& core)
{
    const double turn = core.twistDegrees * std::numbers::pi / 180.0;
    const Point pivotCarried{core.pivotMm * (1.0 - std::cos(turn)), -core.pivotMm * std::sin(turn)};
    CoreSections sections{
        korvan::exports::SectionOutline(core.root, core.rootChordMm, {}, core.cut.trailingEdgeMm),
        InOrder(korvan::exports::SectionOutline(core.tip, core.tipChordMm, {core.twistDegrees, core.pivotMm},
                                                core.cut.trailingEdgeMm),
                core.tipClockwise),
        core.tipOffset, 600.0, core.cut.insetMm};
    return {ExactSection(core.root, core.rootChordMm, 0.0, {}, core.cut),
            ExactSection(core.tip, core.tipChordMm, core.twistDegrees,
                         {core.tipOffset.x + pivotCarried.x, core.tipOffset.y + pivotCarried.y}, core.cut),
            std::move(sections)};
}

// Each vertex of the wire's path and the middle of each of its moves, at
// either end: where the machine's straight moves take that end.
std::vector<Point> Visited(const std::vector<WireEnds>& wire, bool root)
{
    std::vector<Point> points;
    for (std::size_t i = 0; i < wire.size(); ++i) {
        const Point p = root ? wire[i].root : wire[i].tip;
        points.push_back(p);
        if (i + 1 < wire.size()) {
            const Point q = root ? wire[i + 1].root : wire[i + 1].tip;
            points.push_back({(p.x + q.x) / 2.0, (p.y + q.y) / 2.0});
        }
    }
    return points;
}

double DistanceToPath(Point p, const std::vector<Point>& path)
{
    double nearest = INFINITY;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Point a = path[i];
        const Point b = path[i + 1];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        const double s = l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(p.x - (a.x + s * dx), p.y - (a.y + s * dy)));
    }
    return nearest;
}

// The farthest any point of the exact outline is from the path: a path that
// skips part of the outline shows here.
double Uncovered(const ExactSection& section, const std::vector<Point>& path)
{
    double farthest = 0.0;
    const auto& outline = section.Outline();
    for (std::size_t i = 0; i < outline.size(); i += 7)
        farthest = std::max(farthest, DistanceToPath(outline[i], path));
    return farthest;
}

TEST(HotWirePath, BothEndsFollowTheExactOutlinesAtTheSameFraction)
{
    for (const Core& core : kCores) {
        SCOPED_TRACE(core.name);
        const Ends ends = EndsOf(core);
        const auto wire = korvan::exports::WirePath(ends.sections, 0.0);
        ASSERT_TRUE(wire);
        ASSERT_GT(wire->size(), 100u);
        for (const bool root : {true, false}) {
            const ExactSection& section = root ? ends.root : ends.tip;
            const std::vector<Point> visited = Visited(*wire, root);
            double farthest = 0.0;
            for (const Point& p : visited)
                farthest = std::max(farthest, section.DistanceTo(p));
            EXPECT_LT(farthest, kToleranceMm) << (root ? "root" : "tip");
            EXPECT_LT(Uncovered(section, visited), kToleranceMm) << (root ? "root" : "tip");
        }
        // From the trailing edge round and back to it, the upper surface first.
        for (const WireEnds& at : {wire->front(), wire->back()}) {
            EXPECT_LT(std::hypot(at.root.x - ends.root.TrailingEdge().x, at.root.y - ends.root.TrailingEdge().y),
                      kToleranceMm);
            EXPECT_LT(std::hypot(at.tip.x - ends.tip.TrailingEdge().x, at.tip.y - ends.tip.TrailingEdge().y),
                      kToleranceMm);
        }
        // The wire straight on the core: the two ends as far round their
        // outlines, at every point, the upper surface first.
        double mismatch = 0.0;
        double previous = 0.0;
        bool onward = true;
        for (std::size_t i = 1; i + 1 < wire->size(); ++i) {
            const double rootFraction = ends.root.FractionAt((*wire)[i].root);
            mismatch = std::max(mismatch, std::abs(rootFraction - ends.tip.FractionAt((*wire)[i].tip)));
            onward = onward && rootFraction > previous;
            previous = rootFraction;
        }
        EXPECT_LT(mismatch, 1e-4);
        EXPECT_TRUE(onward);
    }
}

TEST(HotWirePath, TheKerfRunsHalfItsWidthOutsideBothOutlines)
{
    for (const double kerf : {0.4, 1.0, 2.5}) {
        for (const Core& core : kCores) {
            SCOPED_TRACE(std::string(core.name) + ", kerf " + std::to_string(kerf));
            const Ends ends = EndsOf(core);
            const auto wire = korvan::exports::WirePath(ends.sections, kerf);
            ASSERT_TRUE(wire);
            for (const bool root : {true, false}) {
                const ExactSection& section = root ? ends.root : ends.tip;
                const std::vector<Point> visited = Visited(*wire, root);
                double nearest = INFINITY;
                double farthest = 0.0;
                bool outside = true;
                for (const Point& p : visited) {
                    const double distance = section.DistanceTo(p);
                    nearest = std::min(nearest, distance);
                    farthest = std::max(farthest, distance);
                    outside = outside && !section.Inside(p);
                }
                EXPECT_GT(nearest, kerf / 2.0 - kToleranceMm) << (root ? "root" : "tip");
                EXPECT_LT(farthest, kerf / 2.0 + kToleranceMm) << (root ? "root" : "tip");
                EXPECT_TRUE(outside) << (root ? "root" : "tip");
                // Round the whole outline, not part of it.
                EXPECT_LT(Uncovered(section, visited), kerf / 2.0 + kToleranceMm) << (root ? "root" : "tip");
            }
        }
    }
}

TEST(HotWirePath, NoPathRoundWhatIsNoOutline)
{
    const std::vector<Point> good = korvan::exports::SectionOutline({12.0, 4.0}, 200.0);
    const std::vector<Point> plate = korvan::exports::SectionOutline({0.0, 4.0}, 200.0);
    const struct {
        const char* name;
        std::vector<Point> root;
        std::vector<Point> tip;
        double kerfMm;
    } cases[] = {
        {"two points", {{0.0, 0.0}, {100.0, 0.0}}, good, 1.0},
        {"a plate without thickness", good, plate, 0.0},
        {"a plate without thickness, a kerf round it", plate, good, 1.0},
        {"an empty tip", good, {}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(korvan::exports::WirePath({c.root, c.tip, {}, 500.0}, c.kerfMm)) << c.name;
    EXPECT_TRUE(korvan::exports::WirePath({good, good, {}, 500.0}, 1.0));
}

} // namespace

namespace {

// A blunt section whose outline begins halfway up its square trailing edge,
// where no angle points aft: the wire still starts there, behind it.
TEST(HotWirePath, StartsBehindASquareTrailingEdgeBegunHalfwayUp)
{
    const std::vector<Point> block{{100.0, 0.0}, {100.0, 5.0}, {0.0, 5.0}, {0.0, -5.0}, {100.0, -5.0}};
    for (const double kerf : {0.0, 1.0}) {
        const auto wire = korvan::exports::WirePath({block, block, {}, 300.0}, kerf);
        ASSERT_TRUE(wire);
        for (const Point& p : {wire->front().root, wire->front().tip}) {
            EXPECT_NEAR(p.x, 100.0 + kerf / 2.0, 1e-6) << kerf;
            EXPECT_LE(std::abs(p.y), 5.0) << kerf;
        }
    }
}

} // namespace
