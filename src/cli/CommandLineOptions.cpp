/*
 * Turns the program's arguments into values by option, and says in one sentence what is wrong with
 * a combination of them. One table, kRows, describes the options; the parser, the checks and the
 * name lookups work from such rows, so an option's rules are mostly data. ParseCommandLineOptions
 * comes first and refuses unknown names and missing or unwanted values. MisuseOf then judges the
 * filled line: which options exclude or need each other, and whether each has an effect on what is
 * being made, expressed as bits. Values stay text here; no number is read or held against its
 * range.
 */
#include "CommandLineOptions.h"

#include <algorithm>
#include <array>

#include "export/ProfileExport.h"
#include "profile/AirfoilParameters.h"

namespace korvan::cli {

using namespace korvan::exports;
using namespace korvan::profile;

namespace {

using P = AirfoilParameters;

constexpr unsigned kUseAirfoil = kUseInfo | kUseExports;
constexpr unsigned kUseTemplates = kUseSvg | kUsePdf | kUseDxf;

// The one chord that --info and .dat open the trailing edge at, and the
// chords of the wing that --info lists.
constexpr OptionRow::Beside kChordBesides[] = {{Option::TeThickness, kUseDat | kUseInfo}, {Option::Span, kUseInfo}};
// The spars whose lines across the wing --info lists.
constexpr OptionRow::Beside kSparBesides[] = {{Option::Span, kUseInfo}};

// Row i must describe the option whose value is i, since RowOf and the messages index the table by
// option. An empty valueName makes a switch that takes no argument. uses says what the option has
// an effect on, alsoBeside where it has one only next to another option, replaces which option it
// excludes. The order also decides what is reported: "--export a.csv --dpi 300 --chord 100"
// complains of --chord, whose row comes first. A new option needs its row at its enumerator's
// place, its fields in the struct's order.
constexpr std::array<OptionRow, kOptionCount> kRows{{
    {.option = Option::Export,
     .name = "--export",
     .valueName = "FILE",
     .help = R"(write the profile to FILE, in the format of its extension:
  .dat  Selig coordinates, as airfoil analysis programs
        read them: the airfoil's name, then 361 points
        of the outline, one degree of the generating
        circle apart, from the trailing edge ("1 0")
        over the upper surface to the leading edge and
        back along the lower surface to the trailing
        edge; x shifted and both scaled so that x runs
        from 0 at the leftmost point to 1 at the
        trailing edge, the profile not turned
  .csv  the pressure along the profile: a header line
        "x,y,cp", then the points of the .dat file with
        the exact inviscid pressure coefficient at each,
        at the angle of incidence; a profile without
        thickness has -inf at its sharp leading edge
        unless the angle is 0
  .svg  a template at true size: the outline as 120
        cubic segments through the 361 points before
        truncation, the chord line, the name, the
        nominal and the measured thickness and camber
        and a 50 mm scale bar, each a group with an id
        (outline, cut-line, chord-line, name,
        parameters, scale-bar; rib-N- before each in a
        rib set); the ribs of a set one below the other
  .png  what a 600 x 300 window shows at 96 dpi, at --dpi
  .pdf  the same template, one page per rib: A4 in
        landscape while it fits, then A3, then a page
        of the rib's size; or on --paper, with --tile
  .dxf  for cutters, in millimetres: each outline one
        closed polyline from the cusp (layer PROFILE),
        the chord line (CHORD), the cut line with
        --inset or --spar (CUT), the text (TEXT) below
        the rib in lines no wider than its chord
  .ngc  G-code for a four-axis hot-wire foam cutter (also
        .nc or .gcode, as GRBL's senders name it): the
        wire round the core of a half wing (--span, its
        sweep, washout and tip section), with --towers,
        --kerf, --feed and --axes, the trailing edge
        opened at the root's and the tip's chord with
        --te-thickness and the core cut undersize for its
        sheeting with --inset; a comment line for each of
        the root's and the tip's section, the core and
        the towers, the kerf and the zero, none over 70
        characters; in mm, absolute (G21 G90), zero at the
        root's leading edge, its chord line along x
        towards the trailing edge, y up; the wire rises
        10 mm above the cut, comes down 20 mm behind the
        trailing edge, leads in level with it (the middle
        of an opened edge's face, or the corner where a
        sheeted core's surfaces meet), goes over the upper
        surface first, and leads out and up; no spar
        slots, which are routed in the cut core)",
     .uses = kUseExports},
    {.option = Option::Pressure,
     .name = "--pressure",
     .valueName = "",
     .help = R"(with .svg, .png or .pdf: plot the pressure instead, -Cp
  upwards against x for the upper and the lower surface,
  the profile beneath, the angle of incidence and the
  lift coefficient in the title)",
     .uses = kUsePlots},
    {.option = Option::Info,
     .name = "--info",
     .valueName = "",
     .help = R"(print the chord, the maximum thickness and camber and
  their positions as measured, and the lift coefficient;
  with --span, those of the root's section, then a table
  of the half wing's ribs, root first: a line saying
  what the columns hold, a line of their names, then one
  line per rib, each number right-aligned under its
  name: the rib's number, its station, chord and twist
  (nose down), its section's thickness ratio and camber
  as blended, its leading edge behind the root's in
  plan, and where each --spar's line crosses its chord
  from its leading edge ("spar 25 %", the axis at 25 %
  without --spar); mm to 0.1, degrees and percent to
  0.01)",
     .uses = kUseInfo},
    {.option = Option::Thickness,
     .name = "--thickness",
     .valueName = "T",
     .help = R"(the construction's thickness ratio, percent of the chord,
  {range} (default 10))",
     .min = P::kMinThickness,
     .max = P::kMaxThickness,
     .uses = kUseAirfoil,
     .describesTheAirfoil = true},
    {.option = Option::Camber,
     .name = "--camber",
     .valueName = "C",
     .help = R"(the construction's camber, percent of the chord, {range}
  (default 0))",
     .min = P::kMinCamber,
     .max = P::kMaxCamber,
     .uses = kUseAirfoil,
     .describesTheAirfoil = true},
    {.option = Option::Angle,
     .name = "--angle",
     .valueName = "A",
     .help = R"(angle of incidence, whole degrees, {range} (default 0),
  for --info, .csv and --pressure)",
     .min = P::kMinAngle,
     .max = P::kMaxAngle,
     .uses = kUseInfo | kUseCsv | kUsePlots,
     .describesTheAirfoil = true},
    {.option = Option::TargetThickness,
     .name = "--target-thickness",
     .valueName = "PERCENT",
     .help = R"(instead of --thickness: the thickness ratio whose profile
  measures PERCENT thick, as --info measures it)",
     .max = 100.0,
     .uses = kUseAirfoil,
     .describesTheAirfoil = true,
     .replaces = Option::Thickness},
    {.option = Option::TargetCamber,
     .name = "--target-camber",
     .valueName = "PERCENT",
     .help = R"(instead of --camber: the camber whose profile measures
  PERCENT of camber; given both, the two targets are met
  together; the parameters chosen are named where the
  name of the airfoil is written)",
     .max = 100.0,
     .uses = kUseAirfoil,
     .describesTheAirfoil = true,
     .replaces = Option::Camber},
    // A rib from a small model's to a sailplane's; the page grows to hold it.
    {.option = Option::Chord,
     .name = "--chord",
     .valueName = "MM",
     .help = R"(the chord's length on paper, {range} mm (default: as
  the window draws it, about 100 mm); a list such as
  200,180,160 makes a rib set, one rib per chord, up to
  1000 ribs; with --te-thickness, one chord for .dat and
  --info: the one the trailing edge is meant for; for
  .ngc the root's and the tip's, or one for both; with
  --span, the wing's chords, for --info too)",
     .min = 10.0,
     .max = 1000.0,
     .uses = kUseSvg | kUsePdf | kUseDxf | kUseNgc,
     .alsoBeside = kChordBesides},
    {.option = Option::LineWidth,
     .name = "--line-width",
     .valueName = "MM",
     .help = R"(the outline's pen on paper, .svg and .pdf, {range} mm
  (default 0.3), whatever the chord)",
     .min = 0.05,
     .max = 5.0,
     .uses = kUseSvg | kUsePdf},
    {.option = Option::Inset,
     .name = "--inset",
     .valueName = "MM",
     .help = R"(draw the cut line that far inside the outline, {range} mm,
  for ribs to be covered with sheet of that thickness; the
  outline stays as a thin line, in .dxf on its layer
  PROFILE with the cut line on CUT (default 0, none); for
  .ngc the core is cut that much undersize, so that the
  wing has the profile once it is sheeted with balsa or
  veneer that thick: the wire goes round the outline
  moved inwards by MM, half the kerf outside that, and
  is refused where that leaves no core of one piece at
  the root or the tip)",
     .max = 50.0,
     .uses = kUseSvg | kUsePdf | kUseDxf | kUseNgc},
    // A notch as a builder marks one: centred on the spar's line, as deep as
    // the spar from the surface at that line, so that the spar lies flush.
    {.option = Option::Spar,
     .name = "--spar",
     .valueName = "POS:WxD[:SIDE]",
     .help = R"(a spar at POS percent of the chord from the leading
  edge (0 to 100), W mm wide and D mm deep (each 0.1 to
  50): a rectangular notch in every rib, its sides W
  apart about POS and square to the datum line (the
  page's horizontal, as the rib lies on the board), its
  floor D from the surface at POS, in the top, the
  bottom or both (SIDE, default both); the notches are
  cut into the cut line, which is the outline without
  --inset, since the spar sits under the sheeting, and
  drawn as --inset draws it; give it once for each
  spar, up to 20. With --span each spar runs straight
  from POS % of the root's chord to POS % of the tip's,
  and each rib is notched where it crosses it, refused
  where it passes outside a rib; not for .ngc, since the
  spar's slot is routed in a foam core after it is cut)",
     .uses = kUseSvg | kUsePdf | kUseDxf,
     .alsoBeside = kSparBesides,
     .repeats = true},
    // Half the depth leaves a quarter above and below, the webs a builder
    // leaves in a rib that carries no spar there.
    {.option = Option::Holes,
     .name = "--holes",
     .valueName = "POS[,POS...]",
     .help = R"(round lightening holes at those percents of the chord
  ({range}), each midway between the cut line's surfaces
  there (the outline's, without --inset) and as wide as
  half the depth between them; refused where that leaves
  less than 1 mm of the rib round a hole, as near the
  trailing edge or a notch; up to 20 holes)",
     .min = 0.0,
     .max = 100.0,
     .uses = kUseSvg | kUsePdf | kUseDxf},
    // A rib's edge from the thinnest a knife leaves to a sailplane's; the
    // profile's own thickness bounds it at each chord.
    {.option = Option::TeThickness,
     .name = "--te-thickness",
     .valueName = "MM",
     .help = R"(give the trailing edge that thickness, {range} mm, at
  each rib's chord, so that it can be cut: as XFOIL's
  GDES TGAP opens it over the whole chord, the upper
  surface moves up and the lower one down, square to the
  chord line, by half the thickness times the point's
  fraction of the chord from the leading edge, so the
  thickness added grows from nothing there and the mean
  line stays; at most half the profile's thickness at
  that chord; the templates show the blunt edge, the
  .dat (at --chord, or the window's chord, about 100 mm,
  without it) starts and ends at its two ends, .ngc's
  wire goes round its face, opened at the root's and at
  the tip's chord and refused where either takes less,
  and --info measures the opened profile, its lift that
  of flow leaving the blunt edge as a wake as thick as
  it (default 0, the cusp))",
     .max = 10.0,
     .uses = kUseDat | kUseInfo | kUseSvg | kUsePdf | kUseDxf | kUseNgc},
    // What a home printer takes; the drawing files are drawn whole, for a
    // cutter or a print shop, and take neither of these.
    {.option = Option::Paper,
     .name = "--paper",
     .valueName = "PAPER",
     .help = R"(print the .pdf on PAPER, a4, a3 or letter, in any letter
  case: one page per rib centred on it, in landscape where
  the rib fits so, else in portrait (default: A4 in
  landscape while every rib fits it, then A3, then a page
  of the largest rib's size); a rib that fits no page of
  PAPER needs --tile)",
     .uses = kUsePdf},
    {.option = Option::Tile,
     .name = "--tile",
     .valueName = "",
     .help = R"(cut a rib larger than the page of --paper (default a4)
  into tiles, on as few pages as landscape or portrait
  takes; a rib that fits a page keeps a page of its own.
  Neighbouring tiles share a 10 mm strip along their edge
  with two registration marks in it, a circle with a
  cross; trim a tile along its crop marks and lay it on
  its neighbour with the circles on each other. Each tile
  names its rib, row and column ("rib 1, chord 600 mm:
  row 1 of 1, column 2 of 3") and carries the 50 mm scale
  bar. .pdf only: .svg and .dxf are drawn whole at true
  size, for a cutter or a print shop)",
     .uses = kUsePdf},
    // From a park flyer's to a large sailplane's half wing.
    {.option = Option::Span,
     .name = "--span",
     .valueName = "MM",
     .help = R"(make the ribs of a half wing of that span, root to tip,
  {range} mm, at stations along it (--ribs, --stations);
  --chord gives one chord for every rib, the
  root's and the tip's (ROOT,TIP: the ribs between of a
  straight taper), or one for all. Each rib is drawn as
  it sits on the building board, its number and station
  in its title: the datum line (--datum) level across it
  with a mark where the spar line stands on it (the group
  rib-N-datum-line in .svg, the layer DATUM in .dxf), its
  chord turned by its twist about the spar line, which
  runs straight from 25 % of the root's chord to 25 % of
  the tip's, or at the first --spar's percent, and lies
  on the root's chord line; the notches are cut square
  to the datum where each spar crosses the turned chord.
  A plan of the half wing follows the ribs: its outline,
  the ribs at their stations and each spar's line, true to
  size (a page of its own in .pdf, the group plan in
  .svg, the layer PLAN in .dxf); for .ngc the core from
  the root's face to the tip's, which needs it; for
  --info the table of the ribs)",
     .min = 20.0,
     .max = 5000.0,
     .uses = kUseInfo | kUseTemplates | kUseNgc},
    {.option = Option::Ribs,
     .name = "--ribs",
     .valueName = "N",
     .help = R"(with --span: N ribs evenly spaced, the root's and the
  tip's included, {range} (default: one per chord given,
  and two at least))",
     .min = 2,
     .max = 1000,
     .uses = kUseInfo | kUseTemplates,
     .needs = Option::Span},
    {.option = Option::Stations,
     .name = "--stations",
     .valueName = "MM,MM,...",
     .help = R"(with --span, instead of --ribs: the ribs' stations in mm
  from the root, increasing from 0 to the span, up to 1000)",
     .min = 0.0,
     .max = 5000.0,
     .uses = kUseInfo | kUseTemplates,
     .replaces = Option::Ribs,
     .needs = Option::Span},
    {.option = Option::Sweep,
     .name = "--sweep",
     .valueName = "DEG[:le|:spar]",
     .help = R"(with --span: the sweep back of the leading edge (DEG or
  DEG:le) or of the spar line (DEG:spar), {range} degrees,
  negative forwards (default 0: the leading edge straight
  across, as a rib set stacks its ribs))",
     .min = -45.0,
     .max = 45.0,
     .uses = kUseInfo | kUseTemplates | kUseNgc,
     .needs = Option::Span},
    {.option = Option::Washout,
     .name = "--washout",
     .valueName = "DEG",
     .help = R"(with --span: the tip's twist, nose down, {range} degrees,
  negative for wash-in (default 0); the twist grows
  linearly from 0 at the root, each rib turned about its
  point on the spar line)",
     .min = -10.0,
     .max = 10.0,
     .uses = kUseInfo | kUseTemplates | kUseNgc,
     .needs = Option::Span},
    {.option = Option::TipThickness,
     .name = "--tip-thickness",
     .valueName = "T",
     .help = R"(with --span: the tip's thickness ratio, {range} (default:
  the root's, which is the airfoil's); the ribs between
  are blended linearly in the parameters)",
     .min = P::kMinThickness,
     .max = P::kMaxThickness,
     .uses = kUseInfo | kUseTemplates | kUseNgc,
     .needs = Option::Span},
    {.option = Option::TipCamber,
     .name = "--tip-camber",
     .valueName = "C",
     .help = R"(with --span: the tip's camber, {range} (default: the
  root's), blended as --tip-thickness)",
     .min = P::kMinCamber,
     .max = P::kMaxCamber,
     .uses = kUseInfo | kUseTemplates | kUseNgc,
     .needs = Option::Span},
    {.option = Option::TipTargetThickness,
     .name = "--tip-target-thickness",
     .valueName = "PERCENT",
     .help = R"(with --span, instead of --tip-thickness: the tip's
  thickness ratio whose profile measures PERCENT thick, as
  --target-thickness chooses the root's)",
     .max = 100.0,
     .uses = kUseInfo | kUseTemplates | kUseNgc,
     .replaces = Option::TipThickness,
     .needs = Option::Span},
    {.option = Option::TipTargetCamber,
     .name = "--tip-target-camber",
     .valueName = "PERCENT",
     .help = R"(with --span, instead of --tip-camber: the tip's camber
  whose profile measures PERCENT of camber; given both,
  the two are met together; the tip's rib names what its
  parameters were chosen for)",
     .max = 100.0,
     .uses = kUseInfo | kUseTemplates | kUseNgc,
     .replaces = Option::TipCamber,
     .needs = Option::Span},
    // Below the lowest rib of a deep section on a tall jig.
    {.option = Option::Datum,
     .name = "--datum",
     .valueName = "MM",
     .help = R"(with --span: the building board's datum line, drawn
  level across every rib, MM below the spar line, {range}
  mm (default 0: the root's chord line))",
     .max = 500.0,
     .uses = kUseTemplates,
     .needs = Option::Span},
    {.option = Option::Dpi,
     .name = "--dpi",
     .valueName = "N",
     .help = "resolution of .png, {range} (default 96)",
     .min = 10,
     .max = 1200,
     .uses = kUsePng | kUsePngPlot},
    // A hobby foam cutter's towers stand from half a metre to a few metres apart.
    {.option = Option::Towers,
     .name = "--towers",
     .valueName = "MM[,ROOT]",
     .help = R"(for .ngc, needed: the distance between the cutter's two
  towers, {range} mm, then how far the root's face
  stands from the X/Y tower (default: the core in the
  middle); the wire's ends are driven at the towers,
  beyond the core's faces, so that it passes both
  outlines)",
     .min = 100.0,
     .max = 5000.0,
     .uses = kUseNgc},
    // A wire's slot in foam is about a millimetre wide; more is a wire too hot to cut cleanly.
    {.option = Option::Kerf,
     .name = "--kerf",
     .valueName = "MM",
     .help = R"(the width of the slot the wire melts, as measured on a
  test cut at the same feed and heat, {range} mm (default
  0); the wire runs half of it outside each outline)",
     .max = 5.0,
     .uses = kUseNgc},
    {.option = Option::Feed,
     .name = "--feed",
     .valueName = "MM/MIN",
     .help = R"(the feed rate of .ngc, {range} mm per minute (default
  200), as the machine applies it: LinuxCNC along the X/Y
  tower's path)",
     .min = 10.0,
     .max = 2000.0,
     .uses = kUseNgc},
    {.option = Option::Axes,
     .name = "--axes",
     .valueName = "NAMES",
     .help = R"(the letters of .ngc's axes: xyuv (default) for LinuxCNC's
  hot-wire configurations, X Y at the root's tower and U V
  at the other, or xyza for four-axis GRBL, Z A at the
  other; the first of each pair along the chord, the
  second up)",
     .uses = kUseNgc},
    {.option = Option::Thumbnail,
     .name = "--thumbnail",
     .valueName = "SIZE",
     .help = R"(write a PNG preview of DOCUMENT's outline, SIZE by SIZE
  pixels ({range}), to PICTURE, as file managers ask)",
     .min = 16,
     .max = 1024,
     .uses = kUseThumbnail},
    {.option = Option::Help,
     .name = "--help",
     .valueName = "",
     .help = "display this help and exit",
     .endsTheLine = true},
    {.option = Option::Version,
     .name = "--version",
     .valueName = "",
     .help = "output version information and exit",
     .endsTheLine = true},
}};

// Checked at compile time, because a row out of place would make RowOf return another option's
// name and rules, and nothing at run time would notice.
static_assert(
    [] {
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            if (static_cast<std::size_t>(kRows[i].option) != i)
                return false;
        }
        return true;
    }(),
    "kRows lists the options in the order of Option");

// The whole name has to match: "--thick" finds nothing and is not taken for --thickness. The
// pointer leads into rows, so it lasts as long as the table that was passed; nullptr means there
// is no such option.
const OptionRow* FindOption(std::span<const OptionRow> rows, std::string_view name)
{
    const auto found =
        std::find_if(rows.begin(), rows.end(), [name](const OptionRow& row) { return row.name == name; });
    return found == rows.end() ? nullptr : &*found;
}

// "-" alone names a file, as it does for most tools.
bool IsOption(const std::string& argument)
{
    // The size is tested first, which keeps front() from being called on an empty argument. That
    // one and "-" count as operands, while "-5" counts as an option unless it was consumed as a
    // value.
    return argument.size() > 1 && argument.front() == '-';
}

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// Asks whether the option was on the line, not what it was given: a switch such as --pressure is
// stored with empty text and still counts. line must have been sized for the table that row comes
// from.
bool Given(const CommandLineOptions& line, const OptionRow& row)
{
    return line[row.option].has_value();
}

// ".svg, .pdf and .dxf": what uses name, in the order of Use, each once;
// the three plots together are "--pressure" for any option but that one.
std::string UsesText(const OptionRow& row, unsigned uses)
{
    // The order here is the order in the message. A template and its plot share an extension, so
    // ".svg", ".png" and ".pdf" stand twice, under different bits. A use missing from this list
    // would be left out of the text without notice.
    static constexpr std::array<std::pair<unsigned, std::string_view>, 11> kNames{{
        {kUseInfo, "--info"},
        {kUseDat, ".dat"},
        {kUseCsv, ".csv"},
        {kUseSvg, ".svg"},
        {kUsePng, ".png"},
        {kUsePdf, ".pdf"},
        {kUseDxf, ".dxf"},
        {kUseSvgPlot, ".svg"},
        {kUsePngPlot, ".png"},
        {kUsePdfPlot, ".pdf"},
        {kUseNgc, ".ngc"},
    }};
    std::vector<std::string_view> names;
    // All three plot bits have to be there for the short form. --angle, with --info, .csv and the
    // plots, becomes "--info, .csv and --pressure"; --dpi has just one of them and becomes ".png".
    // The row of --pressure is excepted, as its message would otherwise read "--pressure applies
    // to --pressure".
    const bool pressure = (uses & kUsePlots) == kUsePlots && row.option != Option::Pressure;
    if (pressure)
        uses &= ~kUsePlots;
    for (const auto& [use, name] : kNames) {
        // The search drops the second ".png" of --dpi, which has both the picture's and the plot's
        // bit.
        if ((uses & use) != 0 && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    if (pressure)
        names.push_back("--pressure");
    std::string text;
    // The first name has nothing before it, the last has " and ", those between have ", ". A
    // single name is both first and last and takes the first case.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
    return text;
}

// It applies to use as given beside the other options of line.
bool AppliesTo(const CommandLineOptions& line, const OptionRow& row, unsigned use)
{
    if ((row.uses & use) != 0)
        return true;
    // An entry counts only if its own uses cover this one and its option is given. "--info --chord
    // 200" fails both of --chord's entries and is refused; with "--te-thickness 1" added, the
    // first entry has both the use and the option, so --chord is accepted.
    return std::any_of(row.alsoBeside.begin(), row.alsoBeside.end(), [&](const OptionRow::Beside& beside) {
        return (beside.uses & use) != 0 && line[beside.option].has_value();
    });
}

// "--chord applies to .svg, .pdf and .dxf only", and where else it would
// beside another option.
std::string AppliesOnlyText(const OptionRow& row, std::span<const OptionRow> rows, std::string_view uses)
{
    std::string text = std::string(row.name) + " applies to " + std::string(uses);
    if (row.alsoBeside.empty())
        return text + " only";
    // For a .csv, --chord reads "--chord applies to .svg, .pdf, .dxf and .ngc, or to --info and
    // .dat with --te-thickness, or to --info with --span".
    for (const OptionRow::Beside& beside : row.alsoBeside) {
        text += ", or to " + UsesText(row, beside.uses) + " with " +
                std::string(rows[static_cast<std::size_t>(beside.option)].name);
    }
    return text;
}

// What the export to the file's format makes.
std::optional<unsigned> ExportUse(const std::string& file, bool pressure)
{
    using ProfileExport::Format;
    const std::optional<Format> format = ProfileExport::FormatOf(file);
    // A name whose format cannot be told has no use at all, which MisuseOfExport turns into its
    // message about extensions.
    if (!format)
        return std::nullopt;
    // With --pressure a picture format gets the plot's own bit, so that an option can apply to the
    // plot and not to the template of the same extension, or the other way round. For a format
    // that is no picture, --pressure is passed over here, and the check of the rows then finds
    // that it does not apply.
    if (pressure && ProfileExport::IsPicture(*format, true)) {
        return *format == Format::Svg ? kUseSvgPlot : *format == Format::Png ? kUsePngPlot : kUsePdfPlot;
    }
    switch (*format) {
    case Format::Dat:
        return kUseDat;
    case Format::Csv:
        return kUseCsv;
    case Format::Svg:
        return kUseSvg;
    case Format::Png:
        return kUsePng;
    case Format::Pdf:
        return kUsePdf;
    case Format::Dxf:
        return kUseDxf;
    case Format::Ngc:
        return kUseNgc;
    }
    // Reached only by a value outside the cases above; the caller then treats the format as
    // unknown.
    return std::nullopt;
}

std::optional<std::string> MisuseOfExport(const CommandLineOptions& line, std::span<const OptionRow> rows)
{
    // Called only with --export on the line, which MisuseOf has tested: the value is dereferenced
    // here without another look.
    const std::string& file = *line[Option::Export];
    const bool pressure = line[Option::Pressure].has_value();
    const std::optional<unsigned> use = ExportUse(file, pressure);
    if (!use)
        return "cannot tell the format of " + Quoted(file) +
               ": name it .dat, .csv, .svg, .png, .pdf, .dxf, .ngc, .nc or .gcode";
    // Goes by the table's order, not the order typed, and stops at the first option given that has
    // no effect on this file. Such an option is an error and is not quietly ignored.
    for (const OptionRow& row : rows) {
        if (!Given(line, row) || AppliesTo(line, row, *use))
            continue;
        // An option made for no plot at all is told that --pressure is in the way. "--export a.svg
        // --pressure --chord 100" gives "--chord cannot be combined with --pressure"; a list of
        // uses with .svg in it would seem to contradict the line.
        if ((*use & kUsePlots) != 0 && (row.uses & kUsePlots) == 0)
            return std::string(row.name) + " cannot be combined with --pressure";
        // An option that suits some plots still gets the list: --dpi for a plot in .svg reads
        // "--dpi applies to .png only".
        return AppliesOnlyText(row, rows, UsesText(row, row.uses));
    }
    return std::nullopt;
}

// A file manager's request: the size, the document and the picture, nothing else.
std::optional<std::string> MisuseOfThumbnail(const CommandLineOptions& line, std::span<const OptionRow> rows)
{
    // Options are checked before operands, so "--thumbnail 64 --dpi 96 a" complains of --dpi and
    // not of the picture that is lacking.
    for (const OptionRow& row : rows) {
        if (Given(line, row) && (row.uses & kUseThumbnail) == 0)
            return std::string(row.name) + " cannot be combined with --thumbnail";
    }
    // Exactly two operands pass, the document first and then the picture, as the usage line has
    // them; the third, at index 2, is the first one too many.
    if (line.operands.size() < 2)
        return "--thumbnail needs the document and the picture to write";
    if (line.operands.size() > 2)
        return "extra operand " + Quoted(line.operands[2]);
    return std::nullopt;
}

} // namespace

// The table has static storage, so the span stays good for the whole run. A table passed to the
// parser or to MisuseOf must be ordered as this one is.
std::span<const OptionRow> OptionRows()
{
    return kRows;
}

// A direct index, with no search and no range check: the static_assert on the order of kRows is
// what makes it the right row.
const OptionRow& RowOf(Option option)
{
    return kRows[static_cast<std::size_t>(option)];
}

std::string_view OptionName(Option option)
{
    return RowOf(option).name;
}

// One pass from left to right, ended by the first error, whose text is then the result. A value
// may follow '=' or be the next argument: "--chord=200" and "--chord 200" store the same. Options
// and operands may be mixed in any order. Whether the options go together is left to MisuseOf.
korvan::core::Result<CommandLineOptions, std::string> ParseCommandLineOptions(const std::vector<std::string>& arguments,
                                                                              std::span<const OptionRow> rows)
{
    CommandLineOptions line;
    // The slots are made before the loop, since values are stored by the option's index. A slot
    // that no argument fills stays without a value, which is how the checks see that an option is
    // absent.
    line.values.resize(rows.size());
    line.repeated.resize(rows.size());
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--" whatever follows is an operand, so a document called "-wing" can still be
        // named.
        if (optionsEnded || !IsOption(argument)) {
            line.operands.push_back(argument);
            continue;
        }
        // IsOption lets "--" through, so it has to be caught before the lookup, which would call
        // it unrecognized. It is not kept itself, but a second "--" is an operand.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // The first '=' splits, so "--export=a=b.svg" is --export with the value "a=b.svg".
        // Without one, equals is npos and the name is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const OptionRow* row = FindOption(rows, name);
        if (row == nullptr)
            return "unrecognized option " + Quoted(argument);
        const bool takesValue = !row->valueName.empty();
        std::string value;
        if (equals != std::string::npos) {
            // A switch with '=' is refused even when nothing follows the sign: "--info=" fails as
            // "--info=yes" does.
            if (!takesValue)
                return "option " + Quoted(name) + " doesn't allow an argument";
            // Nothing after the '=' still counts as a value given, an empty one; judging it is
            // left to whoever reads the option.
            value = argument.substr(equals + 1);
        } else if (takesValue) {
            // Tested before the index moves on, so that an option at the end does not read past
            // the arguments.
            if (i + 1 == arguments.size())
                return "option " + Quoted(name) + " requires an argument";
            // Takes the next argument whatever it looks like, which is what lets "--sweep -5" give
            // a negative number. By the same rule "--chord --info" makes "--info" the chord's
            // value and no request. The loop's own step then goes past it.
            value = arguments[++i];
        }
        const auto at = static_cast<std::size_t>(row->option);
        // A repeatable option keeps its values in the order given. The text is copied here because
        // the next statement moves it away.
        if (row->repeats)
            line.repeated[at].push_back(value);
        // A later occurrence overwrites the one before: "--chord 100 --chord 200" leaves 200. A
        // switch stores empty text, so that it counts as given.
        line.values[at] = std::move(value);
        // --help and --version end the reading, so "--help --nonsense" gives no error, while
        // "--nonsense --help" has already failed.
        if (row->endsTheLine)
            break;
    }
    return line;
}

// Runs from the broad checks to the particular ones, and the first that fails is the answer;
// nullopt means none did. It looks at which options are present, at the export's file name and at
// the number of operands, so a number out of its range passes here. rows has to be the table the
// line was parsed with.
std::optional<std::string> MisuseOf(const CommandLineOptions& line, std::span<const OptionRow> rows)
{
    // Comes first, because a thumbnail takes two operands, which the rule of one document below
    // would refuse.
    if (line[Option::Thumbnail])
        return MisuseOfThumbnail(line, rows);
    const bool exporting = line[Option::Export].has_value();
    const bool informing = line[Option::Info].has_value();
    // This test and the next leave exactly one of --export and --info, so that further down, not
    // exporting means informing.
    if (exporting && informing)
        return "--export and --info cannot be combined";
    if (!exporting && !informing)
        return "missing --export FILE or --info";
    // One document at most; none is fine too, as the options or their defaults then describe the
    // airfoil.
    if (line.operands.size() > 1)
        return "extra operand " + Quoted(line.operands[1]);
    // One side of a pair names the other, as --stations does --ribs, and finding the clash from
    // that side is enough. It is looked for before needs, so "--stations 0,50 --ribs 3" without
    // --span is told of the clash first.
    for (const OptionRow& row : rows) {
        if (row.replaces && Given(line, row) && line[*row.replaces])
            return std::string(row.name) + " cannot be combined with " +
                   std::string(rows[static_cast<std::size_t>(*row.replaces)].name);
    }
    // "--info --washout 2" gives "--washout needs --span". This runs before the uses are checked,
    // so "--export a.csv --washout 2" asks for --span as well, and is refused for the .csv only
    // once --span is there.
    for (const OptionRow& row : rows) {
        if (row.needs && Given(line, row) && !line[*row.needs])
            return std::string(row.name) + " needs " + std::string(rows[static_cast<std::size_t>(*row.needs)].name);
    }
    // A document is itself the airfoil, so the options marked describesTheAirfoil would contend
    // with it. --chord and others that shape the drawing are not marked and go with a document.
    if (!line.operands.empty()) {
        for (const OptionRow& row : rows) {
            if (row.describesTheAirfoil && Given(line, row))
                return std::string(row.name) + " cannot be combined with a document";
        }
    }
    if (exporting)
        return MisuseOfExport(line, rows);
    // With --info there is no format to work out, just the one use. "--info --dpi 300" gives
    // "--dpi applies to --export only", and --spar without --span gives "--spar applies to
    // --export, or to --info with --span".
    for (const OptionRow& row : rows) {
        if (Given(line, row) && !AppliesTo(line, row, kUseInfo))
            return AppliesOnlyText(row, rows, "--export");
    }
    return std::nullopt;
}

} // namespace korvan::cli
