/*
 * Turns a planform into ribs by linear interpolation between root and tip. Stations and chords
 * come first, since RibsOf reads the span from the last station and takes one chord for each.
 * SparLineMm gives the straight lines in plan, from which RibsOf places the leading edges and the
 * spar crossings.
 */
#include "wing/Planform.h"

#include <cmath>
#include <numbers>

namespace korvan::wing {
namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double Blend(double root, double tip, double along)
{
    return root + (tip - root) * along;
}

} // namespace

std::vector<double> EvenStations(double spanMm, int ribs)
{
    std::vector<double> stations;
    // For 1000 mm and 5 ribs this gives 0, 250, 500, 750 and 1000. The last station is assigned,
    // not computed, which also keeps a single rib from dividing by zero.
    for (int i = 0; i < ribs; ++i)
        stations.push_back(i + 1 == ribs ? spanMm : spanMm * i / (ribs - 1));
    return stations;
}

std::vector<double> TaperedChords(const std::vector<double>& stationsMm, double rootMm, double tipMm)
{
    std::vector<double> chords;
    // The last station serves as the span, so it must not be 0; an empty list gives no chords.
    for (double station : stationsMm)
        chords.push_back(Blend(rootMm, tipMm, station / stationsMm.back()));
    return chords;
}

double AxisFraction(const Planform& planform)
{
    return planform.sparFractions.empty() ? kSparFraction : planform.sparFractions.front();
}

double SparLineMm(const Planform& planform, double fraction, double stationMm)
{
    const double span = planform.stationsMm.back();
    const double rootChord = planform.chordsMm.front();
    const double tipChord = planform.chordsMm.back();
    const double sweep = span * std::tan(Radians(planform.sweepDeg));
    // The swept line fixes the tip's leading edge; every spar, the axis among
    // them, then runs from the root's chord to the tip's whatever the chords
    // between.
    const double axis = AxisFraction(planform);
    // With the spar swept, the tip's leading edge is worked back from the axis: chords of 200 and
    // 100, an axis at 0.25 and no sweep put it at 50 - 25 = 25 mm.
    const double tipLeadingEdge =
        planform.sweptLine == SweptLine::LeadingEdge ? sweep : axis * rootChord + sweep - axis * tipChord;
    return Blend(fraction * rootChord, tipLeadingEdge + fraction * tipChord, stationMm / span);
}

std::vector<Rib> RibsOf(const Planform& planform)
{
    const std::vector<double>& stations = planform.stationsMm;
    const std::vector<double>& chords = planform.chordsMm;
    const double span = stations.back();
    const double slope = std::tan(Radians(planform.sweepDeg));
    const double axis = AxisFraction(planform);
    std::vector<Rib> ribs;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const double along = stations[i] / span;
        const double axisLine = SparLineMm(planform, axis, stations[i]);
        const double leadingEdge =
            planform.sweptLine == SweptLine::LeadingEdge ? stations[i] * slope : axisLine - axis * chords[i];
        Rib& rib = ribs.emplace_back();
        rib.number = static_cast<int>(i) + 1;
        rib.stationMm = stations[i];
        rib.chordMm = chords[i];
        rib.twistDeg = planform.washoutDeg * along;
        rib.leadingEdgeMm = leadingEdge;
        // Not always axis times the chord: with a straight leading edge and chords of 200, 180 and
        // 100 at even stations, the axis passes the middle rib at 37.5 mm, not at 45.
        rib.sparMm = axisLine - leadingEdge;
        for (double fraction : planform.sparFractions)
            rib.sparsMm.push_back(SparLineMm(planform, fraction, stations[i]) - leadingEdge);
        // The copy supplies the root's values for whatever the two blends below don't overwrite.
        rib.section = planform.rootSection;
        rib.section.dThickness = Blend(planform.rootSection.dThickness, planform.tipSection.dThickness, along);
        rib.section.dCamber = Blend(planform.rootSection.dCamber, planform.tipSection.dCamber, along);
    }
    return ribs;
}

} // namespace korvan::wing
