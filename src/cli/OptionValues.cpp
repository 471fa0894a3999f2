/*
 * Turns the text of numeric options into numbers within the limits of their rows, or into a
 * failure naming the option. NumberBetween does the check for real numbers and knows no option;
 * its callers add that to the message. An option not given is no failure: depending on the reader
 * it yields an empty optional, the fallback or an empty list.
 */
#include "OptionValues.h"

#include <algorithm>
#include <string>

#include "resources/FormattedString.h"
#include "text/NumberText.h"

namespace korvan::cli {

using namespace korvan::resources;

korvan::core::Result<double, std::string> NumberBetween(const std::string& text, double min, double max)
{
    const std::optional<double> parsed = korvan::text::ParseDouble(text);
    if (!parsed)
        return Message(AFX_IDP_PARSE_REAL);
    // Both limits are allowed. Written as a negated "inside" test so that NaN, for which both
    // comparisons are false, is refused too.
    if (!(min <= *parsed && *parsed <= max)) {
        return AfxFormatString2(AFX_IDP_PARSE_REAL_RANGE, korvan::text::FormatDouble(min),
                                korvan::text::FormatDouble(max));
    }
    return *parsed;
}

ToolResult<std::optional<double>> ReadNumber(const CommandLineOptions& line, Option option)
{
    if (!line[option])
        return std::optional<double>();
    const auto value = NumberBetween(*line[option], RowOf(option).min, RowOf(option).max);
    if (!value)
        return ValueFailure(option, value.Error());
    return std::optional<double>(*value);
}

ToolResult<double> ReadNumberText(Option option, const std::string& text)
{
    const auto value = NumberBetween(text, RowOf(option).min, RowOf(option).max);
    if (!value)
        return ValueFailure(option, value.Error());
    return *value;
}

// The fallback is returned as it is, without a check against the row's limits.
ToolResult<double> ReadDouble(const CommandLineOptions& line, Option option, double fallback)
{
    ToolResult<std::optional<double>> number = ReadNumber(line, option);
    if (!number)
        return number.Error();
    return number->value_or(fallback);
}

ToolResult<std::vector<double>> ReadDoubles(const CommandLineOptions& line, Option option, int maxItems,
                                            std::string_view itemsName)
{
    std::vector<double> values;
    if (!line[option])
        return values;
    const std::string& text = *line[option];
    std::size_t start = 0;
    for (int item = 1;; ++item) {
        // Tested before the item is parsed, so one item too many is reported as such whatever its
        // text.
        if (item > maxItems) {
            return ValueFailure(option, "Please enter at most " + korvan::text::FormatInteger(maxItems) + " " +
                                            std::string(itemsName) + ".");
        }
        // Without a further comma find gives npos, which min turns into the end of the text; that
        // marks the last item.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        const auto value = NumberBetween(part, RowOf(option).min, RowOf(option).max);
        if (!value) {
            // A lone value is reported like any single option; in a list such as "200,x" the
            // message names item 2 and its text.
            if (comma == text.size() && item == 1)
                return ValueFailure(option, value.Error());
            return ToolFailure{kUsageFailure, std::string(OptionName(option)) + ", item " + std::to_string(item) +
                                                  " '" + part + "': " + value.Error()};
        }
        values.push_back(*value);
        if (comma == text.size())
            return values;
        // After a comma at the very end, start equals the size, and the empty rest is checked as
        // one more item.
        start = comma + 1;
    }
}

ToolResult<int> ReadInt(const CommandLineOptions& line, Option option, int fallback)
{
    if (!line[option])
        return fallback;
    // The casts drop any fraction, so a row read here needs whole limits.
    const auto min = static_cast<int>(RowOf(option).min);
    const auto max = static_cast<int>(RowOf(option).max);
    const std::optional<int> parsed = korvan::text::ParseInt(*line[option]);
    if (!parsed)
        return ValueFailure(option, Message(AFX_IDP_PARSE_INT));
    if (*parsed < min || *parsed > max) {
        return ValueFailure(option, AfxFormatString2(AFX_IDP_PARSE_INT_RANGE, korvan::text::FormatInteger(min),
                                                     korvan::text::FormatInteger(max)));
    }
    return *parsed;
}

} // namespace korvan::cli
