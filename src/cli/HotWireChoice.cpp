#include "cli/HotWireChoice.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cli/OptionValues.h"
#include "export/RibTemplate.h"
#include "resources/FormattedString.h"
#include "text/NumberText.h"

namespace korvan::cli {
namespace {

constexpr double kDefaultFeedMmPerMin = 200.0;

std::string RangeMessage(double min, double max)
{
    return resources::AfxFormatString2(AFX_IDP_PARSE_REAL_RANGE, text::FormatDouble(min), text::FormatDouble(max));
}

// The machine's program would cut another wing than the one asked for, so
// there is no default for the machine's size.
ToolFailure Needed(Option option, std::string_view valueName)
{
    return UsageFailure(".ngc needs " + std::string(OptionName(option)) + " " + std::string(valueName));
}

ToolResult<exports::WireAxes> AxesOf(const CommandLineOptions& line)
{
    if (!line[Option::Axes])
        return exports::WireAxes::Xyuv;
    std::string names = *line[Option::Axes];
    std::transform(names.begin(), names.end(), names.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (names == "xyuv")
        return exports::WireAxes::Xyuv;
    if (names == "xyza")
        return exports::WireAxes::Xyza;
    return ValueFailure(Option::Axes, "Please enter xyuv or xyza.");
}

// "Please enter a number between 600 and 5000: the core is 600 mm long."
std::string Because(std::string message, const std::string& why)
{
    if (!message.empty() && message.back() == '.')
        message.pop_back();
    return message + ": " + why + ".";
}

// One number of the towers' list, checked against min and max; why is what
// sets that range, when it is more than the option's row.
ToolResult<double> TowersItem(const std::string& text, bool listed, int item, double min, double max,
                              const std::string& why)
{
    const std::optional<double> value = text::ParseDouble(text);
    std::string message;
    if (!value)
        message = Message(AFX_IDP_PARSE_REAL);
    else if (!(min <= *value && *value <= max))
        message = why.empty() ? RangeMessage(min, max) : Because(RangeMessage(min, max), why);
    else
        return *value;
    if (!listed)
        return ValueFailure(Option::Towers, message);
    return ToolFailure{kUsageFailure, std::string(OptionName(Option::Towers)) + ", item " + std::to_string(item) +
                                          " '" + text + "': " + message};
}

// The towers far enough apart for the core, and its root's face where the
// core keeps between them.
ToolResult<exports::TowerSetup> TowersOf(const std::string& text, double coreLengthMm)
{
    const std::size_t comma = text.find(',');
    const bool listed = comma != std::string::npos;
    const OptionRow& row = RowOf(Option::Towers);
    const std::string core = "the core is " + exports::MillimetreText(coreLengthMm) + " mm long";
    const double least = std::max(row.min, coreLengthMm);
    const ToolResult<double> spacing =
        TowersItem(text.substr(0, comma), listed, 1, least, row.max, least > row.min ? core : "");
    if (!spacing)
        return spacing.Error();
    const double room = *spacing - coreLengthMm;
    exports::TowerSetup towers{*spacing, room / 2.0};
    if (!listed)
        return towers;
    const ToolResult<double> rootFace =
        TowersItem(text.substr(comma + 1), true, 2, 0.0, room,
                   core + " between towers " + exports::MillimetreText(*spacing) + " mm apart");
    if (!rootFace)
        return rootFace.Error();
    towers.rootFaceMm = *rootFace;
    return towers;
}

} // namespace

ToolResult<exports::HotWireOptions> HotWireOf(const CommandLineOptions& line, const std::vector<double>& chordsMm)
{
    if (chordsMm.size() > 2)
        return ValueFailure(Option::Chord, "a core has a root and a tip: please enter one or two chords.");
    exports::HotWireOptions choice;
    // The core runs from the wing's root to its tip.
    const ToolResult<std::optional<double>> length = ReadNumber(line, Option::Span);
    if (!length)
        return length.Error();
    if (!*length)
        return Needed(Option::Span, RowOf(Option::Span).valueName);
    if (!line[Option::Towers])
        return Needed(Option::Towers, RowOf(Option::Towers).valueName);
    const ToolResult<exports::TowerSetup> towers = TowersOf(*line[Option::Towers], **length);
    if (!towers)
        return towers.Error();
    choice.towers = *towers;
    const ToolResult<double> kerf = ReadDouble(line, Option::Kerf, 0.0);
    if (!kerf)
        return kerf.Error();
    choice.kerfMm = *kerf;
    const ToolResult<double> feed = ReadDouble(line, Option::Feed, kDefaultFeedMmPerMin);
    if (!feed)
        return feed.Error();
    choice.feedMmPerMin = *feed;
    const ToolResult<exports::WireAxes> axes = AxesOf(line);
    if (!axes)
        return axes.Error();
    choice.axes = *axes;
    return choice;
}

} // namespace korvan::cli
