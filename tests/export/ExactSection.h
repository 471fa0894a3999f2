#pragma once

#include <vector>

#include "profile/AirfoilParameters.h"
#include "profile/Profile.h"

// What a builder does to a section before it is cut: its trailing edge opened
// to a thickness, as XFOIL's TGAP opens one, and a sheet's thickness taken off
// inside it.
struct SectionCut {
    double trailingEdgeMm = 0.0;
    double insetMm = 0.0;
};

// A section of a core as the profile itself gives it, far finer than any
// file samples it: a chord in millimetres, the leading edge at the origin and
// the chord line along x, then turned about it by twistDegrees (the nose down, the trailing edge up,
// for a positive twist) and moved by offset. Opened, the outline runs from the
// middle of the trailing edge's face; inset, from the inset's point nearest
// a point far aft on the chord line: the corner where its surfaces meet, or
// the middle of the face moved in.
class ExactSection {
public:
    ExactSection(const korvan::profile::AirfoilParameters& parameters, double chordMm, double twistDegrees = 0.0,
                 korvan::profile::Point offset = {}, SectionCut cut = {});

    // The same turn and move of a point of the section's own frame.
    korvan::profile::Point Placed(korvan::profile::Point p) const;
    // The outline placed, from its trailing edge over the upper surface and
    // back to it.
    const std::vector<korvan::profile::Point>& Outline() const { return m_outline; }
    korvan::profile::Point TrailingEdge() const { return m_outline.front(); }

    double DistanceTo(korvan::profile::Point p) const;
    // How far round the outline from the cusp, over the upper surface, the
    // point of the outline nearest p is, as a fraction of the whole.
    double FractionAt(korvan::profile::Point p) const;
    bool Inside(korvan::profile::Point p) const;

private:
    double m_cos = 1.0;
    double m_sin = 0.0;
    korvan::profile::Point m_offset;
    std::vector<korvan::profile::Point> m_outline;
    std::vector<double> m_along;
};
