#pragma once

#include <span>

#include "Profile.h"

// A trailing edge opened to a thickness that can be cut, as XFOIL's TGAP opens
// one over the whole chord: each point moves square to the chord line, the
// upper surface up and the lower one down, by half the gap times its fraction
// of the chord from the leading edge. The thickness grows by gap x from
// nothing at the leading edge, the mean line keeps every point, and the two
// ends of an outline from the cusp stand the gap apart across it. For each
// surface the move is an affine map, so the cubic segments through the moved
// points are the old segments moved: the drawn curve stays exact.
namespace korvan::profile {

struct ChordLine {
    Point leadingEdge;
    Point trailingEdge;
};

// points, an outline of the section whose chord is chord, run from the
// trailing edge over the upper surface to the leading edge and back along the
// lower one; the point nearest the leading edge along the chord divides them.
// gap is in fractions of the chord; 0 leaves the points as they are.
Points WithTrailingEdgeGap(const Points& points, const ChordLine& chord, double gap);

// The same opening, in place, of an outline of any number of points in any
// frame the chord line is given in: a wire's outline is sampled far finer
// than the drawn curve.
void OpenTrailingEdge(std::span<Point> points, const ChordLine& chord, double gap);

// The widest gap a section of that maximum thickness takes, both in fractions
// of the chord: half its thickness. A cut trailing edge is a small part of the
// section; beyond that it is no longer the section opened but another one.
double WidestGap(double maxThickness);

} // namespace korvan::profile
