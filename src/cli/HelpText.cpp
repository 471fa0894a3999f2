/*
 * Builds the whole help as one string: usage lines, a fixed description, one paragraph for each
 * option row, then fixed closing text. Usage puts the action rows in order and passes each form to
 * UsageLine, which cuts it with Words and wraps it at kLineWidth. Paragraph lays out an option at
 * kHelpColumn but does not wrap: its line breaks come from the row's help, as those of the two
 * fixed texts are their own. Nothing is kept between calls, and the tables are only read.
 */
#include "HelpText.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "text/NumberText.h"

namespace korvan::cli {

namespace {

// Without an action the program opens its windows.
constexpr std::string_view kWindowsUsage = "Usage: korvan [DOCUMENT]\n";
// As wide as "Usage: korvan ", 14 columns, so that the forms line up under the first usage line.
constexpr std::string_view kFormStart = "  or:  korvan ";
// The widest a line of --help runs, as a terminal of 80 columns shows it.
constexpr std::size_t kLineWidth = 79;

// Printed exactly as broken here, so a changed sentence has to be fitted to kLineWidth by hand.
// The empty line at its end sets it off from the first option.
constexpr std::string_view kDescription =
    R"(Draw Joukowski airfoils. Without options, open DOCUMENT, or a new one, in a
window. --export and --info need no window and no display.

--thickness and --camber are the construction parameters of the Joukowski
transformation, not what the profile measures: the default, --thickness 10
--camber 0, measures 9.27 % thick with 0.00 % camber, and --thickness 12
--camber 4 measures 10.98 % thick with 1.80 % camber. To ask for measured
values, give --target-thickness and --target-camber instead; --info prints
what a profile measures.

)";

// Starts with a line break right after the parenthesis, which leaves an empty line below the last
// option's paragraph.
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
With --te-thickness the chord still ends at the cusp, now the middle of the
opened trailing edge, and the thickness is measured on the opened outline.
The lift of the opened profile is that of inviscid flow leaving the blunt
edge as a wake as thick as the edge, at the edge's speed along the bisector
of its two surfaces, as XFOIL has it: the exact lift of the sharp profile,
which is printed beside it, plus the change a panel method (linear vorticity
on the outline's 361 points, a source and a vortex across the edge) finds
between the two outlines, so that the panels' own error cancels.

A value may also follow its option after '='. The exit status is 0 on success,
1 when a file cannot be read or written, and 2 for a wrong option or value.

Examples:
  korvan --export wing.dat --thickness 12 --camber 4
      Selig coordinates for analysis programs
  korvan --export rib.pdf --chord 200 wing.kvn
      a printable template of a saved drawing, 200 mm chord
  korvan --export ribs.dxf --chord 220,185,150 --inset 1.5 --spar 25:6x3
      sheeted ribs with a spar's notches, for a laser cutter
  korvan --info --thickness 12 --camber 4 --angle 3
      the measured geometry and the lift coefficient
  korvan --export cp.csv --thickness 12 --camber 4 --angle 3
      the exact inviscid pressure along the profile
  korvan --export cp.svg --pressure --thickness 12 --camber 4 --angle 3
      a plot of that pressure
  korvan --info --target-thickness 12 --target-camber 3
      the values that measure 12 % thick with 3 % camber
  korvan --export rib.dxf --chord 200 --te-thickness 0.8
      a rib for a cutter, its trailing edge 0.8 mm thick
  korvan --export rib.pdf --chord 600 --paper a4 --tile
      a 600 mm rib on three A4 pages to trim and lay on each other
  korvan --export wing.pdf --span 600 --ribs 9 --chord 220,150 --washout 2
      a tapered half wing's ribs on the building board, and its plan
  korvan --info --span 600 --ribs 9 --chord 220,150 --washout 2 --spar 25:6x3
      the same wing's ribs: station, chord, twist, section and spar
  korvan --export core.ngc --chord 220,150 --span 600 --towers 900
      G-code for a four-axis hot-wire foam cutter
  korvan --export core.ngc --span 600 --towers 900 --inset 1.5 --te-thickness 1
      a core cut undersize for 1.5 mm sheeting, its trailing edge 1 mm thick
)";

// Where an option's help starts: after two blanks and its name and value,
// or on a line of its own below them when they are that wide.
constexpr std::size_t kHelpColumn = 19;

// Takes the limits from the row's own min and max, the fields the option readers check values
// against, so a changed limit shows in the help without rewording it.
std::string RangeText(const OptionRow& row)
{
    return korvan::text::FormatDouble(row.min) + " to " + korvan::text::FormatDouble(row.max);
}

// Joins the name, its value and the help, and ends with a line break, so that paragraphs can be
// appended to each other directly. A row without a value name gets no blank after its name.
std::string Paragraph(const OptionRow& row)
{
    std::string text = "  " + std::string(row.name);
    if (!row.valueName.empty())
        text += " " + std::string(row.valueName);
    // "  --info" has 8 characters and gets 11 blanks to reach column 19. A head of 18 still keeps
    // one blank before the help; from 19 on, the help moves to the next line.
    text +=
        text.size() < kHelpColumn ? std::string(kHelpColumn - text.size(), ' ') : "\n" + std::string(kHelpColumn, ' ');
    std::string help(row.help);
    // Filled in before the help is split into lines; only the first {range} is replaced.
    if (const std::size_t at = help.find("{range}"); at != std::string::npos)
        help.replace(at, std::string_view("{range}").size(), RangeText(row));
    // Indents each further line of the help to the same column. On the last line end is npos, and
    // substr cuts the oversized count to what is left. A help text ending in a line break would
    // add a line of blanks alone.
    for (std::size_t start = 0;;) {
        const std::size_t end = help.find('\n', start);
        text += help.substr(start, end - start) + "\n";
        if (end == std::string::npos)
            return text;
        text += std::string(kHelpColumn, ' ');
        start = end + 1;
    }
}

// The words of form, a bracketed optional group counting as one word.
std::vector<std::string_view> Words(std::string_view form)
{
    // Views into form, so they are valid only as long as the text behind it. "--export FILE
    // [--chord MM]" gives three words, the last with its blank inside.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    int depth = 0;
    // Runs one step past the end to store the last word; the size test comes first, so form[i] is
    // not read there.
    for (std::size_t i = 0; i <= form.size(); ++i) {
        if (i == form.size() || (form[i] == ' ' && depth == 0)) {
            // Skips the empty word that leading or doubled blanks would give.
            if (i > start)
                words.push_back(form.substr(start, i - start));
            start = i + 1;
        } else if (form[i] == '[') {
            ++depth;
        } else if (form[i] == ']') {
            // Kept from going below 0: after a stray ']' the depth would otherwise miss 0 at the
            // next blanks, and they would no longer part words.
            depth = std::max(depth - 1, 0);
        }
    }
    return words;
}

// A usage line for form, continued under its first option, after the action
// and its value if it takes one, where it would run past the line's width.
std::string UsageLine(std::string_view form)
{
    const std::vector<std::string_view> words = Words(form);
    // A bracket in second place means that the action takes no value: the options start at word 1
    // in "--info [--angle DEG]", but at word 2 in "--export FILE [--chord MM]".
    const std::size_t firstOption = words.size() > 1 && words[1].starts_with('[') ? 1 : 2;
    std::string text(kFormStart);
    std::size_t column = text.size();
    std::size_t indent = column;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The column where the first option will stand, after its blank. For "--export FILE" that
        // is 14 + 8 + 1 + 4 + 1 = 28, and continued lines start with 28 blanks.
        if (i == firstOption)
            indent = column + 1;
        // The 1 is the blank before the word, and a line of exactly 79 columns still fits. The
        // first option is never moved down, since the indent is taken from its place. A word too
        // wide for a whole line is not broken.
        if (i > firstOption && column + 1 + words[i].size() > kLineWidth) {
            text += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (i > 0) {
            text += ' ';
            ++column;
        }
        text += words[i];
        column += words[i].size();
    }
    return text + "\n";
}

// How the tool is called: for its windows, then each action's forms in the
// order of the actions' options in --help.
std::string Usage(std::span<const ActionRow> actions)
{
    // Sorts pointers, as the rows are const and the table must keep its own order.
    std::vector<const ActionRow*> ordered;
    for (const ActionRow& action : actions)
        ordered.push_back(&action);
    // Stable, so that rows sharing an option stay in table order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ActionRow* a, const ActionRow* b) { return a->option < b->option; });
    std::string text(kWindowsUsage);
    for (const ActionRow* action : ordered) {
        for (std::string_view form : action->forms)
            text += UsageLine(form);
    }
    return text;
}

} // namespace

std::string HelpText(std::span<const OptionRow> rows, std::span<const ActionRow> actions)
{
    std::string text = Usage(actions) + std::string(kDescription);
    for (const OptionRow& row : rows)
        text += Paragraph(row);
    return text + std::string(kMeasures);
}

} // namespace korvan::cli
