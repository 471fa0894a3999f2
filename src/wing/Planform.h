#pragma once

#include <vector>

#include "profile/AirfoilParameters.h"

// A half wing as a builder lays it out on the board: ribs at stations along
// the span, from the root at 0 to the tip, each with its chord, its section
// and its twist, placed in plan by its leading edge. Lengths are millimetres,
// angles degrees.
namespace korvan::wing {

// Where the axis each rib is turned about runs when no spar is given, as a
// fraction of the chord from the leading edge at the root and at the tip.
inline constexpr double kSparFraction = 0.25;

// The line whose sweep is given; the other follows from the chords.
enum class SweptLine {
    LeadingEdge,
    Spar,
};

struct Planform {
    // Increasing, from 0 at the root to the span at the tip; two at least.
    std::vector<double> stationsMm;
    // One per station.
    std::vector<double> chordsMm;
    // Positive backwards.
    double sweepDeg = 0.0;
    SweptLine sweptLine = SweptLine::LeadingEdge;
    // The tip's twist, nose down; the twist grows linearly from 0 at the root.
    double washoutDeg = 0.0;
    // Each spar's place as a fraction of the chord from the leading edge, at
    // the root and at the tip alike, in the order given: a spar is one
    // straight piece of wood from the one to the other. The first is the axis
    // each rib is turned about; without any, the axis is at kSparFraction.
    std::vector<double> sparFractions;
    // Blended linearly in their parameters between the root and the tip.
    profile::AirfoilParameters rootSection;
    profile::AirfoilParameters tipSection;
};

struct Rib {
    // From 1 at the root.
    int number = 0;
    double stationMm = 0.0;
    double chordMm = 0.0;
    // Nose down, about the spar line.
    double twistDeg = 0.0;
    // In plan: how far behind the root's leading edge the rib's lies.
    double leadingEdgeMm = 0.0;
    // Where the axis it is turned about crosses its chord, from its leading edge.
    double sparMm = 0.0;
    // Where each of the planform's spars crosses its chord, from its leading
    // edge, in the order of sparFractions; the first is sparMm.
    std::vector<double> sparsMm;
    profile::AirfoilParameters section;
};

// ribs stations from 0 to spanMm, evenly spaced; the last is the span exactly.
std::vector<double> EvenStations(double spanMm, int ribs);

// The chord at each station of a straight taper from rootMm at the first to
// tipMm at the last.
std::vector<double> TaperedChords(const std::vector<double>& stationsMm, double rootMm, double tipMm);

// The fraction of the chord that the ribs are turned about.
double AxisFraction(const Planform& planform);

// Where the straight line from fraction of the root's chord to fraction of the
// tip's, each measured from its own leading edge, passes the station: how far
// behind the root's leading edge in plan.
double SparLineMm(const Planform& planform, double fraction, double stationMm);

// The planform's ribs, root first.
std::vector<Rib> RibsOf(const Planform& planform);

} // namespace korvan::wing
