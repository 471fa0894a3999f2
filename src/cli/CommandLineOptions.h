#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The long options of the command-line tool, in the GNU form: "--name VALUE" or
// "--name=VALUE", anywhere among the operands, and "--" ending the options.
enum class Option {
    Export,
    Info,
    Help,
    Version,
    Thickness,
    Camber,
    Angle,
    Chord,
    Dpi,
    LineWidth,
    Inset,
    Pressure,
    TargetThickness,
    TargetCamber,
    Thumbnail,
};
inline constexpr std::size_t kOptionCount = 15;

// "--export", "--thickness", ...
std::string_view OptionName(Option option);

struct CommandLineOptions {
    // The text of each option given, the last one when given twice; empty for
    // an option that takes no value.
    std::array<std::optional<std::string>, kOptionCount> values;
    std::vector<std::string> operands;

    const std::optional<std::string>& operator[](Option option) const
    {
        return values[static_cast<std::size_t>(option)];
    }
};

// The options and operands of arguments, or what is wrong with their form.
// --help and --version end the parsing: what follows them does not matter.
std::variant<CommandLineOptions, std::string> ParseCommandLineOptions(const std::vector<std::string>& arguments);

// What is wrong with the options' combination: no action or two, a thumbnail
// without its input and output or with anything else, an option the
// action or the export's format does not take, parameters next to a document,
// more than one document, an export format that the file's name does not tell.
std::optional<std::string> MisuseOf(const CommandLineOptions& line);
