#pragma once

#include <string>
#include <vector>

#include "core/Result.h"
#include "profile/AirfoilParameters.h"
#include "profile/Profile.h"

// The paths of a hot wire that cuts a foam core between the two towers of a
// four-axis machine. The core is ruled: the wire stays straight from the root
// face to the tip face, its two ends passing the same fraction of the way
// round the root's and the tip's outline at once.
namespace korvan::exports {

// The two end sections of a core, in millimetres, x along the chord towards
// the trailing edge and y up. Each outline is a closed polygon from its
// trailing edge, the closing point not repeated, in either direction: from
// the cusp, or from the middle of an opened edge's face, where the chord ends.
struct CoreSections {
    // In the root's face.
    std::vector<profile::Point> root;
    // In the tip's face, in its own frame; tipOffset places that frame in the
    // root's (the sweep along x, a dihedral's rise along y).
    std::vector<profile::Point> tip;
    profile::Point tipOffset;
    // From the root's face to the tip's.
    double lengthMm = 0.0;
    // How far inside both outlines the core is cut: the thickness of the sheet
    // that will cover it, so that the wing has the profile once it is sheeted.
    double sheetingMm = 0.0;
};

// Where the core stands on the machine: the wire's ends are driven at the
// towers, beyond the core's faces.
struct TowerSetup {
    double spacingMm = 0.0;
    // From the X/Y tower to the root's face; the tip's face is lengthMm farther.
    double rootFaceMm = 0.0;
};

// The letters of the two towers' axes: X Y at the root's tower, then U V as
// LinuxCNC's hot-wire configurations name the other, or Z A as four-axis GRBL
// firmware does.
enum class WireAxes { Xyuv, Xyza };

struct HotWireOptions {
    TowerSetup towers;
    // The width of the slot the wire melts; its path runs half of it outside
    // each outline.
    double kerfMm = 0.0;
    double feedMmPerMin = 0.0;
    WireAxes axes = WireAxes::Xyuv;
};

// Where the wire's ends are at one moment, in the frame of the root's face.
struct WireEnds {
    profile::Point root;
    profile::Point tip;
};

// Why a wire has no path round a core.
struct CoreFailure {
    enum class Reason {
        NoOutline,             // an outline is not a polygon that holds an area
        SheetingLeavesNothing, // inside the sheeting there is no core of one piece
    };
    Reason reason = Reason::NoOutline;
    // At the tip's face, or else at the root's.
    bool atTip = false;
};

template <class T> using CoreResult = korvan::core::Result<T, CoreFailure>;

// The wire round the core, the sheeting taken off and the kerf's offset added:
// from the trailing edge over the upper surface and back to the trailing
// edge, the two ends at the same fraction of their paths at every point and
// each path straight between two points. An offset outline has no trailing
// edge of its own: each path begins at its point farthest aft of its
// section's trailing edge, or, where it runs square to aft there, as round an
// opened edge's face, where the line aft through that trailing edge crosses
// it; the same place on both.
CoreResult<std::vector<WireEnds>> WirePath(const CoreSections& core, double kerfMm);

// The same wire's ends where its line meets the towers' planes: root at the
// X/Y tower, tip at the other.
WireEnds AtTowers(const WireEnds& ends, double coreLengthMm, const TowerSetup& towers);

// One fact of a program's header, as phrases that run on; a line too long
// for a comment wraps between them, so that no section's name is split.
using HeaderLine = std::vector<std::string>;

// The program for the machine: millimetres, absolute coordinates, in the
// root face's frame. Its header holds a comment line for each of sections'
// facts, then for the core and the towers, the kerf and the sheeting, and the
// zero. The wire rises to a safe height, comes down behind the trailing edge,
// leads in to it, goes round and leads out the way it came.
CoreResult<std::string> HotWireProgram(const CoreSections& core, const HotWireOptions& options,
                                       const std::vector<HeaderLine>& sections);

// How a section sits in its face: turned nose down by degrees about the
// point of its chord line pivotMm behind its leading edge, as a wing's rib is
// turned about its spar line.
struct SectionTwist {
    double degrees = 0.0;
    double pivotMm = 0.0;
};

// The exact outline of parameters' profile at a chord, as a wire follows it:
// the leading edge at the origin and the chord line along x before the twist,
// from the cusp over the upper surface; fine enough that it strays from the
// curve by no more than a thousandth of a millimetre at a metre's chord. With
// trailingEdgeMm, the trailing edge is opened to that thickness as the
// templates open it at the same chord, before the twist, and the outline runs
// from the middle of the edge's face up it, round, and up to its middle again.
std::vector<profile::Point> SectionOutline(const profile::AirfoilParameters& parameters, double chordMm,
                                           SectionTwist twist = {}, double trailingEdgeMm = 0.0);

} // namespace korvan::exports
