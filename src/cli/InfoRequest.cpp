#include "InfoRequest.h"

#include <optional>
#include <string_view>

#include "export/ProfileExport.h"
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

} // namespace

ToolResult<InfoRequest> InfoRequest::From(const CommandLineOptions& line)
{
    ToolResult<Airfoil> airfoil = AirfoilOf(line);
    if (!airfoil)
        return airfoil.Error();
    return InfoRequest{std::move(airfoil).Value()};
}

ToolResult<int> InfoRequest::CarryOut(PictureSource) const
{
    return Print(InfoText(airfoil.parameters, airfoil.designNote));
}

} // namespace korvan::cli
