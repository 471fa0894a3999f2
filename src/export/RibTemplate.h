#pragma once

#include <string>
#include <vector>

#include "core/Result.h"
#include "export/Notches.h"
#include "profile/AirfoilParameters.h"
#include "profile/Profile.h"
#include "profile/ProfileGeometry.h"
#include "wing/Planform.h"

namespace korvan::exports {

// Where a rib of a wing stands on the building board: the datum line, level
// along x at datumY, and the spar line's point on it, about which the rib's
// chord is turned by its twist.
struct RibOnTheBoard {
    korvan::wing::Rib rib;
    double datumY = 0.0;
    korvan::profile::Point spar;
};

// One rib of a template: the profile at a chord on paper, in millimetres, y
// up, the leading edge at the origin unless the rib is turned on its board,
// and what a builder reads beside it.
struct RibTemplate {
    double chordMm = 0.0;
    // The 361 points of the view's curve, untruncated: a start point and then
    // three per cubic segment. Closed on itself, or, with the trailing edge
    // opened, closed by the straight edge from its last point to its first.
    std::vector<korvan::profile::Point> curve;
    // The outline as the coordinates file samples it, from the cusp round to
    // just before it again; with the trailing edge opened, from its upper end
    // round to its lower one.
    std::vector<korvan::profile::Point> polygon;
    korvan::profile::Point leadingEdge;
    // The cusp, the middle of an opened trailing edge: where the chord ends.
    korvan::profile::Point trailingEdge;
    // The line to cut along when it is not the outline: inside it when the
    // rib is to be sheeted, with the spars' notches and the lightening holes
    // when there are any; none for the outline as it is.
    std::vector<std::vector<korvan::profile::Point>> cutLines;
    // The airfoil's name and the chord.
    std::string title;
    // The nominal parameters, then what the profile measures.
    std::vector<std::string> notes;
    // Only for a rib of a wing.
    std::optional<RibOnTheBoard> board;
};

// The lines of a rib's board in the rib's frame: the datum line, level across
// the outline and a little beyond it each way, then the mark of the spar
// line's point, square across it; none for a rib of no wing.
std::vector<std::vector<korvan::profile::Point>> BoardLines(const RibTemplate& rib);

// A length on paper in millimetres to a hundredth, without trailing zeros:
// "200", "180.5", "100.51".
std::string MillimetreText(double mm);

// A spar's notch in a rib: its middle at percent of the rib's chord from the
// leading edge, along the datum; in a wing's rib, where the spar's straight
// line crosses the rib.
struct SparNotch {
    double percent = 0.0;
    double widthMm = 0.0;
    double depthMm = 0.0;
    NotchSide side = NotchSide::Both;
};

// Why a rib cannot be made: the inset leaves nothing of it, a spar's notch
// reaches past its ends or cuts through it, or a lightening hole leaves too
// thin a web; index is that notch's, or that hole's.
struct RibFailure {
    enum class Reason { InsetLeavesNoRib, NotchPastTheEnds, NotchCutsThrough, HoleWithoutWeb };
    Reason reason = Reason::InsetLeavesNoRib;
    std::size_t index = 0;
};

// Ribs of one profile at any chord. The profile is measured and its outline
// worked out once, when the maker is made: a rib set asks for many chords, and
// each rib is the same numbers scaled.
class RibMaker {
public:
    // Ribs titled with name and their chord.
    RibMaker(const profile::AirfoilParameters& parameters, std::string name);

    // The rib of that chord, its trailing edge opened to trailingEdgeMm (at
    // most ThickestTrailingEdgeMm), its cut line that far inside the outline,
    // notched for the spars (which sit under the sheeting) and with a
    // lightening hole at each of holesPercent of the chord.
    korvan::core::Result<RibTemplate, RibFailure> Make(double chordMm, double insetMm, double trailingEdgeMm = 0.0,
                                                       const std::vector<SparNotch>& spars = {},
                                                       const std::vector<double>& holesPercent = {}) const;

    // The thickest trailing edge a rib of that chord takes (WidestGap).
    double ThickestTrailingEdgeMm(double chordMm) const;

    // The wing's rib of the maker's profile, made as Make makes it, then
    // turned by its twist about its spar point on the spar line, which lies
    // on the root's chord line; the datum line datumMm below it. Its notches
    // are cut after the turn, square to the datum, where each spar crosses
    // the rib's chord: spars are the wing's, one for each of the rib's
    // sparsMm, and their percents are left for those crossings. Titled with
    // its number and station.
    korvan::core::Result<RibTemplate, RibFailure>
    MakeOnTheBoard(const korvan::wing::Rib& rib, double insetMm, double trailingEdgeMm,
                   const std::vector<SparNotch>& spars, const std::vector<double>& holesPercent, double datumMm) const;

private:
    // The rib before any notch or hole: its outline, and with an inset, a
    // spar or a hole the line they will be cut into.
    korvan::core::Result<RibTemplate, RibFailure> Shape(double chordMm, double insetMm, double trailingEdgeMm,
                                                        bool cutLineWanted) const;

    // Cuts the notches and holes, each at x along the datum, into the rib's
    // cut line, which is simplified then.
    static korvan::core::Result<RibTemplate, RibFailure> Cut(RibTemplate rib, const std::vector<Notch>& notches,
                                                             const std::vector<double>& holeXs);

    korvan::profile::OpenedMeasure m_opened;
    korvan::profile::Measurement m_measurement;
    korvan::profile::Points m_outline;
    korvan::profile::Points m_fromTheCusp;
    std::string m_name;
    std::vector<std::string> m_notes;
};

} // namespace korvan::exports
