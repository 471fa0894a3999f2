#include "CommandLineTool.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <variant>

#include "CommandLineOptions.h"
#include "HelpText.h"
#include "dialogs/NumberText.h"
#include "document/AirfoilFileForm.h"
#include "docview/CFile.h"
#include "docview/FilePath.h"
#include "export/ProfileExport.h"
#include "profile/AirfoilParameters.h"
#include "profile/Design.h"
#include "profile/ProfileGeometry.h"
#include "resource.h"
#include "resources/FormattedString.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"

namespace {

using korvan::docview::FileError;
using korvan::docview::FileErrorMessageId;

constexpr int kDone = 0;
constexpr int kFileFailure = 1;
constexpr int kUsageFailure = 2;

// A document file is a few lines of text; the windows read no more of one either.
constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 20;

// More ribs than a wing has; each is a page, or a picture's height, of its own.
constexpr int kMaxRibs = 1000;

// Why the tool stops short: what standard error is told, and the exit status.
// Where standard error was told already, the message is empty.
struct Failure {
    int status;
    std::string message;
};

template <class T> using Outcome = std::variant<T, Failure>;

Failure UsageFailure(const std::string& message)
{
    return {kUsageFailure, message + "\nTry 'korvan --help' for more information."};
}

std::string Message(UINT nID)
{
    return korvan::resources::ApplicationResources().LoadString(nID).value_or("");
}

Failure ValueFailure(Option option, const std::string& message)
{
    return {kUsageFailure, std::string(OptionName(option)) + ": " + message};
}

Failure FileFailure(FileError error, UINT nIDGeneral, const std::string& path)
{
    const UINT nIDSpecific = FileErrorMessageId(error);
    return {kFileFailure, AfxFormatString1(nIDSpecific != 0 ? nIDSpecific : nIDGeneral, path)};
}

// What is wrong with text as the parameters dialog reads a number between
// min and max, in its words; nothing when it is such a number.
std::optional<std::string> DoubleError(const std::string& text, double min, double max, double& value)
{
    const std::optional<double> parsed = korvan::dialogs::ParseDouble(text);
    if (!parsed)
        return Message(AFX_IDP_PARSE_REAL);
    if (!(min <= *parsed && *parsed <= max)) {
        return AfxFormatString2(AFX_IDP_PARSE_REAL_RANGE, korvan::dialogs::FormatDouble(min),
                                korvan::dialogs::FormatDouble(max));
    }
    value = *parsed;
    return std::nullopt;
}

std::string Fixed(double value, int decimals)
{
    std::array<char, 64> buffer{};
    // + 0.0 writes a negative zero as 0.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

// The parameters dialog's parsing and check against the option's range of
// its value, which goes into value; nothing to do when it was not given.
std::optional<Failure> ReadDouble(const CommandLineOptions& line, Option option, double& value)
{
    if (!line[option])
        return std::nullopt;
    if (std::optional<std::string> error = DoubleError(*line[option], RowOf(option).min, RowOf(option).max, value))
        return ValueFailure(option, *error);
    return std::nullopt;
}

// A list of at most maxItems numbers (itemsName) separated by commas, each
// read as ReadDouble reads one.
std::optional<Failure> ReadDoubles(const CommandLineOptions& line, Option option, int maxItems,
                                   std::string_view itemsName, std::vector<double>& values)
{
    if (!line[option])
        return std::nullopt;
    const std::string& text = *line[option];
    std::size_t start = 0;
    for (int item = 1;; ++item) {
        if (item > maxItems) {
            return ValueFailure(option, "Please enter at most " + korvan::dialogs::FormatInteger(maxItems) + " " +
                                            std::string(itemsName) + ".");
        }
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        double value = 0.0;
        if (std::optional<std::string> error = DoubleError(part, RowOf(option).min, RowOf(option).max, value)) {
            if (comma == text.size() && item == 1)
                return ValueFailure(option, *error);
            return {{kUsageFailure, std::string(OptionName(option)) + ", item " + std::to_string(item) + " '" + part +
                                        "': " + *error}};
        }
        values.push_back(value);
        if (comma == text.size())
            return std::nullopt;
        start = comma + 1;
    }
}

std::optional<Failure> ReadInt(const CommandLineOptions& line, Option option, int& value)
{
    const auto min = static_cast<int>(RowOf(option).min);
    const auto max = static_cast<int>(RowOf(option).max);
    if (!line[option])
        return std::nullopt;
    const std::optional<int> parsed = korvan::dialogs::ParseInt(*line[option]);
    if (!parsed)
        return ValueFailure(option, Message(AFX_IDP_PARSE_INT));
    if (*parsed < min || *parsed > max) {
        return ValueFailure(option, AfxFormatString2(AFX_IDP_PARSE_INT_RANGE, korvan::dialogs::FormatInteger(min),
                                                     korvan::dialogs::FormatInteger(max)));
    }
    value = *parsed;
    return std::nullopt;
}

// A target in percent of the chord.
std::optional<Failure> ReadTarget(const CommandLineOptions& line, Option option, std::optional<double>& percent)
{
    if (!line[option])
        return std::nullopt;
    double value = 0.0;
    if (auto failure = ReadDouble(line, option, value))
        return failure;
    percent = value;
    return std::nullopt;
}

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
                    korvan::dialogs::FormatDouble(*percent) + " %";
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
            return "from " + Fixed(shownLow * 100.0, decimals) + " % to " + Fixed(shownHigh * 100.0, decimals) + " %";
    }
}

// Where the reach holds: the other parameter as given, or the other target.
std::string ReachCondition(const korvan::profile::Unreachable& unreachable, const AirfoilParameters& nominal,
                           std::optional<double> thicknessPercent, std::optional<double> camberPercent)
{
    using korvan::profile::DesignReach;
    const bool thickness = unreachable.quantity == korvan::profile::DesignQuantity::Thickness;
    switch (unreachable.reach) {
    case DesignReach::AtNominal:
        return thickness ? " with --camber " + korvan::dialogs::FormatDouble(nominal.dCamber)
                         : " with --thickness " + korvan::dialogs::FormatDouble(nominal.dThickness);
    case DesignReach::WithOtherTarget:
        return thickness ? " with a measured camber of " + korvan::dialogs::FormatDouble(*camberPercent) + " %"
                         : " with a measured thickness of " + korvan::dialogs::FormatDouble(*thicknessPercent) + " %";
    case DesignReach::OverTheRanges:
        break;
    }
    return "";
}

Failure UnreachableFailure(const korvan::profile::Unreachable& unreachable, const AirfoilParameters& nominal,
                           std::optional<double> thicknessPercent, std::optional<double> camberPercent)
{
    const bool thickness = unreachable.quantity == korvan::profile::DesignQuantity::Thickness;
    return ValueFailure(thickness ? Option::TargetThickness : Option::TargetCamber,
                        std::string("out of reach: the parameters' ranges give a measured ") +
                            (thickness ? "thickness " : "camber ") + ReachText(unreachable.low, unreachable.high) +
                            ReachCondition(unreachable, nominal, thicknessPercent, camberPercent));
}

// The parameters to draw, and what they were chosen for when targets chose them.
struct Airfoil {
    AirfoilParameters parameters;
    std::string designNote;
};

// The parameters of the command line, checked in the dialog's order, the
// targets after them.
Outcome<Airfoil> ParametersOf(const CommandLineOptions& line)
{
    AirfoilParameters parameters;
    if (auto failure = ReadDouble(line, Option::Thickness, parameters.dThickness))
        return *failure;
    if (auto failure = ReadDouble(line, Option::Camber, parameters.dCamber))
        return *failure;
    if (auto failure = ReadInt(line, Option::Angle, parameters.nAngle))
        return *failure;
    std::optional<double> thickness;
    std::optional<double> camber;
    if (auto failure = ReadTarget(line, Option::TargetThickness, thickness))
        return *failure;
    if (auto failure = ReadTarget(line, Option::TargetCamber, camber))
        return *failure;
    if (!thickness && !camber)
        return Airfoil{parameters, {}};
    const auto designed = korvan::profile::DesignFor(parameters, {Fraction(thickness), Fraction(camber)});
    if (const auto* unreachable = std::get_if<korvan::profile::Unreachable>(&designed))
        return UnreachableFailure(*unreachable, parameters, thickness, camber);
    return Airfoil{std::get<AirfoilParameters>(designed), DesignNote(thickness, camber)};
}

Outcome<Airfoil> ReadDocument(const std::string& path)
{
    const auto content = CFile(path.c_str()).ReadAll(kMaxDocumentBytes);
    if (!content)
        return FileFailure(content.Error(), AFX_IDP_FAILED_TO_OPEN_DOC, path);
    const std::optional<AirfoilParameters> parameters = AirfoilFileForm::Read(*content);
    if (!parameters)
        return Failure{kFileFailure, path + ": " + Message(AFX_IDP_FAILED_INVALID_FORMAT)};
    return Airfoil{*parameters, {}};
}

// Writing over the document that is read would lose it, under whichever of its
// names or links the output goes.
std::optional<Failure> OutputOverDocument(const std::string& output, const std::string& document)
{
    if (!korvan::docview::NameTheSameFile(output, document))
        return std::nullopt;
    return Failure{kFileFailure, AfxFormatString2(IDS_OUTPUT_IS_DOCUMENT, output, document)};
}

// The parameters from the command line, then, if one is named, from the document.
Outcome<Airfoil> ParametersFor(const CommandLineOptions& line)
{
    Outcome<Airfoil> parameters = ParametersOf(line);
    if (std::holds_alternative<Failure>(parameters) || line.operands.empty())
        return parameters;
    return ReadDocument(line.operands.front());
}

Outcome<ProfileExport::Options> ExportOptionsOf(const CommandLineOptions& line)
{
    ProfileExport::Options options;
    if (auto failure = ReadDoubles(line, Option::Chord, kMaxRibs, "chords", options.chordsMm))
        return *failure;
    if (auto failure = ReadDouble(line, Option::LineWidth, options.lineWidthMm))
        return *failure;
    if (auto failure = ReadDouble(line, Option::Inset, options.insetMm))
        return *failure;
    if (auto failure = ReadInt(line, Option::Dpi, options.dpi))
        return *failure;
    options.pressure = line[Option::Pressure].has_value();
    return options;
}

Outcome<int> Print(std::string_view text)
{
    errno = 0;
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Failure{kFileFailure, std::string("write error: ") + std::strerror(errno)};
    return kDone;
}

std::string MaximumLine(std::string_view name, double value, std::optional<double> at)
{
    std::string line = std::string(name) + ": " + Fixed(value, 6);
    if (at)
        line += " at x = " + Fixed(*at, 6);
    return line + "\n";
}

std::string InfoText(const AirfoilParameters& parameters, const std::string& designNote)
{
    const korvan::profile::Measurement m = korvan::profile::Measure(parameters);
    const double drawnMm = m.chord * ProfileExport::kDrawnMmPerModelUnit;
    std::string text = "airfoil: " + ProfileExport::AirfoilName(parameters, designNote) + "\n";
    text += "angle of incidence: " + korvan::dialogs::FormatInteger(parameters.nAngle) + " degrees\n";
    text += "chord: " + Fixed(m.chord, 6) + " (model units, 4a = 1; drawn " + Fixed(drawnMm, 1) + " mm long)\n";
    text += MaximumLine("maximum thickness", m.maxThickness, m.maxThicknessAt);
    text += MaximumLine("maximum camber", m.maxCamber, m.maxCamberAt);
    text += "lift coefficient: " + Fixed(m.liftCoefficient, 6) + "\n";
    return text;
}

Outcome<int> RunInfo(const CommandLineOptions& line)
{
    const Outcome<Airfoil> airfoil = ParametersFor(line);
    if (const Failure* failure = std::get_if<Failure>(&airfoil))
        return *failure;
    return Print(InfoText(std::get<Airfoil>(airfoil).parameters, std::get<Airfoil>(airfoil).designNote));
}

Failure InsetFailure(const ProfileExport::RenderFailure& failure, double insetMm)
{
    return ValueFailure(Option::Inset, korvan::dialogs::FormatDouble(insetMm) +
                                           " mm inside the outline leaves nothing of the rib of chord " +
                                           ProfileExport::MillimetreText(failure.chordMm) + " mm");
}

// A picture's content, drawn by the windows module; the checks that need no
// picture are made before it is loaded.
Outcome<std::string> RenderPicture(ProfileExport::Format format, const AirfoilParameters& parameters,
                                   const ProfileExport::Options& options, const std::string& path, PictureSource source)
{
    using ProfileExport::Format;
    std::optional<std::vector<RibTemplate>> ribs;
    if (format == Format::Pdf && !options.pressure) {
        auto made = ProfileExport::RibsFor(parameters, options);
        if (const auto* failure = std::get_if<ProfileExport::RenderFailure>(&made))
            return InsetFailure(*failure, options.insetMm);
        ribs = std::move(std::get<std::vector<RibTemplate>>(made));
    }
    const PictureExport::EntryPoints* pictures = source();
    if (pictures == nullptr)
        return Failure{kFileFailure, {}};
    const std::string name = ProfileExport::AirfoilName(parameters, options.designNote);
    const std::optional<std::string> content =
        options.pressure        ? pictures->pressurePlot(parameters, name, format, options.dpi)
        : format == Format::Png ? pictures->png(parameters, options.dpi)
                                : pictures->pdf(*ribs, options.lineWidthMm, name);
    if (!content)
        return FileFailure(FileError::Generic, AFX_IDP_FILE_GENERIC_WRITE, path);
    return *content;
}

Outcome<int> RunExport(const CommandLineOptions& line, ProfileExport::Format format, PictureSource pictures)
{
    Outcome<ProfileExport::Options> options = ExportOptionsOf(line);
    if (const Failure* failure = std::get_if<Failure>(&options))
        return *failure;
    const Outcome<Airfoil> airfoil = ParametersFor(line);
    if (const Failure* failure = std::get_if<Failure>(&airfoil))
        return *failure;
    std::get<ProfileExport::Options>(options).designNote = std::get<Airfoil>(airfoil).designNote;

    const std::string& path = *line[Option::Export];
    if (!line.operands.empty()) {
        if (auto failure = OutputOverDocument(path, line.operands.front()))
            return *failure;
    }
    const AirfoilParameters& parameters = std::get<Airfoil>(airfoil).parameters;
    const ProfileExport::Options& exportOptions = std::get<ProfileExport::Options>(options);
    Outcome<std::string> content;
    if (ProfileExport::IsPicture(format, exportOptions.pressure)) {
        content = RenderPicture(format, parameters, exportOptions, path, pictures);
    } else {
        auto text = ProfileExport::Render(format, parameters, exportOptions);
        if (const auto* failure = std::get_if<ProfileExport::RenderFailure>(&text))
            content = failure->reason == ProfileExport::RenderFailure::Reason::InsetLeavesNoRib
                          ? InsetFailure(*failure, exportOptions.insetMm)
                          : FileFailure(FileError::Generic, AFX_IDP_FILE_GENERIC_WRITE, path);
        else
            content = std::move(std::get<std::string>(text));
    }
    if (const Failure* failure = std::get_if<Failure>(&content))
        return *failure;
    if (const FileError error = CFile(path.c_str()).ReplaceAll(std::get<std::string>(content));
        error != FileError::None)
        return FileFailure(error, AFX_IDP_FILE_GENERIC_WRITE, path);
    return kDone;
}

// The document's outline as a square picture, for a file manager's preview.
Outcome<int> RunThumbnail(const CommandLineOptions& line, PictureSource source)
{
    int size = 0;
    if (auto failure = ReadInt(line, Option::Thumbnail, size))
        return *failure;
    const Outcome<Airfoil> airfoil = ReadDocument(line.operands[0]);
    if (const Failure* failure = std::get_if<Failure>(&airfoil))
        return *failure;
    const std::string& path = line.operands[1];
    if (auto failure = OutputOverDocument(path, line.operands[0]))
        return *failure;
    const PictureExport::EntryPoints* pictures = source();
    if (pictures == nullptr)
        return Failure{kFileFailure, {}};
    const std::optional<std::string> png = pictures->thumbnail(std::get<Airfoil>(airfoil).parameters, size);
    if (!png)
        return FileFailure(FileError::Generic, AFX_IDP_FILE_GENERIC_WRITE, path);
    if (const FileError error = CFile(path.c_str()).ReplaceAll(*png); error != FileError::None)
        return FileFailure(error, AFX_IDP_FILE_GENERIC_WRITE, path);
    return kDone;
}

// A version of the fixed part: major.minor in the high word, build.revision in the low one.
std::string VersionNumber(std::uint32_t high, std::uint32_t low)
{
    return std::to_string(high >> 16) + "." + std::to_string(high & 0xFFFF) + "." + std::to_string(low >> 16) + "." +
           std::to_string(low & 0xFFFF);
}

// "KORVAN 1.0.0.1" and the copyright line, from the program's version block.
Outcome<int> RunVersion()
{
    const auto info = korvan::resources::ApplicationResources().LoadVersionInfo();
    if (!info)
        return Failure{kFileFailure, info.Error().message};
    const auto& tables = info->stringTables;
    const std::string* name = tables.empty() ? nullptr : tables.front().Find("InternalName");
    const std::string* copyright = tables.empty() ? nullptr : tables.front().Find("LegalCopyright");
    std::string text = (name != nullptr ? *name : std::string("KORVAN")) + " " +
                       VersionNumber(info->fixed.productVersionMS, info->fixed.productVersionLS) + "\n";
    if (copyright != nullptr)
        text += *copyright + "\n";
    return Print(text);
}

// What the command line asks for.
Outcome<int> Run(const std::vector<std::string>& arguments, PictureSource pictures)
{
    const std::variant<CommandLineOptions, std::string> parsed = ParseCommandLineOptions(arguments);
    if (const std::string* misuse = std::get_if<std::string>(&parsed))
        return UsageFailure(*misuse);
    const CommandLineOptions& line = std::get<CommandLineOptions>(parsed);
    if (line[Option::Help])
        return Print(HelpText());
    if (line[Option::Version])
        return RunVersion();
    if (const std::optional<std::string> misuse = MisuseOf(line))
        return UsageFailure(*misuse);
    if (line[Option::Thumbnail])
        return RunThumbnail(line, pictures);
    if (line[Option::Info])
        return RunInfo(line);
    return RunExport(line, *ProfileExport::FormatOf(*line[Option::Export]), pictures);
}

} // namespace

std::optional<int> RunCommandLineTool(const std::vector<std::string>& arguments, PictureSource pictures)
{
    if (std::none_of(arguments.begin(), arguments.end(), [](const std::string& a) { return a.starts_with("--"); }))
        return std::nullopt;
    const Outcome<int> outcome = Run(arguments, pictures);
    if (const Failure* failure = std::get_if<Failure>(&outcome)) {
        if (!failure->message.empty())
            std::fprintf(stderr, "korvan: %s\n", failure->message.c_str());
        return failure->status;
    }
    return std::get<int>(outcome);
}
