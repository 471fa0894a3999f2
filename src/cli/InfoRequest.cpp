#include "InfoRequest.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/OptionValues.h"
#include "export/ProfileExport.h"
#include "profile/OpenedLift.h"
#include "profile/ProfileGeometry.h"
#include "text/NumberText.h"

namespace korvan::cli {

using namespace korvan::exports;
using namespace korvan::profile;

namespace {

using korvan::text::FormatFixed;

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
    const double gap = request.trailingEdgeMm / request.chordMm;
    const bool opened = gap > 0.0;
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
    if (!opened)
        return text + "lift coefficient: " + FormatFixed(m.liftCoefficient, 6) + "\n";
    return text + "lift coefficient: " + FormatFixed(OpenedLiftCoefficient(parameters, gap), 6) + " (with the cusp " +
           FormatFixed(sharp.liftCoefficient, 6) + ")\n";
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
    const ToolResult<std::vector<double>> chords = ReadDoubles(line, Option::Chord, 1, "chord for --info");
    if (!chords)
        return chords.Error();
    ProfileExport::Options options;
    options.trailingEdgeMm = *trailingEdge;
    options.chordsMm = *chords;
    const auto gap = ProfileExport::TrailingEdgeGap(request.airfoil.parameters, options);
    if (const auto* failure = std::get_if<ProfileExport::RenderFailure>(&gap))
        return TrailingEdgeFailure(*trailingEdge, failure->chordMm, failure->limitMm);
    request.trailingEdgeMm = *trailingEdge;
    request.chordMm = ProfileExport::CoordinatesChordMm(request.airfoil.parameters, options);
    return request;
}

ToolResult<int> InfoRequest::CarryOut(PictureSource) const
{
    return Print(InfoText(*this));
}

} // namespace korvan::cli
