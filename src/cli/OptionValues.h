#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLineOptions.h"
#include "cli/ToolFailure.h"

namespace korvan::cli {

// The values of a command line's options, read as the parameters dialog reads
// its fields and checked against the range of the option's row, each failure
// in the dialog's words after the option's name.

// text as the parameters dialog reads a number between min and max, or what
// is wrong with it, in the dialog's words.
korvan::core::Result<double, std::string> NumberBetween(const std::string& text, double min, double max);

// The number given to option; nothing when it was not given.
ToolResult<std::optional<double>> ReadNumber(const CommandLineOptions& line, Option option);
// text, a part of option's value, read as ReadNumber reads the whole.
ToolResult<double> ReadNumberText(Option option, const std::string& text);
// The same, fallback when it was not given.
ToolResult<double> ReadDouble(const CommandLineOptions& line, Option option, double fallback);
// A list of at most maxItems numbers (itemsName) separated by commas, each
// read as ReadNumber reads one; none when the option was not given.
ToolResult<std::vector<double>> ReadDoubles(const CommandLineOptions& line, Option option, int maxItems,
                                            std::string_view itemsName);
// A whole number, fallback when the option was not given.
ToolResult<int> ReadInt(const CommandLineOptions& line, Option option, int fallback);

} // namespace korvan::cli
