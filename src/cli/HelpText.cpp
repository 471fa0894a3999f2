#include "HelpText.h"

#include <string_view>

#include "text/NumberText.h"

namespace korvan::cli {

namespace {

constexpr std::string_view kUsage =
    R"(Usage: korvan [DOCUMENT]
  or:  korvan --export FILE [--thickness T] [--camber C] [--chord MM[,MM...]]
                            [--line-width MM] [--inset MM] [--dpi N]
  or:  korvan --export FILE [--chord MM[,MM...]] [--line-width MM] [--inset MM]
                            [--dpi N] DOCUMENT
  or:  korvan --export FILE.csv [--thickness T] [--camber C] [--angle A]
  or:  korvan --export FILE.ngc --core-length MM --towers MM[,ROOT]
                            [--chord ROOT[,TIP]] [--kerf MM] [--feed MM/MIN]
                            [--axes NAMES] [--thickness T] [--camber C]
  or:  korvan --export FILE --pressure [--thickness T] [--camber C] [--angle A]
  or:  korvan --info [--thickness T] [--camber C] [--angle A]
  or:  korvan --info DOCUMENT
  or:  korvan --thumbnail SIZE DOCUMENT PICTURE
Draw Joukowski airfoils. Without options, open DOCUMENT, or a new one, in a
window. --export and --info need no window and no display.

--thickness and --camber are the construction parameters of the Joukowski
transformation, not what the profile measures: the default, --thickness 10
--camber 0, measures 9.27 % thick with 0.00 % camber, and --thickness 12
--camber 4 measures 10.98 % thick with 1.80 % camber. To ask for measured
values, give --target-thickness and --target-camber instead; --info prints
what a profile measures.

)";

constexpr std::string_view kMeasures =
    R"(
The trailing edge is the cusp where the outline starts and ends. The leading
edge is the point of the outline farthest from it, and the chord is the
distance between the two, in model units (a flat plate has 4a = 1). --info
measures in fractions of the chord, x along the chord from the leading edge:
the thickness is the largest distance between the upper and the lower surface
at the same x, the camber the largest height of their mean line. The lift
coefficient is that of inviscid flow with the Kutta condition,
CL = 8 pi R sin(alpha + beta) / chord, with sin beta = y0 / R, for the circle
of radius R about (x0, y0) that the transform maps onto the outline. The
pressure coefficient of that flow is 1 - V^2, where V is the circle's speed
2 |sin(theta - alpha) + sin(alpha + beta)| divided by |1 - a^2 / z^2|.

A value may also follow its option after '='. The exit status is 0 on success,
1 when a file cannot be read or written, and 2 for a wrong option or value.

Examples:
  korvan --export wing.dat --thickness 12 --camber 4
      Selig coordinates for analysis programs
  korvan --export rib.pdf --chord 200 wing.kvn
      a printable template of a saved drawing, 200 mm chord
  korvan --info --thickness 12 --camber 4 --angle 3
      the measured geometry and the lift coefficient
  korvan --export cp.csv --thickness 12 --camber 4 --angle 3
      the exact inviscid pressure along the profile
  korvan --export cp.svg --pressure --thickness 12 --camber 4 --angle 3
      a plot of that pressure
  korvan --info --target-thickness 12 --target-camber 3
      the values that measure 12 % thick with 3 % camber
  korvan --export core.ngc --chord 220,150 --core-length 600 --towers 900
      G-code for a four-axis hot-wire foam cutter
)";

// Where an option's help starts: after two blanks and its name and value,
// or on a line of its own below them when they are that wide.
constexpr std::size_t kHelpColumn = 19;

std::string RangeText(const OptionRow& row)
{
    return korvan::text::FormatDouble(row.min) + " to " + korvan::text::FormatDouble(row.max);
}

std::string Paragraph(const OptionRow& row)
{
    std::string text = "  " + std::string(row.name);
    if (!row.valueName.empty())
        text += " " + std::string(row.valueName);
    text +=
        text.size() < kHelpColumn ? std::string(kHelpColumn - text.size(), ' ') : "\n" + std::string(kHelpColumn, ' ');
    std::string help(row.help);
    if (const std::size_t at = help.find("{range}"); at != std::string::npos)
        help.replace(at, std::string_view("{range}").size(), RangeText(row));
    for (std::size_t start = 0;;) {
        const std::size_t end = help.find('\n', start);
        text += help.substr(start, end - start) + "\n";
        if (end == std::string::npos)
            return text;
        text += std::string(kHelpColumn, ' ');
        start = end + 1;
    }
}

} // namespace

std::string HelpText(std::span<const OptionRow> rows)
{
    std::string text(kUsage);
    for (const OptionRow& row : rows)
        text += Paragraph(row);
    return text + std::string(kMeasures);
}

} // namespace korvan::cli
