/*
 * Turns an airfoil and its options into the content of a file: coordinates, a pressure table, rib
 * templates or a hot-wire program. Render chooses the way by format; the templates go through
 * RibsFor, which takes its ribs from a wing or else from a list of chords. A trailing edge is
 * checked against the widest its section and chord allow before it is opened, and a request that
 * cannot be met comes back as a RenderFailure with the chord concerned where there is one.
 * IsPicture tells which requests are drawn elsewhere.
 */
#include "ProfileExport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "export/DxfRibs.h"
#include "export/RibTemplate.h"
#include "export/SvgSheet.h"
#include "export/TemplateSheets.h"
#include "profile/Pressure.h"
#include "profile/Profile.h"
#include "profile/ProfileGeometry.h"
#include "profile/TrailingEdgeGap.h"
#include "text/NumberText.h"

using namespace korvan::profile;

namespace korvan::exports::ProfileExport {
namespace {

// Coordinates in fixed notation, since not every coordinate reader takes exponents.
using korvan::text::FormatShortestFixed;

struct Extension {
    // In lower case and with its dot, as EndsWithIgnoringCase needs it.
    std::string_view text;
    Format format;
};

// .nc and .gcode are what GRBL's senders and many hot-wire programs save and
// open: the same G-code as LinuxCNC's .ngc.
constexpr std::array kExtensions{
    Extension{".dat", Format::Dat}, Extension{".svg", Format::Svg}, Extension{".png", Format::Png},
    Extension{".pdf", Format::Pdf}, Extension{".dxf", Format::Dxf}, Extension{".csv", Format::Csv},
    Extension{".ngc", Format::Ngc}, Extension{".nc", Format::Ngc},  Extension{".gcode", Format::Ngc},
};

// Only text is lowered before the comparison, so suffix must already be in lower case: "WING.DXF"
// ends with ".dxf", but no text ends with ".DXF".
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    // Without this the iterator below would step back past the beginning of a short text.
    if (text.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char s, char t) { return std::tolower(static_cast<unsigned char>(t)) == s; });
}

// A rib's section as it sits in the core's face, opened as the rib's template
// opens it and turned about its spar line.
std::vector<korvan::profile::Point> FaceOf(const korvan::wing::Rib& rib, double trailingEdgeMm)
{
    return korvan::exports::SectionOutline(rib.section, rib.chordMm, {rib.twistDeg, rib.sparMm}, trailingEdgeMm);
}

// How far one place is from another along the chord, as a builder sets the
// tip's block against the root's; less than is written is none.
std::string Behind(double mm, const std::string& other)
{
    // The written number decides, not mm itself, so that an offset too small to show is never
    // given a direction.
    const std::string written = MillimetreText(std::abs(mm));
    if (written == "0")
        return "in line with " + other;
    return written + " mm " + (mm > 0.0 ? "behind " : "ahead of ") + other;
}

// A degree to a hundredth is finer than a builder sets a block.
constexpr int kDegreeDecimals = 2;

std::string Washout(double degrees)
{
    // Rounded before the sign is looked at, as in Behind. A positive angle is nose down, so 1.5
    // reads "washed out 1.5 degrees" and -1.5 "washed in 1.5 degrees".
    const std::string written = korvan::text::FormatUpToDecimals(std::abs(degrees), kDegreeDecimals);
    if (written == "0")
        return "no washout";
    return std::string(degrees > 0.0 ? "washed out " : "washed in ") + written + " degrees";
}

// What the program's header tells of the core's two ends, each on a line of
// its own, the section's name first so that it is never wrapped.
std::vector<korvan::exports::HeaderLine> CoreHeader(const AirfoilParameters& parameters, const Options& options,
                                                    const korvan::wing::Rib& root, const korvan::wing::Rib& tip)
{
    // The phrases carry their own commas and spaces, because they are run together as they stand
    // and a long line wraps only between them.
    std::vector<korvan::exports::HeaderLine> header{
        {"root: " + AirfoilName(parameters, options.designNote) + ", ",
         "chord " + MillimetreText(root.chordMm) + " mm"},
        {"tip: " + AirfoilName(tip.section, options.tipDesignNote) + ", ",
         "chord " + MillimetreText(tip.chordMm) + " mm, ",
         "its leading edge " + Behind(tip.leadingEdgeMm - root.leadingEdgeMm, "the root's") + ", ",
         Washout(tip.twistDeg - root.twistDeg)},
    };
    if (options.trailingEdgeMm > 0.0)
        header.push_back({"trailing edge " + MillimetreText(options.trailingEdgeMm) + " mm thick at both ends"});
    return header;
}

// The core between the wing's root rib and its tip rib: the tip's face the
// span away, its leading edge where the sweep puts it; each face's trailing
// edge opened as far as a rib of its section and chord takes.
RenderResult<std::string> HotWireCore(const AirfoilParameters& parameters, const Options& options)
{
    // The options must hold a wing. Only its first and last ribs matter here, since the wire runs
    // straight from one face to the other.
    const std::vector<korvan::wing::Rib> ribs = korvan::wing::RibsOf(*options.wing);
    const korvan::wing::Rib& root = ribs.front();
    const korvan::wing::Rib& tip = ribs.back();
    // Each end has its own limit, a share of its chord: a share of 0.02 on a 150 mm chord allows 3
    // mm. The root is tried first, so it is the one reported when both are too thin.
    for (const korvan::wing::Rib* end : {&root, &tip}) {
        const double limit =
            korvan::profile::WidestGap(korvan::profile::Measure(end->section).maxThickness) * end->chordMm;
        if (options.trailingEdgeMm > limit)
            return RenderFailure{RenderFailure::Reason::TrailingEdgeTooThick, end->chordMm, limit};
    }
    // FaceOf puts each section's leading edge at its own origin before the twist, so the sweep
    // enters through the tip's offset alone. The offset's y of 0 leaves the core without dihedral,
    // and the inset serves as the sheeting's thickness.
    const korvan::exports::CoreSections core{FaceOf(root, options.trailingEdgeMm),
                                             FaceOf(tip, options.trailingEdgeMm),
                                             {tip.leadingEdgeMm - root.leadingEdgeMm, 0.0},
                                             tip.stationMm - root.stationMm,
                                             options.insetMm};
    korvan::exports::CoreResult<std::string> program =
        korvan::exports::HotWireProgram(core, options.hotWire, CoreHeader(parameters, options, root, tip));
    if (program)
        return std::move(program).Value();
    const korvan::exports::CoreFailure& failure = program.Error();
    if (failure.reason == korvan::exports::CoreFailure::Reason::NoOutline)
        return RenderFailure{RenderFailure::Reason::NoCore};
    // The sheeting is the one reason left. The chord is that of the face that failed, and the
    // index tells which it was: 0 for the root, 1 for the tip.
    return RenderFailure{RenderFailure::Reason::InsetLeavesNoCore, (failure.atTip ? tip : root).chordMm, 0.0,
                         failure.atTip ? 1u : 0u};
}

RenderFailure::Reason ReasonOf(RibFailure::Reason reason)
{
    switch (reason) {
    case RibFailure::Reason::InsetLeavesNoRib:
        return RenderFailure::Reason::InsetLeavesNoRib;
    case RibFailure::Reason::NotchPastTheEnds:
        return RenderFailure::Reason::NotchPastTheEnds;
    case RibFailure::Reason::NotchCutsThrough:
        return RenderFailure::Reason::NotchCutsThrough;
    // Leaves the switch for the return below, which gives the function a value on every path; an
    // enumerator added without a case of its own would end there as well.
    case RibFailure::Reason::HoleWithoutWeb:
        break;
    }
    return RenderFailure::Reason::HoleWithoutWeb;
}

// The doubles are compared exactly. In WingRibs a difference in the last digit costs another
// RibMaker, and a section that so misses both ends of the wing gets no design note.
bool SameSection(const AirfoilParameters& one, const AirfoilParameters& other)
{
    return one.dThickness == other.dThickness && one.dCamber == other.dCamber;
}

// A named string, so that the note chosen in WingRibs can be a reference whichever way the choice
// falls.
const std::string kNoNote;

// A wing's ribs, each section measured once for the ribs that share it, as
// every rib does without a blend between the root and the tip.
RenderResult<std::vector<RibTemplate>> WingRibs(const Options& options)
{
    // The maker and made change together, and made means nothing until the maker exists, which is
    // why the maker is tested first below. Only neighbouring ribs share one: sections A, A, B, A
    // are measured three times.
    std::optional<RibMaker> maker;
    AirfoilParameters made;
    std::vector<RibTemplate> ribs;
    for (const korvan::wing::Rib& wingRib : korvan::wing::RibsOf(*options.wing)) {
        const AirfoilParameters& section = wingRib.section;
        if (!maker || !SameSection(section, made)) {
            // The notes belong to the wing's two ends, so a blended section between them has none.
            // When both ends have the same section, the root's note serves for every rib.
            const std::string& note = SameSection(section, options.wing->rootSection)  ? options.designNote
                                      : SameSection(section, options.wing->tipSection) ? options.tipDesignNote
                                                                                       : kNoNote;
            maker.emplace(section, AirfoilName(section, note));
            made = section;
        }
        // Tested for each rib, since the limit depends on the chord: a thickness that the root
        // takes may be too much for the tip.
        if (const double limit = maker->ThickestTrailingEdgeMm(wingRib.chordMm); options.trailingEdgeMm > limit)
            return RenderFailure{RenderFailure::Reason::TrailingEdgeTooThick, wingRib.chordMm, limit};
        auto rib = maker->MakeOnTheBoard(wingRib, options.insetMm, options.trailingEdgeMm, options.spars,
                                         options.holesPercent, options.datumMm);
        if (!rib) {
            const RibFailure& failure = rib.Error();
            // The first rib that fails ends the whole set. Its number goes along because several
            // ribs may have the same chord, and the index tells which notch or hole was at fault.
            return RenderFailure{ReasonOf(failure.reason), wingRib.chordMm, 0.0, failure.index, wingRib.number};
        }
        ribs.push_back(std::move(rib).Value());
    }
    return ribs;
}

} // namespace

RenderResult<std::vector<RibTemplate>> RibsFor(const AirfoilParameters& parameters, const Options& options)
{
    // A wing overrides the list of chords, and its ribs bring their own sections in place of
    // parameters.
    if (options.wing)
        return WingRibs(options);
    std::vector<double> chords = options.chordsMm;
    // Without a chord asked for, there is one rib, at the size the profile is drawn.
    if (chords.empty())
        chords.push_back(DrawnChordMm(parameters));
    // One section serves all the chords, so a single maker does for the loop.
    const RibMaker maker(parameters, AirfoilName(parameters, options.designNote));
    std::vector<RibTemplate> ribs;
    for (double chord : chords) {
        if (const double limit = maker.ThickestTrailingEdgeMm(chord); options.trailingEdgeMm > limit)
            return RenderFailure{RenderFailure::Reason::TrailingEdgeTooThick, chord, limit};
        auto rib = maker.Make(chord, options.insetMm, options.trailingEdgeMm, options.spars, options.holesPercent);
        if (!rib) {
            const RibFailure& failure = rib.Error();
            return RenderFailure{ReasonOf(failure.reason), chord, 0.0, failure.index};
        }
        ribs.push_back(std::move(rib).Value());
    }
    return ribs;
}

std::optional<Format> FormatOf(std::string_view path)
{
    // The order of the table does not matter: each text begins with its only dot, so a path can
    // end with no more than one of them.
    for (const Extension& extension : kExtensions) {
        if (EndsWithIgnoringCase(path, extension.text))
            return extension.format;
    }
    return std::nullopt;
}

std::string AirfoilName(const AirfoilParameters& parameters)
{
    return "KORVAN Joukowski t=" + korvan::text::FormatDouble(parameters.dThickness) +
           " c=" + korvan::text::FormatDouble(parameters.dCamber);
}

std::string AirfoilName(const AirfoilParameters& parameters, const std::string& designNote)
{
    return designNote.empty() ? AirfoilName(parameters) : AirfoilName(parameters) + " " + designNote;
}

double DrawnChordMm(const AirfoilParameters& parameters)
{
    return korvan::profile::Chord(parameters.dThickness, parameters.dCamber) * kDrawnMmPerModelUnit;
}

// Scales the outline to a chord of 1, with its foremost point at x = 0 and the trailing edge at x
// = 1. The gap is a fraction of the chord, and is opened while the points are still in the model's
// units.
korvan::profile::Points SeligPoints(const AirfoilParameters& parameters, double gap)
{
    korvan::profile::Points points = korvan::profile::PointsFromTheCusp(parameters.dThickness, parameters.dCamber);
    if (gap > 0.0) {
        const korvan::profile::Point leadingEdge = korvan::profile::Measure(parameters).leadingEdge;
        points = korvan::profile::WithTrailingEdgeGap(points, {leadingEdge, korvan::profile::TrailingEdge()}, gap);
    }
    // Taken from the points after any opening, so that the smallest x written is exactly 0. With
    // left at -2.5 and the trailing edge at 1.5, the length is 4 and the point (0.5, 0.4) becomes
    // (0.75, 0.1).
    const double left =
        std::min_element(points.begin(), points.end(), [](const auto& p, const auto& q) { return p.x < q.x; })->x;
    const double length = korvan::profile::TrailingEdge().x - left;
    for (korvan::profile::Point& p : points)
        p = {(p.x - left) / length, p.y / length};
    return points;
}

std::string SeligCoordinates(const AirfoilParameters& parameters, const std::string& designNote, double gap)
{
    std::string file = AirfoilName(parameters, designNote) + "\n";
    for (const korvan::profile::Point& p : SeligPoints(parameters, gap))
        file += FormatShortestFixed(p.x) + " " + FormatShortestFixed(p.y) + "\n";
    return file;
}

// A coordinate file holds one outline, so only the first of the chords counts.
double CoordinatesChordMm(const AirfoilParameters& parameters, const Options& options)
{
    return options.chordsMm.empty() ? DrawnChordMm(parameters) : options.chordsMm.front();
}

std::variant<double, RenderFailure> TrailingEdgeGap(const AirfoilParameters& parameters, const Options& options)
{
    if (options.trailingEdgeMm <= 0.0)
        return 0.0;
    const double chord = CoordinatesChordMm(parameters, options);
    const double limit = korvan::profile::WidestGap(korvan::profile::Measure(parameters).maxThickness) * chord;
    if (options.trailingEdgeMm > limit)
        return RenderFailure{RenderFailure::Reason::TrailingEdgeTooThick, chord, limit};
    return options.trailingEdgeMm / chord;
}

std::string PressureTable(const AirfoilParameters& parameters)
{
    // No gap is passed, so the table describes the sharp trailing edge. Points and coefficients
    // are paired by index, so both must follow the outline in the same order and in equal number.
    const korvan::profile::Points points = SeligPoints(parameters);
    const auto cp = korvan::profile::PressureCoefficients(parameters);
    std::string file = "x,y,cp\n";
    for (std::size_t k = 0; k < points.size(); ++k)
        file += FormatShortestFixed(points[k].x) + "," + FormatShortestFixed(points[k].y) + "," +
                FormatShortestFixed(cp[k]) + "\n";
    return file;
}

bool IsPicture(Format format, bool pressure)
{
    // An Svg of templates is written as text by SvgSheet, while an Svg of the pressure is a drawn
    // plot; that is why only the latter counts.
    return format == Format::Png || format == Format::Pdf || (pressure && format == Format::Svg);
}

RenderResult<std::string> Render(Format format, const AirfoilParameters& parameters, const Options& options)
{
    if (format == Format::Dat) {
        const auto gap = TrailingEdgeGap(parameters, options);
        if (const RenderFailure* failure = std::get_if<RenderFailure>(&gap))
            return *failure;
        return SeligCoordinates(parameters, options.designNote, std::get<double>(gap));
    }
    if (format == Format::Csv)
        return PressureTable(parameters);
    if (format == Format::Ngc)
        return HotWireCore(parameters, options);
    // Coordinates, pressure and hot-wire programs have returned by now, so a notch or hole that
    // cannot be cut stops only the templates.
    const RenderResult<std::vector<RibTemplate>> ribs = RibsFor(parameters, options);
    if (!ribs)
        return ribs.Error();
    const std::vector<RibTemplate>& made = *ribs;
    if (format == Format::Svg)
        return SvgSheet(TemplateSheets::StackedSheet(made, options.lineWidthMm),
                        AirfoilName(parameters, options.designNote));
    // Whatever format is left is written as DXF. Png and Pdf have no branch of their own, so a
    // caller must turn aside what IsPicture names before it comes here.
    return DxfRibs(made);
}

} // namespace korvan::exports::ProfileExport
