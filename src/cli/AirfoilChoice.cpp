#include "AirfoilChoice.h"

#include <cmath>
#include <utility>

#include "cli/OptionValues.h"
#include "document/AirfoilFileForm.h"
#include "docview/CFile.h"
#include "docview/FilePath.h"
#include "profile/Design.h"
#include "resource.h"
#include "resources/FormattedString.h"
#include "text/DocumentSize.h"
#include "text/NumberText.h"

namespace korvan::cli {

using namespace korvan::document;
using namespace korvan::docview;
using namespace korvan::profile;
using namespace korvan::resources;

namespace {

// A document file is a few lines of text; the windows read no more of one either.

std::optional<double> Fraction(std::optional<double> percent)
{
    return percent ? std::optional<double>(*percent / 100.0) : std::nullopt;
}

// "for measured thickness 12 %, camber 3 %", the targets as given.
std::string DesignNote(std::optional<double> thickness, std::optional<double> camber)
{
    std::string note;
    for (const auto& [percent, name] : {std::pair{thickness, "thickness"}, std::pair{camber, "camber"}}) {
        if (percent)
            note += (note.empty() ? "for measured " : ", ") + std::string(name) + " " +
                    korvan::text::FormatDouble(*percent) + " %";
    }
    return note;
}

// "from 0.00 % to 30.15 %": each end of a reach rounded inwards, so that the
// number written is itself accepted, with more decimals when two would leave
// the ends crossed. The search accepts the tolerance beyond each end; half of
// it is left for the decimal's own rounding.
std::string ReachText(double low, double high)
{
    // Seven decimals of a percent are steps of 1e-9, narrower than the
    // tolerance on both sides of a reach that is a single value.
    constexpr int kMaxDecimals = 7;
    const double margin = korvan::profile::kDesignTolerance / 2.0;
    for (int decimals = 2;; ++decimals) {
        const double steps = std::pow(10.0, decimals + 2);
        const double shownLow = std::ceil((low - margin) * steps) / steps;
        const double shownHigh = std::floor((high + margin) * steps) / steps;
        if (shownLow <= shownHigh || decimals == kMaxDecimals)
            return "from " + korvan::text::FormatPercent(shownLow, decimals) + " to " +
                   korvan::text::FormatPercent(shownHigh, decimals);
    }
}

// Where the reach holds: the other parameter as given, or the other target.
std::string ReachCondition(const korvan::profile::Unreachable& unreachable, const AirfoilParameters& nominal,
                           std::optional<double> thicknessPercent, std::optional<double> camberPercent,
                           const TargetOptions& options)
{
    using korvan::profile::DesignReach;
    const bool thickness = unreachable.quantity == korvan::profile::DesignQuantity::Thickness;
    switch (unreachable.reach) {
    case DesignReach::AtNominal:
        return thickness ? " with " + std::string(OptionName(options.camber)) + " " +
                               korvan::text::FormatDouble(nominal.dCamber)
                         : " with " + std::string(OptionName(options.thickness)) + " " +
                               korvan::text::FormatDouble(nominal.dThickness);
    case DesignReach::WithOtherTarget:
        return thickness ? " with a measured camber of " + korvan::text::FormatDouble(*camberPercent) + " %"
                         : " with a measured thickness of " + korvan::text::FormatDouble(*thicknessPercent) + " %";
    case DesignReach::OverTheRanges:
        break;
    }
    return "";
}

ToolFailure UnreachableFailure(const korvan::profile::Unreachable& unreachable, const AirfoilParameters& nominal,
                               std::optional<double> thicknessPercent, std::optional<double> camberPercent,
                               const TargetOptions& options)
{
    const bool thickness = unreachable.quantity == korvan::profile::DesignQuantity::Thickness;
    return ValueFailure(thickness ? options.thicknessTarget : options.camberTarget,
                        std::string("out of reach: the parameters' ranges give a measured ") +
                            (thickness ? "thickness " : "camber ") + ReachText(unreachable.low, unreachable.high) +
                            ReachCondition(unreachable, nominal, thicknessPercent, camberPercent, options));
}

// The parameters of the command line, checked in the dialog's order, the
// targets after them.
ToolResult<Airfoil> ParametersOf(const CommandLineOptions& line)
{
    AirfoilParameters parameters;
    for (const auto& [option, value] :
         {std::pair{Option::Thickness, &parameters.dThickness}, std::pair{Option::Camber, &parameters.dCamber}}) {
        const ToolResult<double> given = ReadDouble(line, option, *value);
        if (!given)
            return given.Error();
        *value = *given;
    }
    const ToolResult<int> angle = ReadInt(line, Option::Angle, parameters.nAngle);
    if (!angle)
        return angle.Error();
    parameters.nAngle = *angle;
    return AirfoilForTargets(line, parameters,
                             {Option::TargetThickness, Option::TargetCamber, Option::Thickness, Option::Camber});
}

} // namespace

ToolResult<Airfoil> AirfoilForTargets(const CommandLineOptions& line, const AirfoilParameters& nominal,
                                      const TargetOptions& options)
{
    const ToolResult<std::optional<double>> targetThickness = ReadNumber(line, options.thicknessTarget);
    if (!targetThickness)
        return targetThickness.Error();
    const ToolResult<std::optional<double>> targetCamber = ReadNumber(line, options.camberTarget);
    if (!targetCamber)
        return targetCamber.Error();
    if (!*targetThickness && !*targetCamber)
        return Airfoil{nominal, {}};
    const auto designed = korvan::profile::DesignFor(nominal, {Fraction(*targetThickness), Fraction(*targetCamber)});
    if (!designed)
        return UnreachableFailure(designed.Error(), nominal, *targetThickness, *targetCamber, options);
    return Airfoil{*designed, DesignNote(*targetThickness, *targetCamber)};
}

ToolResult<Airfoil> ReadDocument(const std::string& path)
{
    const auto content = CFile(path.c_str()).ReadAll(korvan::text::kMaxDocumentBytes);
    if (!content)
        return FileFailure(content.Error(), AFX_IDP_FAILED_TO_OPEN_DOC, path);
    const auto parameters = AirfoilFileForm::Read(*content);
    if (!parameters)
        return ToolFailure{kFileFailure, path + ": " + Message(AFX_IDP_FAILED_INVALID_FORMAT)};
    return Airfoil{*parameters, {}};
}

std::optional<ToolFailure> OutputOverDocument(const std::string& output, const std::string& document)
{
    if (!korvan::docview::NameTheSameFile(output, document))
        return std::nullopt;
    return ToolFailure{kFileFailure, AfxFormatString2(IDS_OUTPUT_IS_DOCUMENT, output, document)};
}

ToolResult<Airfoil> AirfoilOf(const CommandLineOptions& line)
{
    ToolResult<Airfoil> parameters = ParametersOf(line);
    if (!parameters || line.operands.empty())
        return parameters;
    return ReadDocument(line.operands.front());
}

} // namespace korvan::cli
