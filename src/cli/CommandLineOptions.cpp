/*
 * Turns the arguments into option texts and operands, and judges whether their combination makes
 * sense. ParseCommandLineOptions looks at form alone, using the kOptions table, and returns either
 * the parsed line or a message. MisuseOf then expects a parsed line without --help or --version
 * and returns the first conflict it finds. Whether a value is a number or in range is not checked
 * here.
 */
#include "CommandLineOptions.h"

#include <algorithm>

#include "export/ProfileExport.h"

namespace {

struct OptionSpelling {
    std::string_view name;
    Option option;
    bool takesValue;
};

// OptionName indexes this table by the value of Option, so a new option needs its entry at the
// same place as in the enumeration.
constexpr std::array<OptionSpelling, kOptionCount> kOptions{{
    {"--export", Option::Export, true},
    {"--info", Option::Info, false},
    {"--help", Option::Help, false},
    {"--version", Option::Version, false},
    {"--thickness", Option::Thickness, true},
    {"--camber", Option::Camber, true},
    {"--angle", Option::Angle, true},
    {"--chord", Option::Chord, true},
    {"--dpi", Option::Dpi, true},
    {"--line-width", Option::LineWidth, true},
    {"--inset", Option::Inset, true},
    {"--pressure", Option::Pressure, false},
    {"--target-thickness", Option::TargetThickness, true},
    {"--target-camber", Option::TargetCamber, true},
    {"--thumbnail", Option::Thumbnail, true},
}};

static_assert(
    [] {
        // Also catches a forgotten entry: with 14 entries, the element at index 14 would be
        // zero-initialized to Option::Export, which is 0 and not 14.
        for (std::size_t i = 0; i < kOptions.size(); ++i) {
            if (static_cast<std::size_t>(kOptions[i].option) != i)
                return false;
        }
        return true;
    }(),
    "kOptions lists the options in the order of Option");

constexpr std::array kParameterOptions{Option::Thickness, Option::Camber, Option::Angle, Option::TargetThickness,
                                       Option::TargetCamber};
// Refused beside --info; which export formats accept them is for MisuseOfExport to say.
constexpr std::array kExportOnlyOptions{Option::Chord, Option::Dpi, Option::LineWidth, Option::Inset, Option::Pressure};
// A target takes its nominal parameter's place.
constexpr std::array<std::array<Option, 2>, 2> kTargetsAndTheirParameters{{
    {Option::TargetThickness, Option::Thickness},
    {Option::TargetCamber, Option::Camber},
}};

const OptionSpelling* FindOption(std::string_view name)
{
    // The whole name must match, so abbreviations such as "--thick" are not recognized.
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [name](const OptionSpelling& spelling) { return spelling.name == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

// "-" alone names a file, as it does for most tools.
bool IsOption(const std::string& argument)
{
    return argument.size() > 1 && argument.front() == '-';
}

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// Requires --export to be present. The first conflict found is the one reported, so the order of
// the checks decides the message.
std::optional<std::string> MisuseOfExport(const CommandLineOptions& line)
{
    using ProfileExport::Format;
    const std::string& file = *line[Option::Export];
    const std::optional<Format> format = ProfileExport::FormatOf(file);
    if (!format)
        return "cannot tell the format of " + Quoted(file) + ": name it .dat, .csv, .svg, .png, .pdf or .dxf";
    const bool paper = *format == Format::Svg || *format == Format::Pdf;
    const bool picture = paper || *format == Format::Png;
    if (line[Option::Pressure] && !picture)
        return "--pressure applies to .svg, .png and .pdf only";
    // For example, "--export wing.svg --angle 5" is refused here, and passes once --pressure is
    // added.
    if (line[Option::Angle] && *format != Format::Csv && !line[Option::Pressure])
        return "--angle applies to --info, .csv and --pressure only";
    // A pressure plot takes none of the template's measures, even in .svg and .pdf, which accept
    // them for an outline. --dpi is left to the check below.
    if (line[Option::Pressure]) {
        for (Option option : {Option::Chord, Option::LineWidth, Option::Inset}) {
            if (line[option])
                return std::string(OptionName(option)) + " cannot be combined with --pressure";
        }
    }
    if (line[Option::Chord] && !paper && *format != Format::Dxf)
        return "--chord applies to .svg, .pdf and .dxf only";
    for (Option option : {Option::LineWidth, Option::Inset}) {
        if (line[option] && !paper)
            return std::string(OptionName(option)) + " applies to .svg and .pdf only";
    }
    if (line[Option::Dpi] && *format != ProfileExport::Format::Png)
        return "--dpi applies to .png only";
    return std::nullopt;
}

} // namespace

std::string_view OptionName(Option option)
{
    return kOptions[static_cast<std::size_t>(option)].name;
}

// A single pass in which an option may consume the argument after it. The first error of form ends
// the parsing with its message.
std::variant<CommandLineOptions, std::string> ParseCommandLineOptions(const std::vector<std::string>& arguments)
{
    CommandLineOptions line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            line.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Without '=', equals is npos and substr yields the whole argument, so both forms share
        // the lookup.
        const std::size_t equals = argument.find('=');
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const OptionSpelling* spelling = FindOption(name);
        if (spelling == nullptr)
            return "unrecognized option " + Quoted(argument);
        std::string value;
        if (equals != std::string::npos) {
            if (!spelling->takesValue)
                return "option " + Quoted(name) + " doesn't allow an argument";
            // Only the first '=' separates, so the value may contain others, and it may be empty.
            value = argument.substr(equals + 1);
        } else if (spelling->takesValue) {
            if (i + 1 == arguments.size())
                return "option " + Quoted(name) + " requires an argument";
            // The next argument is taken whatever it looks like, so "--angle -5" gives the value
            // "-5". Advancing i keeps it from being read again as an option.
            value = arguments[++i];
        }
        // Flags are stored too, as an empty text: presence is told by has_value, not by the text.
        line.values[static_cast<std::size_t>(spelling->option)] = value;
        if (spelling->option == Option::Help || spelling->option == Option::Version)
            break;
    }
    return line;
}

// A file manager's request: the size, the document and the picture, nothing else.
std::optional<std::string> MisuseOfThumbnail(const CommandLineOptions& line)
{
    // Walks all options, so one added later is refused here without further work.
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        const auto option = static_cast<Option>(i);
        if (option != Option::Thumbnail && line[option])
            return std::string(OptionName(option)) + " cannot be combined with --thumbnail";
    }
    if (line.operands.size() < 2)
        return "--thumbnail needs the document and the picture to write";
    if (line.operands.size() > 2)
        return "extra operand " + Quoted(line.operands[2]);
    return std::nullopt;
}

// Thumbnails are judged apart because they take two operands, while the other actions take at most
// one.
std::optional<std::string> MisuseOf(const CommandLineOptions& line)
{
    if (line[Option::Thumbnail])
        return MisuseOfThumbnail(line);
    const bool exporting = line[Option::Export].has_value();
    const bool informing = line[Option::Info].has_value();
    if (exporting && informing)
        return "--export and --info cannot be combined";
    if (!exporting && !informing)
        return "missing --export FILE or --info";
    if (line.operands.size() > 1)
        return "extra operand " + Quoted(line.operands[1]);
    // Giving both would leave it open which one decides the profile, so the pair is refused.
    for (const auto& [target, parameter] : kTargetsAndTheirParameters) {
        if (line[target] && line[parameter])
            return std::string(OptionName(target)) + " cannot be combined with " + std::string(OptionName(parameter));
    }
    // A document brings its own parameters, so none may be given beside it, targets included.
    if (!line.operands.empty()) {
        for (Option option : kParameterOptions) {
            if (line[option])
                return std::string(OptionName(option)) + " cannot be combined with a document";
        }
    }
    if (exporting)
        return MisuseOfExport(line);
    for (Option option : kExportOnlyOptions) {
        if (line[option])
            return std::string(OptionName(option)) + " applies to --export only";
    }
    return std::nullopt;
}
