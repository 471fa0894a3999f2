/*
 * Prints what an airfoil measures, after checking that its trailing edge and, with --span, its
 * wing can be made. From does the reading and refusing and returns the first failure; CarryOut
 * only turns the stored fields into text through InfoText. The order in From matters: the trailing
 * edge is tested against the airfoil and chords read before it, and the wing is built from the
 * same airfoil and chords.
 */
#include "InfoRequest.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/OptionValues.h"
#include "cli/SparOption.h"
#include "cli/WingChoice.h"
#include "cli/WingTable.h"
#include "export/ProfileExport.h"
#include "profile/OpenedLift.h"
#include "profile/ProfileGeometry.h"
#include "text/NumberText.h"

namespace korvan::cli {

using namespace korvan::exports;
using namespace korvan::profile;

namespace {

using korvan::text::FormatFixed;

// Without a position the value stands alone.
std::string MaximumText(double value, std::optional<double> at)
{
    std::string text = FormatFixed(value, 6);
    if (at)
        text += " at x = " + FormatFixed(*at, 6);
    return text;
}

// The maximum as measured, and with an opened trailing edge what it was with
// the cusp.
std::string MaximumLine(std::string_view name, double value, std::optional<double> at, bool opened, double sharpValue,
                        std::optional<double> sharpAt)
{
    std::string line = std::string(name) + ": " + MaximumText(value, at);
    if (opened)
        line += " (with the cusp " + MaximumText(sharpValue, sharpAt) + ")";
    return line + "\n";
}

std::string InfoText(const InfoRequest& request)
{
    const AirfoilParameters& parameters = request.airfoil.parameters;
    const korvan::profile::OpenedMeasure measure(parameters);
    // A fraction of the chord: 0.8 mm at 200 mm gives 0.004. From has to set chordMm first, since
    // the field's default of 0 would make this 0 / 0.
    const double gap = request.trailingEdgeMm / request.chordMm;
    const bool opened = gap > 0.0;
    // Measured even when nothing is opened; its numbers are printed only beside those of an opened
    // edge.
    const korvan::profile::Measurement sharp = measure.At(0.0);
    const korvan::profile::Measurement m = measure.At(gap);
    const double drawnMm = m.chord * ProfileExport::kDrawnMmPerModelUnit;
    std::string text = "airfoil: " + ProfileExport::AirfoilName(parameters, request.airfoil.designNote) + "\n";
    text += "angle of incidence: " + korvan::text::FormatInteger(parameters.nAngle) + " degrees\n";
    text +=
        "chord: " + FormatFixed(m.chord, 6) + " (model units, 4a = 1; drawn " + FormatFixed(drawnMm, 1) + " mm long)\n";
    if (opened) {
        text += "trailing edge: " + MillimetreText(request.trailingEdgeMm) + " mm thick at a chord of " +
                MillimetreText(request.chordMm) + " mm, " + FormatFixed(gap, 6) +
                " of the chord, added from nothing at the leading edge; the mean line stays\n";
    }
    text += MaximumLine("maximum thickness", m.maxThickness, m.maxThicknessAt, opened, sharp.maxThickness,
                        sharp.maxThicknessAt);
    text += MaximumLine("maximum camber", m.maxCamber, m.maxCamberAt, opened, sharp.maxCamber, sharp.maxCamberAt);
    // The opened profile's lift comes from OpenedLiftCoefficient and not from m, and is given the
    // same gap the thickness was measured with.
    if (!opened)
        text += "lift coefficient: " + FormatFixed(m.liftCoefficient, 6) + "\n";
    else
        text += "lift coefficient: " + FormatFixed(OpenedLiftCoefficient(parameters, gap), 6) + " (with the cusp " +
                FormatFixed(sharp.liftCoefficient, 6) + ")\n";
    if (request.wing)
        text += WingTable(*request.wing);
    return text;
}

// The wing's ribs, each at its chord and of its blended section, take the
// trailing edge as the templates would; the first that does not is told.
std::optional<ToolFailure> TrailingEdgeRefused(const korvan::wing::Planform& wing, double trailingEdgeMm)
{
    // One Options object serves all ribs: the trailing edge stays, while the chord list is
    // replaced by the single chord of the rib being tested, so a failure concerns that rib.
    ProfileExport::Options options;
    options.trailingEdgeMm = trailingEdgeMm;
    for (const korvan::wing::Rib& rib : korvan::wing::RibsOf(wing)) {
        options.chordsMm = {rib.chordMm};
        const auto gap = ProfileExport::TrailingEdgeGap(rib.section, options);
        // Only a refusal matters here; the gap that is found otherwise is dropped.
        if (const auto* failure = std::get_if<ProfileExport::RenderFailure>(&gap))
            return TrailingEdgeFailure(trailingEdgeMm, failure->chordMm, failure->limitMm);
    }
    return std::nullopt;
}

} // namespace

ToolResult<InfoRequest> InfoRequest::From(const CommandLineOptions& line)
{
    ToolResult<Airfoil> airfoil = AirfoilOf(line);
    if (!airfoil)
        return airfoil.Error();
    InfoRequest request{std::move(airfoil).Value()};
    const ToolResult<double> trailingEdge = ReadDouble(line, Option::TeThickness, 0.0);
    if (!trailingEdge)
        return trailingEdge.Error();
    // A wing has a chord for each rib; the section alone has the one its
    // trailing edge is opened at, the root's in a wing.
    const bool wing = line[Option::Span].has_value();
    // The limit depends on the wing: "220,150" is accepted with --span, but without it the second
    // item exceeds the limit of 1 and is refused.
    const ToolResult<std::vector<double>> chords = wing ? ReadDoubles(line, Option::Chord, kMaxRibs, "chords")
                                                        : ReadDoubles(line, Option::Chord, 1, "chord for --info");
    if (!chords)
        return chords.Error();
    ProfileExport::Options options;
    options.trailingEdgeMm = *trailingEdge;
    options.chordsMm = *chords;
    // Tests the section as entered, which in a wing is the root's. The other ribs are tested
    // further down, once the planform exists.
    const auto gap = ProfileExport::TrailingEdgeGap(request.airfoil.parameters, options);
    if (const auto* failure = std::get_if<ProfileExport::RenderFailure>(&gap))
        return TrailingEdgeFailure(*trailingEdge, failure->chordMm, failure->limitMm);
    request.trailingEdgeMm = *trailingEdge;
    request.chordMm = ProfileExport::CoordinatesChordMm(request.airfoil.parameters, options);
    // The section alone is complete here; the spars are read only for a wing.
    if (!wing)
        return request;
    const ToolResult<std::vector<exports::SparNotch>> spars = ReadSpars(line);
    if (!spars)
        return spars.Error();
    const ToolResult<std::optional<WingChoice>> choice = WingOf(line, request.airfoil.parameters, *chords, *spars);
    if (!choice)
        return choice.Error();
    // The inner optional is not tested, which relies on WingOf filling it whenever --span is
    // given.
    request.wing = (*choice)->planform;
    // An edge that suits the root can be too thick further out, as the same millimetres are a
    // larger share of a shorter chord: 0.8 mm is 0.004 of 200 mm but 0.0053 of 150 mm.
    if (std::optional<ToolFailure> failure = TrailingEdgeRefused(*request.wing, request.trailingEdgeMm))
        return *failure;
    return request;
}

// The picture source stays unused, since the answer is text alone.
ToolResult<int> InfoRequest::CarryOut(PictureSource) const
{
    return Print(InfoText(*this));
}

} // namespace korvan::cli
