/*
 * Turns the texts of --spar into notches for a rib template. ReadSpars takes the texts in turn and
 * hands each to ReadSpar, which cuts it at its colons and its x, reads the numbers through
 * NumberBetween and looks the side up by name. The first text that fails ends the reading, so the
 * caller gets either every spar or one failure.
 */
#include "cli/SparOption.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "cli/OptionValues.h"
#include "text/NumberText.h"

namespace korvan::cli {
namespace {

using korvan::exports::NotchSide;
using korvan::exports::SparNotch;

// More spars and stringers than a rib carries.
constexpr int kMaxSpars = 20;
// Percent of the chord; WingOf divides by 100 to get a fraction.
constexpr double kMinPercent = 0.0;
constexpr double kMaxPercent = 100.0;
// From a stringer of a tenth of a millimetre's sheet to a main spar of a
// large model.
constexpr double kMinSizeMm = 0.1;
constexpr double kMaxSizeMm = 50.0;

struct Side {
    std::string_view name;
    NotchSide side;
};
constexpr std::array kSides{Side{"top", NotchSide::Top}, Side{"bottom", NotchSide::Bottom},
                            Side{"both", NotchSide::Both}};

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// ValueFailure puts a colon straight after the option's name; here the quoted text comes between,
// so message brings its own punctuation.
ToolFailure SparFailure(const std::string& given, const std::string& message)
{
    return ToolFailure{kUsageFailure, std::string(OptionName(Option::Spar)) + " " + Quoted(given) + message};
}

ToolResult<SparNotch> ReadSpar(const std::string& given)
{
    const ToolFailure form =
        SparFailure(given, ": Please enter POS:WxD or POS:WxD:SIDE, such as 25:6x3 or 25:6x3:top.");
    const std::size_t colon = given.find(':');
    if (colon == std::string::npos)
        return form;
    const std::size_t second = given.find(':', colon + 1);
    // In 25:6x3:top the colons are at 2 and 6, so the size is the 6 - 2 - 1 = 3 characters 6x3.
    // Without a second colon it is all that follows the first.
    const std::string size =
        given.substr(colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1);
    const std::size_t times = size.find('x');
    // A second x, as in 6x3x2, is a wrong form, not a wrong depth.
    if (times == std::string::npos || size.find('x', times + 1) != std::string::npos)
        return form;

    SparNotch spar;
    struct Part {
        const char* name;
        std::string text;
        double min;
        double max;
        double* value;
    };
    // Each part points at the field of spar it fills, so spar must outlive the array. Their order
    // decides which of several wrong numbers is told.
    const std::array parts{Part{"position", given.substr(0, colon), kMinPercent, kMaxPercent, &spar.percent},
                           Part{"width", size.substr(0, times), kMinSizeMm, kMaxSizeMm, &spar.widthMm},
                           Part{"depth", size.substr(times + 1), kMinSizeMm, kMaxSizeMm, &spar.depthMm}};
    for (const Part& part : parts) {
        const auto value = NumberBetween(part.text, part.min, part.max);
        if (!value)
            return SparFailure(given, ", " + std::string(part.name) + " " + Quoted(part.text) + ": " + value.Error());
        *part.value = *value;
    }
    // Without a second colon the side stays as SparNotch sets it. A colon with nothing after it
    // gives an empty side, which matches no name and is refused.
    if (second != std::string::npos) {
        const std::string side = given.substr(second + 1);
        const auto found = std::find_if(kSides.begin(), kSides.end(), [&](const Side& s) { return s.name == side; });
        if (found == kSides.end())
            return SparFailure(given, ", side " + Quoted(side) + ": Please enter top, bottom or both.");
        spar.side = found->side;
    }
    return spar;
}

} // namespace

ToolResult<std::vector<exports::SparNotch>> ReadSpars(const CommandLineOptions& line)
{
    const std::vector<std::string>& given = line.Every(Option::Spar);
    if (given.size() > static_cast<std::size_t>(kMaxSpars)) {
        return ValueFailure(Option::Spar, "Please enter at most " + korvan::text::FormatInteger(kMaxSpars) + " spars.");
    }
    std::vector<exports::SparNotch> spars;
    for (const std::string& text : given) {
        ToolResult<SparNotch> spar = ReadSpar(text);
        if (!spar)
            return spar.Error();
        // The order must stay that of the command line: SparOutsideARib finds a spar's text by its
        // index.
        spars.push_back(*spar);
    }
    return spars;
}

} // namespace korvan::cli
