#include "InfoRequest.h"

#include <optional>
#include <string_view>

#include "cli/OptionValues.h"
#include "cli/WingChoice.h"
#include "export/ProfileExport.h"
#include "export/RibTemplate.h"
#include "profile/ProfileGeometry.h"
#include "text/NumberText.h"

namespace korvan::cli {

using namespace korvan::exports;

using namespace korvan::profile;

namespace {

std::string MaximumLine(std::string_view name, double value, std::optional<double> at)
{
    std::string line = std::string(name) + ": " + korvan::text::FormatFixed(value, 6);
    if (at)
        line += " at x = " + korvan::text::FormatFixed(*at, 6);
    return line + "\n";
}

std::string InfoText(const AirfoilParameters& parameters, const std::string& designNote)
{
    const korvan::profile::Measurement m = korvan::profile::Measure(parameters);
    const double drawnMm = m.chord * ProfileExport::kDrawnMmPerModelUnit;
    std::string text = "airfoil: " + ProfileExport::AirfoilName(parameters, designNote) + "\n";
    text += "angle of incidence: " + korvan::text::FormatInteger(parameters.nAngle) + " degrees\n";
    text += "chord: " + korvan::text::FormatFixed(m.chord, 6) + " (model units, 4a = 1; drawn " +
            korvan::text::FormatFixed(drawnMm, 1) + " mm long)\n";
    text += MaximumLine("maximum thickness", m.maxThickness, m.maxThicknessAt);
    text += MaximumLine("maximum camber", m.maxCamber, m.maxCamberAt);
    text += "lift coefficient: " + korvan::text::FormatFixed(m.liftCoefficient, 6) + "\n";
    return text;
}

// A degree to a hundredth, as the templates write a twist.
constexpr int kDegreeDecimals = 2;

// One line per rib, in the templates' words and lengths.
std::string RibLines(const korvan::wing::Planform& wing)
{
    const std::vector<korvan::wing::Rib> ribs = korvan::wing::RibsOf(wing);
    std::string text = "half wing: span " + MillimetreText(wing.stationsMm.back()) + " mm, " +
                       korvan::text::FormatInteger(static_cast<int>(ribs.size())) + " ribs\n";
    for (const korvan::wing::Rib& rib : ribs) {
        text += "rib " + korvan::text::FormatInteger(rib.number) + ": station " + MillimetreText(rib.stationMm) +
                " mm, chord " + MillimetreText(rib.chordMm) + " mm, twist " +
                korvan::text::FormatUpToDecimals(rib.twistDeg, kDegreeDecimals) + " degrees nose down, leading edge " +
                MillimetreText(rib.leadingEdgeMm) + " mm behind the root's, spar line " + MillimetreText(rib.sparMm) +
                " mm behind it, " + ProfileExport::AirfoilName(rib.section) + "\n";
    }
    return text;
}

} // namespace

ToolResult<InfoRequest> InfoRequest::From(const CommandLineOptions& line)
{
    ToolResult<Airfoil> airfoil = AirfoilOf(line);
    if (!airfoil)
        return airfoil.Error();
    const ToolResult<std::vector<double>> chords = ReadDoubles(line, Option::Chord, kMaxRibs, "chords");
    if (!chords)
        return chords.Error();
    ToolResult<std::optional<korvan::cli::WingChoice>> wing = korvan::cli::WingOf(line, airfoil->parameters, *chords);
    if (!wing)
        return wing.Error();
    InfoRequest request{std::move(airfoil).Value(), std::nullopt};
    if (*wing)
        request.wing = (*wing)->planform;
    return request;
}

ToolResult<int> InfoRequest::CarryOut(PictureSource) const
{
    return Print(InfoText(airfoil.parameters, airfoil.designNote) + (wing ? RibLines(*wing) : std::string()));
}

} // namespace korvan::cli
