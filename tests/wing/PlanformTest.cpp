/*
 * Checks the rib layout computed from a wing planform: station spacing, leading edge and spar
 * positions, twist and sections. Cases supplies the wings and PlanformOf turns each into the input
 * of RibsOf. The spar tests take the root and tip ribs from the result, draw a straight line
 * between their spar points and require each rib between to lie on it. Lengths are in millimetres
 * and angles in degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "wing/Planform.h"

namespace {

using korvan::wing::Planform;
using korvan::wing::Rib;
using korvan::wing::SweptLine;

TEST(Planform, EvenStationsEndAtTheSpanExactly)
{
    for (const double span : {600.0, 333.3, 0.7 * 3.0 * 100.0, 4999.9}) {
        for (const int ribs : {2, 3, 9, 1000}) {
            const std::vector<double> stations = korvan::wing::EvenStations(span, ribs);
            ASSERT_EQ(stations.size(), static_cast<std::size_t>(ribs));
            EXPECT_EQ(stations.front(), 0.0);
            // A station list given back must meet the span to the bit.
            EXPECT_EQ(stations.back(), span) << span << " " << ribs;
            // There is one gap fewer than there are ribs: 9 ribs over 600 mm stand 75 mm apart.
            // The tolerance grows with the span because rounding error does too.
            for (std::size_t i = 1; i < stations.size(); ++i)
                EXPECT_NEAR(stations[i] - stations[i - 1], span / (ribs - 1), 1e-9 * span) << span << " " << i;
        }
    }
}

// Stations and chords pair up by index, root first. Chords left empty mean a straight taper, which
// Cases fills in before a test sees them.
struct Case {
    std::string name;
    std::vector<double> stations;
    std::vector<double> chords;
    double sweepDeg;
    SweptLine swept;
};

// Spar fractions, washout and sections keep their defaults. With no fractions set, the tests
// expect a single spar at a quarter of the chord at root and tip.
Planform PlanformOf(const Case& c)
{
    Planform planform;
    planform.stationsMm = c.stations;
    planform.chordsMm = c.chords;
    planform.sweepDeg = c.sweepDeg;
    planform.sweptLine = c.swept;
    return planform;
}

// Straight taper or chords listed by hand, the leading edge or the spar swept.
std::vector<Case> Cases()
{
    std::vector<Case> cases{
        {"straight leading edge, taper", korvan::wing::EvenStations(600.0, 9), {}, 0.0, SweptLine::LeadingEdge},
        {"swept leading edge, chords listed",
         {0.0, 100.0, 250.0, 450.0, 600.0},
         {200.0, 205.0, 170.0, 120.0, 110.0},
         10.0,
         SweptLine::LeadingEdge},
        {"swept spar, chords listed",
         {0.0, 100.0, 250.0, 450.0, 600.0},
         {200.0, 205.0, 170.0, 120.0, 110.0},
         5.0,
         SweptLine::Spar},
        {"spar swept forward, taper", korvan::wing::EvenStations(450.0, 4), {}, -8.0, SweptLine::Spar},
    };
    // Done after the list is built because the taper needs the stations of its own case. The
    // listed chords are no taper: 205 at station 100 is wider than the root's 200.
    for (Case& c : cases) {
        if (c.chords.empty())
            c.chords = korvan::wing::TaperedChords(c.stations, 220.0, 150.0);
    }
    return cases;
}

// Whatever the chords between, the spar is one straight piece from a quarter
// of the root's chord to a quarter of the tip's, and the swept line has the
// sweep asked for.
TEST(Planform, TheSparLineIsStraightFromAQuarterOfTheRootToAQuarterOfTheTip)
{
    for (const Case& c : Cases()) {
        const std::vector<Rib> ribs = korvan::wing::RibsOf(PlanformOf(c));
        ASSERT_EQ(ribs.size(), c.stations.size()) << c.name;
        const Rib& root = ribs.front();
        const Rib& tip = ribs.back();
        // The root's leading edge is the origin. A rib's sparMm is measured from its own leading
        // edge, so leadingEdgeMm must be added before spar points of different ribs can be
        // compared.
        EXPECT_EQ(root.leadingEdgeMm, 0.0) << c.name;
        EXPECT_NEAR(root.sparMm, 0.25 * root.chordMm, 1e-9) << c.name;
        EXPECT_NEAR(tip.sparMm, 0.25 * tip.chordMm, 1e-9) << c.name;
        const double span = tip.stationMm;
        const double sparRise = tip.leadingEdgeMm + tip.sparMm - root.sparMm;
        for (std::size_t i = 0; i < ribs.size(); ++i) {
            const Rib& rib = ribs[i];
            // Rib numbers start at 1. Stations and chords must pass through unchanged, hence the
            // exact comparison.
            EXPECT_EQ(rib.number, static_cast<int>(i) + 1) << c.name;
            EXPECT_EQ(rib.stationMm, c.stations[i]) << c.name;
            EXPECT_EQ(rib.chordMm, c.chords[i]) << c.name;
            // On the line through the root's and the tip's spar points.
            const double spar = rib.leadingEdgeMm + rib.sparMm;
            // Between the ends the spar need not sit at a quarter of the chord. With the leading
            // edge swept 10 degrees, the rib at station 100 has its spar 46.25 mm behind its
            // leading edge, though a quarter of its 205 mm chord is 51.25.
            EXPECT_NEAR(spar, root.sparMm + sparRise * rib.stationMm / span, 1e-9) << c.name << " rib " << i + 1;
            EXPECT_GT(rib.sparMm, 0.0) << c.name;
            EXPECT_LT(rib.sparMm, rib.chordMm) << c.name;
            const double slope = std::tan(c.sweepDeg * std::numbers::pi / 180.0);
            // The sweep angle applies to the chosen line only. With the spar swept 5 degrees, its
            // tip point lies 600 * tan(5°), about 52.5 mm, behind the root's; a negative angle
            // moves it forward.
            if (c.swept == SweptLine::LeadingEdge)
                EXPECT_NEAR(rib.leadingEdgeMm, rib.stationMm * slope, 1e-9) << c.name << " rib " << i + 1;
            else
                EXPECT_NEAR(spar - root.sparMm, rib.stationMm * slope, 1e-9) << c.name << " rib " << i + 1;
        }
    }
}

// Every spar given is straight from its fraction of the root's chord to the
// same fraction of the tip's, not only the first, which the ribs turn about
// and whose line has the sweep asked for.
TEST(Planform, EverySparIsStraightFromItsFractionOfTheRootToItsFractionOfTheTip)
{
    // The fractions are out of order, so taking the smallest instead of the first as the main spar
    // would fail.
    const std::vector<double> fractions{0.3, 0.12, 0.65};
    for (const Case& c : Cases()) {
        Planform planform = PlanformOf(c);
        planform.sparFractions = fractions;
        const std::vector<Rib> ribs = korvan::wing::RibsOf(planform);
        const Rib& root = ribs.front();
        const Rib& tip = ribs.back();
        const double span = tip.stationMm;
        const double slope = std::tan(c.sweepDeg * std::numbers::pi / 180.0);
        for (std::size_t k = 0; k < fractions.size(); ++k) {
            const double rootPoint = fractions[k] * root.chordMm;
            const double tipPoint = tip.leadingEdgeMm + fractions[k] * tip.chordMm;
            for (const Rib& rib : ribs) {
                // Must come before sparsMm[k] is read, as a shorter list would be indexed past its
                // end.
                ASSERT_EQ(rib.sparsMm.size(), fractions.size()) << c.name;
                // For the wing with its leading edge swept 10 degrees and fraction 0.12, the line
                // runs from 24 at the root to about 119 at the tip, so station 100 expects about
                // 39.8.
                const double expected = rootPoint + (tipPoint - rootPoint) * rib.stationMm / span;
                EXPECT_NEAR(rib.leadingEdgeMm + rib.sparsMm[k], expected, 1e-9)
                    << c.name << " spar " << k + 1 << " rib " << rib.number;
                // SparLineMm finds the same point from the planform alone, without the ribs, and
                // the two must agree.
                EXPECT_NEAR(korvan::wing::SparLineMm(planform, fractions[k], rib.stationMm), expected, 1e-9)
                    << c.name << " spar " << k + 1 << " rib " << rib.number;
            }
        }
        for (const Rib& rib : ribs) {
            EXPECT_EQ(rib.sparMm, rib.sparsMm.front()) << c.name << " rib " << rib.number;
            const double axis = rib.leadingEdgeMm + rib.sparMm;
            if (c.swept == SweptLine::LeadingEdge)
                EXPECT_NEAR(rib.leadingEdgeMm, rib.stationMm * slope, 1e-9) << c.name << " rib " << rib.number;
            else
                EXPECT_NEAR(axis - root.sparMm, rib.stationMm * slope, 1e-9) << c.name << " rib " << rib.number;
        }
        // The first fraction takes the place of the default quarter: 0.3 of a 200 mm root puts the
        // spar at 60, not 50.
        EXPECT_NEAR(root.sparMm, fractions.front() * root.chordMm, 1e-9) << c.name;
        EXPECT_NEAR(tip.sparMm, fractions.front() * tip.chordMm, 1e-9) << c.name;
    }
}

TEST(Planform, TwistAndSectionsGrowLinearlyFromTheRoot)
{
    Planform planform;
    planform.stationsMm = {0.0, 150.0, 300.0, 600.0};
    planform.chordsMm = {200.0, 190.0, 180.0, 160.0};
    planform.washoutDeg = 2.0;
    planform.rootSection = {12.0, 4.0, 3};
    planform.tipSection = {8.0, 1.0, 3};
    const std::vector<Rib> ribs = korvan::wing::RibsOf(planform);
    ASSERT_EQ(ribs.size(), 4u);
    // Shares of the span, not of the rib count. The second rib stands at 150 of 600, so it takes a
    // quarter of the change: twist 0.5, thickness 11 and camber 3.25. Counting ribs would give a
    // third.
    const double along[] = {0.0, 0.25, 0.5, 1.0};
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        EXPECT_DOUBLE_EQ(ribs[i].twistDeg, 2.0 * along[i]) << i;
        EXPECT_DOUBLE_EQ(ribs[i].section.dThickness, 12.0 - 4.0 * along[i]) << i;
        EXPECT_DOUBLE_EQ(ribs[i].section.dCamber, 4.0 - 3.0 * along[i]) << i;
        EXPECT_EQ(ribs[i].section.nAngle, 3) << i;
    }
    // The ends are the sections given, to the bit: a rib set's profile is measured once.
    EXPECT_EQ(ribs.front().section.dThickness, 12.0);
    EXPECT_EQ(ribs.back().section.dThickness, 8.0);
    EXPECT_EQ(ribs.back().section.dCamber, 1.0);
}

} // namespace
