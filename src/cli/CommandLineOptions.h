#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

namespace korvan::cli {

// The long options of the command-line tool, in the GNU form: "--name VALUE" or
// "--name=VALUE", anywhere among the operands, and "--" ending the options;
// in the order of their rows in the table, which is the order of --help.
enum class Option {
    Export,
    Pressure,
    Info,
    Thickness,
    Camber,
    Angle,
    TargetThickness,
    TargetCamber,
    Chord,
    LineWidth,
    Inset,
    Spar,
    Holes,
    TeThickness,
    Paper,
    Tile,
    Span,
    Ribs,
    Stations,
    Sweep,
    Washout,
    TipThickness,
    TipCamber,
    TipTargetThickness,
    TipTargetCamber,
    Datum,
    Dpi,
    Towers,
    Kerf,
    Feed,
    Axes,
    Thumbnail,
    Help,
    Version,
};
inline constexpr std::size_t kOptionCount = 34;

// What a command line makes of the airfoil: --info, each export format, the
// pressure plots apart from the formats' own content, --thumbnail, and a hot
// wire's program.
enum Use : unsigned {
    kUseInfo = 1u << 0,
    kUseDat = 1u << 1,
    kUseCsv = 1u << 2,
    kUseSvg = 1u << 3,
    kUsePng = 1u << 4,
    kUsePdf = 1u << 5,
    kUseDxf = 1u << 6,
    kUseSvgPlot = 1u << 7,
    kUsePngPlot = 1u << 8,
    kUsePdfPlot = 1u << 9,
    kUseThumbnail = 1u << 10,
    kUseNgc = 1u << 11,
};
inline constexpr unsigned kUsePlots = kUseSvgPlot | kUsePngPlot | kUsePdfPlot;
inline constexpr unsigned kUseExports = kUseDat | kUseCsv | kUseSvg | kUsePng | kUsePdf | kUseDxf | kUsePlots | kUseNgc;

// One option: everything --help, the manual page written from it, and the
// checks of a command line know of it.
struct OptionRow {
    Option option;
    std::string_view name;
    // What --help calls its value; empty for an option that takes none.
    std::string_view valueName;
    // Its lines in --help after the options' column; "{range}" stands for
    // "MIN to MAX" of its range.
    std::string_view help;
    // What a number given to it may be.
    double min = 0.0;
    double max = 0.0;
    // The uses it applies to; one given to any other is a misuse.
    unsigned uses = 0;
    // It says what the airfoil is, as a document does.
    bool describesTheAirfoil = false;
    // The option that it takes the place of, which cannot be given beside it.
    std::optional<Option> replaces = std::nullopt;
    // The option without which it means nothing.
    std::optional<Option> needs = std::nullopt;
    // More uses it applies to, but only beside another option.
    struct Beside {
        Option option;
        unsigned uses = 0;
    };
    std::span<const Beside> alsoBeside = {};
    // What follows it does not matter (--help, --version).
    bool endsTheLine = false;
    // It may be given more than once, each value kept in the order given,
    // rather than the last one taking the place of those before it.
    bool repeats = false;
};

// The tool's options, a row for each Option in its order.
std::span<const OptionRow> OptionRows();

// "--export", "--thickness", ...
std::string_view OptionName(Option option);
// The row of option.
const OptionRow& RowOf(Option option);

struct CommandLineOptions {
    // The text of each row's option given, the last one when given twice;
    // empty for an option that takes no value.
    std::vector<std::optional<std::string>> values;
    // Every text given to each repeating row's option, in order; none for the
    // other rows.
    std::vector<std::vector<std::string>> repeated;
    std::vector<std::string> operands;

    const std::optional<std::string>& operator[](Option option) const
    {
        return values[static_cast<std::size_t>(option)];
    }
    const std::vector<std::string>& Every(Option option) const { return repeated[static_cast<std::size_t>(option)]; }
};

// The options of rows and the operands of arguments, or what is wrong with
// their form.
korvan::core::Result<CommandLineOptions, std::string>
ParseCommandLineOptions(const std::vector<std::string>& arguments, std::span<const OptionRow> rows = OptionRows());

// What is wrong with the options' combination: no action or two, a thumbnail
// without its input and output or with anything else, an option that the
// action or the export's format does not take, one without the option it
// needs, parameters next to a
// document, more than one document, an export format that the file's name
// does not tell.
std::optional<std::string> MisuseOf(const CommandLineOptions& line, std::span<const OptionRow> rows = OptionRows());

} // namespace korvan::cli
