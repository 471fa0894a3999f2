/*
 * Calls the command-line tool as a function with lists of arguments and checks its exit status,
 * its two output streams and the files it leaves in a temporary folder. Status 0 means done, 1
 * that a file or stream failed, 2 that the request itself was wrong; no value at all means the
 * line belongs to the windowed program. The refusals are kept in tables of arguments and messages,
 * run in a loop that ends with a look at the folder. Other tests read figures back out of the
 * printed text and feed them into a second run. The last ones pass in their own source of picture
 * functions to see when it is asked.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PictureExport.h"
#include "ToolTestSupport.h"
#include "cli/CommandLineOptions.h"
#include "cli/CommandLineTool.h"
#include "document/AirfoilFileForm.h"
#include "text/NumberText.h"

using namespace korvan::cli;
using namespace korvan::document;
using namespace korvan::drawing;
using namespace korvan::exports;

namespace {

// An empty result, as opposed to a status, tells the caller to go on and open its windows.
// Single-dash words, a lone dash, "/pt" and plain file names all have to end that way.
TEST(CommandLineTool, LeavesLinesWithoutLongOptionsToTheWindows)
{
    const std::vector<std::vector<std::string>> lines{
        {},
        {"airfoil.kor"},
        {"-p", "airfoil.kor"},
        {"/pt", "airfoil.kor", "printer", "driver", "port"},
        {"-Embedding"},
        {"-"},
        {"-x"},
    };
    for (const auto& line : lines)
        EXPECT_FALSE(RunCommandLineTool(line, &LinkedPictures).has_value()) << (line.empty() ? "" : line.front());
}

TEST(CommandLineTool, HelpNamesEveryOption)
{
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("Usage: korvan [DOCUMENT]\n")) << run.out;
    // Runs over the whole Option enumeration, so a new option fails here until the help text
    // describes it.
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        const std::string name(OptionName(static_cast<Option>(i)));
        // The spaces on both sides matter: the leading ones tie the name to the start of an entry,
        // and the trailing one keeps a longer option that begins alike from standing in for it.
        EXPECT_NE(run.out.find("  " + name + " "), std::string::npos) << name;
    }
    // Help ends the parsing: what follows does not matter, what comes before does.
    EXPECT_EQ(RunTool({"--info", "--help", "--bogus"}).out, run.out);
    // The unknown option comes first here and is met before --help can end the parsing.
    EXPECT_EQ(RunTool({"--bogus", "--help"}).status, 2);
}

TEST(CommandLineTool, VersionFromTheVersionBlock)
{
    const ToolRun run = RunTool({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "KORVAN 1.0.0.1\nCopyright (C) 2026 KORVAN team\n");
    EXPECT_EQ(run.err, "");
}

// What cannot be delivered must not count as success: a script that redirects the output would
// otherwise go on with a cut-off file. The status is 1, not 2, since the request was sound.
TEST(CommandLineTool, OutputThatCannotBeWrittenFails)
{
    for (const char* option : {"--version", "--help", "--info"}) {
        const ToolRun run = RunToolOnAFullDisk({option});
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_EQ(run.err, "korvan: write error: No space left on device\n") << option;
    }
}

// A line of arguments and the message it has to produce, without the final newline. The tests
// append that, and for usage errors the hint at --help as well. It serves the tables of bad values
// and unreadable documents too.
struct Misuse {
    std::vector<std::string> arguments;
    std::string message;
};

// Covers lines that are wrong in their form: unknown options, missing or unwanted arguments, and
// options that do not go together or do not suit the format. They end with status 2 and the hint
// at --help, whereas a bad value gets no hint.
TEST(CommandLineTool, MisusesAreUsageErrors)
{
    TemporaryFolder folder;
    const std::string dat = folder.Path("out.dat");
    const std::string svg = folder.Path("out.svg");
    // Never written to disk. The lines that name it are refused for their form, so a complaint
    // about a missing file would mean that the tool opened documents too early.
    const std::string document = folder.Path("airfoil.kor");
    // Some rows hold rules that are easy to break. Names must be complete, so --thick is unknown
    // and not short for --thickness. An option's scope can depend on another option: --chord suits
    // --info only together with --te-thickness or --span. An .ngc file needs both --span and
    // --towers, and the message names the one that is absent.
    const Misuse misuses[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"--export=" + dat, "-t", "12"}, "unrecognized option '-t'"},
        {{"--thick", "12", "--info"}, "unrecognized option '--thick'"},
        {{"--info", "--thickness"}, "option '--thickness' requires an argument"},
        {{"--info=yes"}, "option '--info' doesn't allow an argument"},
        {{"--thickness", "12"}, "missing --export FILE or --info"},
        {{"--"}, "missing --export FILE or --info"},
        {{"--info", "--export", dat}, "--export and --info cannot be combined"},
        {{"--info", document, "other.kor"}, "extra operand 'other.kor'"},
        {{"--export", dat, "--camber", "2", document}, "--camber cannot be combined with a document"},
        {{"--export", dat, "--angle", "2"}, "--angle applies to --info, .csv and --pressure only"},
        {{"--export", svg, "--angle", "2"}, "--angle applies to --info, .csv and --pressure only"},
        {{"--export", folder.Path("out.txt")},
         "cannot tell the format of '" + folder.Path("out.txt") +
             "': name it .dat, .csv, .svg, .png, .pdf, .dxf, .ngc, .nc or .gcode"},
        {{"--export", dat, "--chord", "200"},
         "--chord applies to .svg, .pdf, .dxf and .ngc, or to --info and .dat with --te-thickness, or to --info with "
         "--span"},
        {{"--export", folder.Path("out.png"), "--chord", "200,100"},
         "--chord applies to .svg, .pdf, .dxf and .ngc, or to --info and .dat with --te-thickness, or to --info with "
         "--span"},
        {{"--export", folder.Path("out.png"), "--chord", "200", "--te-thickness", "1"},
         "--chord applies to .svg, .pdf, .dxf and .ngc, or to --info and .dat with --te-thickness, or to --info with "
         "--span"},
        {{"--export", folder.Path("out.csv"), "--te-thickness", "1"},
         "--te-thickness applies to --info, .dat, .svg, .pdf, .dxf and .ngc only"},
        {{"--export", folder.Path("out.png"), "--te-thickness", "1"},
         "--te-thickness applies to --info, .dat, .svg, .pdf, .dxf and .ngc only"},
        {{"--export", svg, "--pressure", "--te-thickness", "1"}, "--te-thickness cannot be combined with --pressure"},
        {{"--export", folder.Path("out.dxf"), "--line-width", "0.5"}, "--line-width applies to .svg and .pdf only"},
        {{"--export", folder.Path("out.png"), "--inset", "1"}, "--inset applies to .svg, .pdf, .dxf and .ngc only"},
        {{"--export", dat, "--spar", "25:6x3"}, "--spar applies to .svg, .pdf and .dxf, or to --info with --span"},
        {{"--export", svg, "--pressure", "--spar", "25:6x3"}, "--spar cannot be combined with --pressure"},
        {{"--info", "--spar", "25:6x3"}, "--spar applies to --export, or to --info with --span"},
        {{"--export", folder.Path("out.png"), "--holes", "40"}, "--holes applies to .svg, .pdf and .dxf only"},
        {{"--info", "--inset", "1"}, "--inset applies to --export only"},
        {{"--export", dat, "--pressure"}, "--pressure applies to .svg, .png and .pdf only"},
        {{"--export", folder.Path("out.csv"), "--pressure"}, "--pressure applies to .svg, .png and .pdf only"},
        {{"--export", svg, "--pressure", "--chord", "200"}, "--chord cannot be combined with --pressure"},
        {{"--info", "--pressure"}, "--pressure applies to --export only"},
        {{"--info", "--pressure=yes"}, "option '--pressure' doesn't allow an argument"},
        {{"--info", "--target-thickness", "12", "--thickness", "3"},
         "--target-thickness cannot be combined with --thickness"},
        {{"--export", dat, "--camber=1", "--target-camber=3"}, "--target-camber cannot be combined with --camber"},
        {{"--info", "--target-camber", "3", document}, "--target-camber cannot be combined with a document"},
        {{"--export", svg, "--dpi", "300"}, "--dpi applies to .png only"},
        {{"--info", "--chord", "200"},
         "--chord applies to --export, or to --info and .dat with --te-thickness, or to --info with --span"},
        // A hot wire's machine and cut apply to its program alone, which
        // cannot be written for a machine of unknown size.
        {{"--export", svg, "--towers", "900"}, "--towers applies to .ngc only"},
        {{"--export", folder.Path("out.dxf"), "--kerf", "1"}, "--kerf applies to .ngc only"},
        {{"--export", dat, "--feed", "200"}, "--feed applies to .ngc only"},
        {{"--export", folder.Path("out.pdf"), "--axes", "xyza"}, "--axes applies to .ngc only"},
        {{"--export", folder.Path("core.ngc"), "--holes", "40"}, "--holes applies to .svg, .pdf and .dxf only"},
        {{"--export", folder.Path("core.ngc"), "--line-width", "1"}, "--line-width applies to .svg and .pdf only"},
        {{"--export", folder.Path("core.ngc"), "--pressure"}, "--pressure applies to .svg, .png and .pdf only"},
        {{"--export", folder.Path("core.ngc"), "--spar", "25:6x3"},
         "--spar applies to .svg, .pdf and .dxf, or to --info with --span"},
        {{"--export", folder.Path("core.ngc"), "--span", "600"}, ".ngc needs --towers MM[,ROOT]"},
        {{"--export", folder.Path("core.ngc"), "--towers", "900"}, ".ngc needs --span MM"},
    };
    for (const Misuse& misuse : misuses)
        ExpectRefused(misuse.arguments, 2, misuse.message + "\n" + std::string(kTryHelp));
    // One look after the whole loop is enough: any row that wrote a file before it was refused
    // would leave it here.
    EXPECT_TRUE(folder.Entries().empty());
}

// item, count times, separated by commas.
std::string Repeated(const std::string& item, int count)
{
    // The first item is placed before the loop, so there is no leading comma: "200" three times
    // gives "200,200,200". A count below 1 still gives one item.
    std::string list = item;
    for (int i = 1; i < count; ++i)
        list += "," + item;
    return list;
}

// Covers lines that are well formed but carry a value that cannot be used. The message starts with
// the option's name, followed in a list by the item's number and text, and ends without the hint
// at --help.
TEST(CommandLineTool, BadValuesGetTheDialogsMessages)
{
    TemporaryFolder folder;
    // Paths for the formats used most in the table; they only pick the format, since a refused
    // line must not create them.
    const std::string dat = folder.Path("out.dat");
    const std::string svg = folder.Path("out.svg");
    // In the rows for this file some limits follow from other values on the line. The towers must
    // stand at least as far apart as the core is long, and at least 100 mm: a span of 600 gives
    // 600 to 5000, a span of 50 gives 100 to 5000. The second number of --towers may be at most
    // what is left over, 900 - 600 = 300, so 301 is refused.
    const std::string ngc = folder.Path("core.ngc");
    // Limits taken from the geometry are rounded so that the printed value is still accepted. The
    // default profile measures 0.092736 of its chord in thickness; at 150 mm half of that is
    // 6.9552 mm, told as 6.95. At 220 mm it would be 10.20 mm, so an edge of 7 mm fails at the tip
    // alone. In the same way 30.16 % is refused where the reach is told as 30.15 %.
    const Misuse misuses[] = {
        {{"--export", dat, "--thickness", "50"}, "--thickness: Please enter a number between 0 and 40."},
        {{"--export", dat, "--thickness", "abc"}, "--thickness: Please enter a number."},
        {{"--export", dat, "--thickness="}, "--thickness: Please enter a number."},
        {{"--export", dat, "--thickness", "1e999"}, "--thickness: Please enter a number between 0 and 40."},
        {{"--export", dat, "--camber", "-0.5"}, "--camber: Please enter a number between 0 and 20."},
        {{"--info", "--angle", "11"}, "--angle: Please enter an integer between -10 and 10."},
        {{"--info", "--angle", "2.5"}, "--angle: Please enter an integer."},
        // In the dialog's order, whatever the order on the line.
        {{"--export", dat, "--camber", "30", "--thickness", "50"},
         "--thickness: Please enter a number between 0 and 40."},
        {{"--export", folder.Path("out.svg"), "--chord", "5"}, "--chord: Please enter a number between 10 and 1000."},
        {{"--export", folder.Path("out.pdf"), "--chord", "1001"},
         "--chord: Please enter a number between 10 and 1000."},
        {{"--export", folder.Path("out.dxf"), "--chord", "abc"}, "--chord: Please enter a number."},
        // An item of a list gets the same message, naming the item.
        {{"--export", folder.Path("out.pdf"), "--chord", "200,5,160"},
         "--chord, item 2 '5': Please enter a number between 10 and 1000."},
        {{"--export", folder.Path("out.svg"), "--chord", "200,180,"}, "--chord, item 3 '': Please enter a number."},
        {{"--export", folder.Path("out.dxf"), "--chord", ",200"}, "--chord, item 1 '': Please enter a number."},
        {{"--export", folder.Path("out.svg"), "--chord", "200;180"}, "--chord: Please enter a number."},
        {{"--export", folder.Path("out.pdf"), "--line-width", "0"},
         "--line-width: Please enter a number between 0.05 and 5."},
        {{"--export", folder.Path("out.svg"), "--line-width", "thin"}, "--line-width: Please enter a number."},
        {{"--export", folder.Path("out.svg"), "--inset", "-1"}, "--inset: Please enter a number between 0 and 50."},
        {{"--export", folder.Path("out.pdf"), "--inset", "1 mm"}, "--inset: Please enter a number."},
        // Inside the range, but more than the thinnest rib holds.
        {{"--export", folder.Path("out.pdf"), "--chord", "200,20", "--inset", "2"},
         "--inset: 2 mm inside the outline leaves nothing of the rib of chord 20 mm"},
        {{"--export", folder.Path("out.svg"), "--te-thickness", "-0.1"},
         "--te-thickness: Please enter a number between 0 and 10."},
        {{"--info", "--te-thickness", "10.5"}, "--te-thickness: Please enter a number between 0 and 10."},
        {{"--export", dat, "--te-thickness", "thin"}, "--te-thickness: Please enter a number."},
        // The coordinates are one profile, for one chord.
        {{"--export", dat, "--te-thickness", "0.8", "--chord", "200,150"},
         "--chord: Please enter at most 1 chord for .dat."},
        {{"--info", "--te-thickness", "0.8", "--chord", "200,150"},
         "--chord: Please enter at most 1 chord for --info."},
        {{"--export", folder.Path("out.png"), "--dpi", "0"}, "--dpi: Please enter an integer between 10 and 1200."},
        {{"--export", folder.Path("out.csv"), "--angle", "12"}, "--angle: Please enter an integer between -10 and 10."},
        {{"--export", svg, "--pressure", "--angle", "x"}, "--angle: Please enter an integer."},
        {{"--export", folder.Path("out.png"), "--pressure", "--dpi", "2000"},
         "--dpi: Please enter an integer between 10 and 1200."},
        {{"--info", "--target-thickness", "twelve"}, "--target-thickness: Please enter a number."},
        {{"--export", dat, "--target-camber="}, "--target-camber: Please enter a number."},
        {{"--info", "--target-thickness", "nan"}, "--target-thickness: Please enter a number."},
        // No part of the chord: too large a number for a double, or just too large.
        {{"--info", "--target-thickness", "1e400"}, "--target-thickness: Please enter a number between 0 and 100."},
        {{"--info", "--target-thickness", "1e20"}, "--target-thickness: Please enter a number between 0 and 100."},
        {{"--info", "--target-thickness", "-1e400"}, "--target-thickness: Please enter a number between 0 and 100."},
        {{"--info", "--target-camber", "-1"}, "--target-camber: Please enter a number between 0 and 100."},
        {{"--export", dat, "--target-camber", "100.5"}, "--target-camber: Please enter a number between 0 and 100."},
        // Beyond what the dialog's ranges give, with the reach rounded inwards:
        // along the target's parameter with the other as given,
        {{"--info", "--target-thickness", "31"},
         "--target-thickness: out of reach: the parameters' ranges give a measured thickness from 0.00 % to 30.15 % "
         "with --camber 0"},
        {{"--info", "--target-thickness", "30.16"},
         "--target-thickness: out of reach: the parameters' ranges give a measured thickness from 0.00 % to 30.15 % "
         "with --camber 0"},
        {{"--info", "--target-camber", "9.5"},
         "--target-camber: out of reach: the parameters' ranges give a measured camber from 0.00 % to 9.18 % "
         "with --thickness 10"},
        // or over both parameters with the other target met,
        {{"--info", "--target-thickness", "30.75", "--target-camber", "6.8"},
         "--target-thickness: out of reach: the parameters' ranges give a measured thickness from 0.00 % to 30.69 % "
         "with a measured camber of 6.8 %"},
        {{"--export", dat, "--target-thickness", "12", "--target-camber", "10.5"},
         "--target-camber: out of reach: the parameters' ranges give a measured camber from 0.00 % to 8.93 % "
         "with a measured thickness of 12 %"},
        // or over both ranges, when neither target is met anywhere in them.
        {{"--info", "--target-thickness", "50", "--target-camber", "15"},
         "--target-thickness: out of reach: the parameters' ranges give a measured thickness from 0.00 % to 30.70 %"},
        // A rib set of more ribs than a wing has.
        {{"--export", folder.Path("out.svg"), "--chord", Repeated("200", 1001)},
         "--chord: Please enter at most 1000 chords."},
        {{"--export", folder.Path("out.dxf"), "--chord", Repeated("200", 26000)},
         "--chord: Please enter at most 1000 chords."},
        {{"--export", folder.Path("out.pdf"), "--chord", "200,5," + Repeated("200", 2000)},
         "--chord, item 2 '5': Please enter a number between 10 and 1000."},
        // A hot wire's core: its root and tip, its length, the towers it
        // fits between, the wire's kerf, feed and axes.
        {{"--export", ngc, "--chord", "200,180,160", "--span", "600", "--towers", "900"},
         "--chord: a core has a root and a tip: please enter one or two chords."},
        {{"--export", ngc, "--chord", "200,5", "--span", "600", "--towers", "900"},
         "--chord, item 2 '5': Please enter a number between 10 and 1000."},
        {{"--export", ngc, "--span", "600", "--towers", "50"},
         "--towers: Please enter a number between 600 and 5000: the core is 600 mm long."},
        {{"--export", ngc, "--span", "50", "--towers", "50"}, "--towers: Please enter a number between 100 and 5000."},
        {{"--export", ngc, "--span", "600", "--towers", "5001"},
         "--towers: Please enter a number between 600 and 5000: the core is 600 mm long."},
        {{"--export", ngc, "--span", "600", "--towers", "wide"}, "--towers: Please enter a number."},
        {{"--export", ngc, "--span", "600", "--towers", "900,301"},
         "--towers, item 2 '301': Please enter a number between 0 and 300: the core is 600 mm long between towers "
         "900 mm apart."},
        {{"--export", ngc, "--span", "600", "--towers", "900,-1"},
         "--towers, item 2 '-1': Please enter a number between 0 and 300: the core is 600 mm long between towers "
         "900 mm apart."},
        {{"--export", ngc, "--span", "600", "--towers", "900,"}, "--towers, item 2 '': Please enter a number."},
        {{"--export", ngc, "--span", "600", "--towers", "x,100"}, "--towers, item 1 'x': Please enter a number."},
        {{"--export", ngc, "--span", "600", "--towers", "900,100,100"},
         "--towers, item 2 '100,100': Please enter a number."},
        {{"--export", ngc, "--span", "600", "--towers", "900", "--kerf", "-0.1"},
         "--kerf: Please enter a number between 0 and 5."},
        {{"--export", ngc, "--span", "600", "--towers", "900", "--kerf", "5.5"},
         "--kerf: Please enter a number between 0 and 5."},
        {{"--export", ngc, "--span", "600", "--towers", "900", "--feed", "0"},
         "--feed: Please enter a number between 10 and 2000."},
        {{"--export", ngc, "--span", "600", "--towers", "900", "--feed", "fast"}, "--feed: Please enter a number."},
        {{"--export", ngc, "--span", "600", "--towers", "900", "--axes", "xyz"}, "--axes: Please enter xyuv or xyza."},
        {{"--export", ngc, "--span", "600", "--towers", "900", "--axes", ""}, "--axes: Please enter xyuv or xyza."},
        // Inside the ranges, but nothing a wire can go round.
        {{"--export", ngc, "--span", "600", "--towers", "900", "--thickness", "0"},
         "--thickness: a profile without thickness leaves no core to cut"},
        {{"--export", ngc, "--span", "600", "--towers", "900", "--thickness", "0", "--kerf", "1"},
         "--thickness: a profile without thickness leaves no core to cut"},
        {{"--export", ngc, "--span", "600", "--towers", "900", "--thickness", "0", "--inset", "1"},
         "--thickness: a profile without thickness leaves no core to cut"},
        // A trailing edge or a sheet that one end of the core cannot take:
        // the tip's chord is the smaller, its limit the lower.
        {{"--export", ngc, "--chord", "220,150", "--span", "600", "--towers", "900", "--te-thickness", "7"},
         "--te-thickness: 7 mm is more than the rib of chord 150 mm takes: at most 6.95 mm, half its thickness"},
        {{"--export", ngc, "--chord", "220,150", "--span", "600", "--towers", "900", "--inset", "9"},
         "--inset: 9 mm inside the outline leaves no core to cut in one piece at the tip, chord 150 mm"},
        {{"--export", ngc, "--chord", "220,150", "--span", "600", "--towers", "900", "--inset", "12", "--kerf", "1"},
         "--inset: 12 mm inside the outline leaves no core to cut in one piece at the root, chord 220 mm"},
    };
    // Status 2 as for misuse, but the expected text stops after the message's own line.
    for (const Misuse& misuse : misuses)
        ExpectRefused(misuse.arguments, 2, misuse.message + "\n");
    EXPECT_TRUE(folder.Entries().empty());
}

// Each wrong --spar names the option, the value, the part of it that is
// wrong and that part's range; nothing is written in any template format.
TEST(CommandLineTool, BadSparsAreRefusedByName)
{
    TemporaryFolder folder;
    // One --spar option is made for each entry of spars; extra holds options that the case needs
    // besides, and is empty unless given.
    struct Case {
        std::vector<std::string> spars;
        std::string message;
        std::vector<std::string> extra = {};
    };
    // The shared end of the message for a value that cannot be split into its parts at all. Once
    // it can be split, the message names the part that is wrong instead.
    const std::string form = ": Please enter POS:WxD or POS:WxD:SIDE, such as 25:6x3 or 25:6x3:top.";
    // Two ribs are cut, of 200 mm and 20 mm, and the message names the one that does not take the
    // notch. A depth of 2.5 mm passes in the large rib, about 18.5 mm thick, but cuts through the
    // small one, which is at most 0.092736 x 20 = 1.85 mm thick. Two notches of 12 mm from
    // opposite sides each fit the large rib alone and meet inside it, so the second is blamed.
    const std::vector<Case> cases{
        {{"25"}, "--spar '25'" + form},
        {{"25:6"}, "--spar '25:6'" + form},
        {{"25:6x3x1"}, "--spar '25:6x3x1'" + form},
        {{""}, "--spar ''" + form},
        {{"abc:6x3"}, "--spar 'abc:6x3', position 'abc': Please enter a number."},
        {{"-1:6x3"}, "--spar '-1:6x3', position '-1': Please enter a number between 0 and 100."},
        {{"100.5:6x3"}, "--spar '100.5:6x3', position '100.5': Please enter a number between 0 and 100."},
        {{"25:x3"}, "--spar '25:x3', width '': Please enter a number."},
        {{"25:0x3"}, "--spar '25:0x3', width '0': Please enter a number between 0.1 and 50."},
        {{"25:6x51"}, "--spar '25:6x51', depth '51': Please enter a number between 0.1 and 50."},
        {{"25:6x3mm"}, "--spar '25:6x3mm', depth '3mm': Please enter a number."},
        {{"25:6x3:up"}, "--spar '25:6x3:up', side 'up': Please enter top, bottom or both."},
        {{"25:6x3:"}, "--spar '25:6x3:', side '': Please enter top, bottom or both."},
        {{"25:6x3:Top"}, "--spar '25:6x3:Top', side 'Top': Please enter top, bottom or both."},
        // The first wrong one of several, in the order given.
        {{"25:6x3", "60:4x0.05:top", "x"},
         "--spar '60:4x0.05:top', depth '0.05': Please enter a number between 0.1 and 50."},
        {std::vector<std::string>(21, "25:6x3"), "--spar: Please enter at most 20 spars."},
        // Sound values that the rib cannot take, named with the rib.
        {{"2:3x0.5"}, "--spar '2:3x0.5': the notch reaches past the ends of the rib of chord 20 mm"},
        {{"25:6x3", "99.5:2x0.5:top"},
         "--spar '99.5:2x0.5:top': the notch reaches past the ends of the rib of chord 200 mm"},
        {{"25:3x2.5"}, "--spar '25:3x2.5': the notch cuts through the rib of chord 20 mm"},
        {{"40:6x12:top", "40:6x12:bottom"}, "--spar '40:6x12:bottom': the notch cuts through the rib of chord 200 mm"},
        // Sheeted, where the cut line has stopped short of the tail.
        {{"95:2x0.5:top"},
         "--spar '95:2x0.5:top': the notch reaches past the ends of the cut line of the rib of chord 200 mm",
         {"--inset", "1.5"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options{"--chord", "200,20"};
        // The option is repeated for each spar instead of taking a list, and the order is kept,
        // since the first wrong one has to be reported.
        for (const std::string& spar : c.spars)
            options.insert(options.end(), {"--spar", spar});
        options.insert(options.end(), c.extra.begin(), c.extra.end());
        // Tries the same options with each template format, so the formats cannot drift apart in
        // what they refuse.
        ExpectEveryTemplateRefused(folder, options, c.message);
    }
}

// Each wrong --holes is told as a list's item is, with its range, or with the
// rib it leaves no web in; nothing is written in any template format.
TEST(CommandLineTool, BadHolesAreRefusedByName)
{
    TemporaryFolder folder;
    // The options are given in full, because one case needs a spar next to the hole.
    struct Case {
        std::vector<std::string> options;
        std::string message;
    };
    // A hole at 50 % passes in the rib of 200 mm and fails in the one of 20 mm: that rib is
    // nowhere thicker than 0.092736 x 20 = 1.85 mm, less than the 2 mm that a web of 1 mm above
    // and below takes by itself. Holes at 40 and 42 % are too close to each other, and a hole at
    // 26 % is too close to the notch at 25 %; in both cases the later item is blamed.
    const std::vector<Case> cases{
        {{"--holes", "abc"}, "--holes: Please enter a number."},
        {{"--holes", "101"}, "--holes: Please enter a number between 0 and 100."},
        {{"--holes", "40,-1"}, "--holes, item 2 '-1': Please enter a number between 0 and 100."},
        {{"--holes", "40,,60"}, "--holes, item 2 '': Please enter a number."},
        {{"--holes", "40 %"}, "--holes: Please enter a number."},
        {{"--holes", Repeated("50", 21)}, "--holes: Please enter at most 20 holes."},
        {{"--holes", "40,97"},
         "--holes, item 2 '97': the hole leaves less than 1 mm of the rib of chord 200 mm round it"},
        {{"--holes", "40,42"},
         "--holes, item 2 '42': the hole leaves less than 1 mm of the rib of chord 200 mm round it"},
        {{"--holes", "50"}, "--holes, item 1 '50': the hole leaves less than 1 mm of the rib of chord 20 mm round it"},
        {{"--holes", "26", "--spar", "25:6x4"},
         "--holes, item 1 '26': the hole leaves less than 1 mm of the rib of chord 200 mm round it"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options{"--chord", "200,20"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        ExpectEveryTemplateRefused(folder, options, c.message);
    }
}

TEST(CommandLineTool, ValuesInTheDialogsForms)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("out.dat");
    // The command line accepts the number forms that the dialog does: spaces around the value, an
    // exponent, and D as the exponent's letter. These two read as 12 and 4, and the name line
    // checked below shows them in plain form.
    const ToolRun run = RunTool({"--export", path, "--thickness", " 1.2e1 ", "--camber=4D0"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ReadBytes(path).starts_with("KORVAN Joukowski t=12 c=4\n"));
    // Operands and options in any order; after "--" everything is an operand.
    const std::string document = folder.Path("-odd.kor");
    // The document holds thickness, camber and angle in this order. Its report has to equal the
    // one made from the same values as options.
    WriteBytes(document, AirfoilFileForm::Write({12.0, 4.0, 0}));
    EXPECT_EQ(RunTool({"--info", "--", document}).out, RunTool({"--info", "--thickness=12", "--camber=4"}).out);
}

// The figures agree with the brute-force measurement of the geometry tests and
// with CL = 8 pi R sin(alpha + beta) / chord worked out by hand.
TEST(CommandLineTool, InfoReportsTheMeasuredGeometry)
{
    const ToolRun run = RunTool({"--info"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The default profile. With no camber its line ends after the figure, without a position, so
    // code that reads the report has to expect a newline there as well as a space. The drawn
    // length is the chord times 100 mm: 1.005136 gives 100.5.
    EXPECT_EQ(run.out, "airfoil: KORVAN Joukowski t=10 c=0\n"
                       "angle of incidence: 0 degrees\n"
                       "chord: 1.005136 (model units, 4a = 1; drawn 100.5 mm long)\n"
                       "maximum thickness: 0.092736 at x = 0.251914\n"
                       "maximum camber: 0.000000\n"
                       "lift coefficient: 0.000000\n");
    // The angle and the camber pull in opposite directions. The lift stays negative because the
    // angle that this camber adds is smaller than the 3 degrees taken away.
    const ToolRun cambered = RunTool({"--info", "--thickness", "12", "--camber", "4", "--angle", "-3"});
    EXPECT_EQ(cambered.status, 0);
    EXPECT_EQ(cambered.out, "airfoil: KORVAN Joukowski t=12 c=4\n"
                            "angle of incidence: -3 degrees\n"
                            "chord: 1.007213 (model units, 4a = 1; drawn 100.7 mm long)\n"
                            "maximum thickness: 0.109770 at x = 0.252180\n"
                            "maximum camber: 0.018049 at x = 0.507110\n"
                            "lift coefficient: -0.107456\n");
}

// The search's choice is printed as the nominal parameters, and they measure
// the targets; the name line of a .dat carries both.
TEST(CommandLineTool, TargetsChooseTheNominalParameters)
{
    // Asks for measured values, where --thickness and --camber give nominal ones. The two differ:
    // a nominal thickness of 12 with camber 4 measures only 10.98 % in the test above, so the
    // search has to choose larger parameters.
    const ToolRun run = RunTool({"--info", "--target-thickness", "12", "--target-camber", "3", "--angle", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string prefix = "airfoil: KORVAN Joukowski t=";
    ASSERT_TRUE(run.out.starts_with(prefix)) << run.out;
    // Cuts the two chosen parameters out of the first line. The thickness runs from the prefix to
    // the next space, the camber from after "c=" to the space that follows it.
    const std::size_t space = run.out.find(' ', prefix.size());
    const std::string thickness = run.out.substr(prefix.size(), space - prefix.size());
    const std::size_t camberAt = run.out.find("c=") + 2;
    const std::string camber = run.out.substr(camberAt, run.out.find(' ', camberAt) - camberAt);
    // The rest of the line has to be exactly this, so the targets are repeated as they were asked
    // for.
    EXPECT_EQ(run.out.substr(space, run.out.find('\n') - space),
              " c=" + camber + " for measured thickness 12 %, camber 3 %");
    EXPECT_NE(run.out.find("maximum thickness: 0.120000 at"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("maximum camber: 0.030000 at"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("angle of incidence: 2 degrees"), std::string::npos) << run.out;

    // The printed values give the same profile again.
    const ToolRun again = RunTool({"--info", "--thickness", thickness, "--camber", camber, "--angle", "2"});
    // Compares from the first newline on, because the first lines differ by design: only the run
    // with targets names them.
    EXPECT_EQ(again.out.substr(again.out.find('\n')), run.out.substr(run.out.find('\n')));

    TemporaryFolder folder;
    // The search must come to the same parameters when a file is written as when the report is
    // printed.
    const std::string dat = folder.Path("designed.dat");
    ASSERT_EQ(RunTool({"--export", dat, "--target-thickness=12", "--target-camber=3"}).status, 0);
    EXPECT_TRUE(ReadBytes(dat).starts_with("KORVAN Joukowski t=" + thickness + " c=" + camber +
                                           " for measured thickness 12 %, camber 3 %\n"));
}

// What --info prints as the measured maximum of name ("thickness", "camber"),
// in percent of the chord.
double MeasuredPercent(const std::string& info, const std::string& name)
{
    const std::string label = "maximum " + name + ": ";
    const std::size_t at = info.find(label);
    EXPECT_NE(at, std::string::npos) << info;
    if (at == std::string::npos)
        return -1.0;
    const std::size_t start = at + label.size();
    // Stops at a space or a newline, because a camber of zero is printed without a position and
    // ends its line.
    return Number(info.substr(start, info.find_first_of(" \n", start) - start)) * 100.0;
}

// The targets met together up to the edges of what the ranges give, where the
// targets' parameters alone, the other where it started, fall short.
TEST(CommandLineTool, TargetsAreMetTogetherUpToTheEdges)
{
    // Measured thickness and camber in percent. Some pairs lie right on the limits that the
    // refusals name, such as 30.69 with 6.8 and 30.15 with 0; one has no thickness at all, only
    // camber.
    const std::array<std::string, 2> pairs[] = {
        {"30.5", "6.8"}, {"30.69", "6.8"}, {"30.7", "6.82"}, {"30.15", "0"}, {"0", "9.99"}, {"21.6", "7.9"},
    };
    // Two targets are solved together here: changing one parameter moves both measurements, so
    // meeting the first and then the second would spoil the first again.
    for (const auto& [thickness, camber] : pairs) {
        const ToolRun run = RunTool({"--info", "--target-thickness", thickness, "--target-camber", camber});
        ASSERT_EQ(run.status, 0) << thickness << " " << camber << ": " << run.err;
        // --info prints six decimals of the chord.
        EXPECT_NEAR(MeasuredPercent(run.out, "thickness"), Number(thickness), 5e-5) << run.out;
        EXPECT_NEAR(MeasuredPercent(run.out, "camber"), Number(camber), 5e-5) << run.out;
    }
}

// The reach a refusal names is accepted as it is written, with the other target
// or parameter as given, and measures what it says.
TEST(CommandLineTool, TheReachARefusalNamesIsAccepted)
{
    // Rows with one target, alone or beside a given parameter, and rows with two targets that
    // cannot be met together.
    const std::vector<std::string> refused[] = {
        {"--target-thickness", "31"},
        {"--target-thickness", "30.16"},
        {"--target-thickness", "30.5", "--camber", "12"},
        {"--target-camber", "9.5"},
        {"--target-camber", "9.5", "--thickness", "30"},
        {"--target-thickness", "30.75", "--target-camber", "6.8"},
        {"--target-thickness", "31", "--target-camber", "9.99"},
        {"--target-thickness", "30", "--target-camber", "10"},
        {"--target-thickness", "5", "--target-camber", "11"},
        {"--target-thickness", "12", "--target-camber", "10.5"},
    };
    for (const std::vector<std::string>& options : refused) {
        std::vector<std::string> arguments{"--info"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const ToolRun run = RunTool(arguments);
        ASSERT_EQ(run.status, 2) << options[1];
        // "korvan: --target-camber: out of reach: ... from 0.00 % to 8.93 % with ..."
        const std::string prefix = "korvan: ";
        ASSERT_TRUE(run.err.starts_with(prefix)) << run.err;
        // The option that the message blames is the text between "korvan: " and the next colon.
        // With two targets it may be the second on the line, so it has to be read and not assumed.
        const std::string option = run.err.substr(prefix.size(), run.err.find(':', prefix.size()) - prefix.size());
        const std::size_t from = run.err.find(" from ");
        const std::size_t to = run.err.find(" % to ", from);
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << run.err;
        // Both markers, " from " and " % to ", are six characters long. For the message quoted
        // above this gives low "0.00" and high "8.93".
        const std::string low = run.err.substr(from + 6, to - from - 6);
        const std::string high = run.err.substr(to + 6, run.err.find(" %", to + 6) - to - 6);
        // Finds the blamed option among the arguments; its value is the element after it. The
        // assertion guards the index computed from this position.
        const auto given = std::find(arguments.begin(), arguments.end(), option);
        ASSERT_NE(given, arguments.end()) << run.err;
        for (const std::string& limit : {low, high}) {
            // Starts from the original line each time, so only the blamed value changes and the
            // other target or parameter stays as it was.
            std::vector<std::string> again = arguments;
            again[static_cast<std::size_t>(given - arguments.begin()) + 1] = limit;
            const ToolRun accepted = RunTool(again);
            EXPECT_EQ(accepted.status, 0) << run.err << "\n" << limit << ": " << accepted.err;
            const std::string name = option == "--target-thickness" ? "thickness" : "camber";
            // Being accepted is not enough: the profile must also measure the limit, to the
            // precision that the report prints.
            EXPECT_NEAR(MeasuredPercent(accepted.out, name), Number(limit), 5e-5) << accepted.out;
        }
    }
}

// What --info prints after label, up to the next space, as a number.
double InfoNumber(const std::string& info, const std::string& label)
{
    const std::size_t at = info.find(label);
    EXPECT_NE(at, std::string::npos) << label << " in\n" << info;
    if (at == std::string::npos)
        return -1.0;
    const std::size_t start = at + label.size();
    return Number(info.substr(start, info.find_first_of(" \n", start) - start));
}

// A trailing edge thicker than half the rib is refused for the rib it does not
// fit, in every format that takes one, with nothing written; the most it names
// is taken, and is half the thickness that --info measures at that chord.
TEST(CommandLineTool, ATrailingEdgeThickerThanHalfTheRibIsRefused)
{
    // One request with an edge that is too thick, and the rib that is expected to refuse it.
    struct Refusal {
        std::string file; // empty for --info
        std::vector<std::string> options;
        std::string edgeMm;
        double chordMm; // of the rib that does not take it; 0 for the window's
    };
    // The rib to blame is not always the last in the list: of 150, 40 and 120 mm it is the one of
    // 40 mm, the thinnest.
    const Refusal refusals[] = {
        {"ribs.pdf", {"--thickness", "12", "--camber", "4", "--chord", "200,20"}, "1.2", 20.0},
        {"ribs.dxf", {"--thickness", "6", "--chord", "150,40,120"}, "1.3", 40.0},
        {"rib.svg", {"--thickness", "3"}, "2", 0.0},
        {"rib.dat", {"--thickness", "2", "--camber", "8", "--chord", "50"}, "0.6", 50.0},
        {"", {"--thickness", "0.5", "--chord", "300"}, "0.8", 300.0},
        // A plate has no thickness to open.
        {"", {"--thickness", "0"}, "0.1", 0.0},
    };
    for (const Refusal& refusal : refusals) {
        // A new folder for each case, so the counts of entries below belong to this case alone.
        TemporaryFolder folder;
        std::vector<std::string> arguments = refusal.file.empty()
                                                 ? std::vector<std::string>{"--info"}
                                                 : std::vector<std::string>{"--export", folder.Path(refusal.file)};
        arguments.insert(arguments.end(), refusal.options.begin(), refusal.options.end());
        std::vector<std::string> refused = arguments;
        refused.insert(refused.end(), {"--te-thickness", refusal.edgeMm});
        const ToolRun run = RunTool(refused);
        EXPECT_EQ(run.status, 2) << refusal.edgeMm;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(folder.Entries().empty());

        // The rib's thickness as --info measures it, and its chord.
        std::vector<std::string> measure{"--info"};
        // The options are pairs of name and value. --chord is left out because plain --info
        // refuses it without --te-thickness or --span; the report is in parts of the chord, so it
        // does not need it.
        for (std::size_t i = 0; i + 1 < refusal.options.size(); i += 2) {
            if (refusal.options[i] != "--chord")
                measure.insert(measure.end(), {refusal.options[i], refusal.options[i + 1]});
        }
        const std::string info = RunTool(measure).out;
        // With no chord given the rib has the size that the window draws: 1.005136 in the report
        // stands for 100.5136 mm.
        const double chordMm = refusal.chordMm > 0.0 ? refusal.chordMm : InfoNumber(info, "chord: ") * 100.0;
        // Half the thickness in millimetres, rounded down to hundredths so that the named limit
        // still fits. For the default profile at 150 mm: 0.092736 x 150 / 2 = 6.9552, which gives
        // 6.95.
        const double mostMm = std::floor(InfoNumber(info, "maximum thickness: ") * chordMm / 2.0 * 100.0) / 100.0;
        const std::string most = korvan::text::FormatUpToDecimals(mostMm, 2);
        const std::string chord = korvan::text::FormatUpToDecimals(chordMm, 2);
        EXPECT_EQ(run.err, "korvan: --te-thickness: " + refusal.edgeMm + " mm is more than the rib of chord " + chord +
                               " mm takes: at most " + most + " mm, half its thickness\n");

        // A plate without thickness has a limit of 0, so there is no opened edge left to try.
        if (mostMm <= 0.0)
            continue;
        // The same request with the limit that the message named; it has to be taken, and the
        // file, if the case has one, is now the only entry in the folder.
        std::vector<std::string> taken = arguments;
        taken.insert(taken.end(), {"--te-thickness", most});
        const ToolRun accepted = RunTool(taken);
        EXPECT_EQ(accepted.status, 0) << most << ": " << accepted.err;
        EXPECT_EQ(folder.Entries().size(), refusal.file.empty() ? 0u : 1u);
    }
}

// --info measures the opened profile beside the sharp one: the gap is the
// edge over the chord, the thickness grows by no more than the gap and no less
// than the gap times where it was thickest, the mean line stays, and the lift
// is given with the sharp one's beside it.
TEST(CommandLineTool, InfoMeasuresTheOpenedProfile)
{
    // A profile, the edge to open it to, and the chord that turns the edge's millimetres into
    // parts of the chord.
    struct Opening {
        std::vector<std::string> options;
        double edgeMm;
        double chordMm; // 0 for the window's
    };
    // The first two rows differ only in the chord: 0.8 mm is a gap of 0.004 at 200 mm but 0.00533
    // at 150 mm. The last row is the largest of everything, with thickness, camber, chord and edge
    // at the ends of their ranges.
    const Opening openings[] = {
        {{"--thickness", "12", "--camber", "4", "--chord", "200"}, 0.8, 200.0},
        {{"--thickness", "12", "--camber", "4", "--chord", "150"}, 0.8, 150.0},
        {{"--thickness", "10"}, 0.5, 0.0},
        {{"--thickness", "40", "--camber", "20", "--chord", "1000", "--angle", "5"}, 10.0, 1000.0},
    };
    for (const Opening& opening : openings) {
        std::vector<std::string> arguments{"--info"};
        arguments.insert(arguments.end(), opening.options.begin(), opening.options.end());
        // The same profile with a sharp edge, for comparison. Starting at 1 skips --info, so the
        // rest can be read in pairs, and --chord is dropped because plain --info does not take it.
        std::vector<std::string> sharpArguments{arguments.front()};
        for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
            if (arguments[i] != "--chord")
                sharpArguments.insert(sharpArguments.end(), {arguments[i], arguments[i + 1]});
        }
        const ToolRun sharp = RunTool(sharpArguments);
        arguments.insert(arguments.end(), {"--te-thickness", korvan::text::FormatFixed(opening.edgeMm, 1)});
        const ToolRun run = RunTool(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const double chordMm = opening.chordMm > 0.0 ? opening.chordMm : InfoNumber(sharp.out, "chord: ") * 100.0;
        // The report gives the gap in parts of the chord right after the millimetres. The
        // tolerance is half of its sixth decimal.
        const double gap = InfoNumber(run.out, " mm, ");
        EXPECT_NEAR(gap, opening.edgeMm / chordMm, 5e-7) << run.out;

        const double thickness = InfoNumber(run.out, "maximum thickness: ");
        const double before = InfoNumber(sharp.out, "maximum thickness: ");
        const double beforeAt = InfoNumber(sharp.out, " at x = ");
        // For thickness 12 and camber 4 at 200 mm the sharp profile measures 0.109770 at x =
        // 0.252180 and the gap is 0.004. The opened one must lie between 0.109770 + 0.004 x
        // 0.252180 = 0.110779 and 0.109770 + 0.004 = 0.113770. The slack of 1e-6 allows for
        // figures that were rounded for printing.
        EXPECT_GT(thickness, before + gap * beforeAt - 1e-6) << run.out;
        EXPECT_LT(thickness, before + gap + 1e-6) << run.out;
        EXPECT_NE(run.out.find("(with the cusp " + korvan::text::FormatFixed(before, 6) + " at x = "),
                  std::string::npos)
            << run.out;
        // The mean line is the sharp profile's; the lift is the opened one's,
        // the sharp one's beside it, and a symmetric section at no angle has none.
        const std::size_t at = sharp.out.find("maximum camber: ");
        ASSERT_NE(at, std::string::npos);
        // The whole camber line up to its newline, figure and position, has to appear unchanged in
        // the report of the opened profile.
        const std::string camber = sharp.out.substr(at, sharp.out.find('\n', at) - at);
        EXPECT_NE(run.out.find(camber), std::string::npos) << camber << " in\n" << run.out;
        const std::string liftLabel = "\nlift coefficient: ";
        const std::size_t liftAt = sharp.out.find(liftLabel);
        ASSERT_NE(liftAt, std::string::npos) << sharp.out;
        // The lift is the last line of the report, so the number is what lies between the label
        // and the final newline; the 1 taken off the size leaves that newline out.
        const std::string sharpLift =
            sharp.out.substr(liftAt + liftLabel.size(), sharp.out.size() - 1 - liftAt - liftLabel.size());
        EXPECT_NE(run.out.find(liftLabel), std::string::npos) << run.out;
        EXPECT_TRUE(run.out.ends_with(" (with the cusp " + sharpLift + ")\n")) << run.out;
        // Opening the edge adds no lift by itself: where the sharp profile has none, the opened
        // one has to print zero as well, and without a minus sign.
        if (sharpLift == "0.000000") {
            EXPECT_TRUE(run.out.ends_with("\nlift coefficient: 0.000000 (with the cusp 0.000000)\n")) << run.out;
        }
    }
}

// A rib set of as many ribs as a wing may have is written.
TEST(CommandLineTool, RibSetsReachAThousandRibs)
{
    TemporaryFolder folder;
    const std::string dxf = folder.Path("ribs.dxf");
    // 1000 is the largest number accepted; the table of bad values refuses 1001. Both ends have to
    // move together if the limit changes.
    const ToolRun run = RunTool({"--export", dxf, "--chord", Repeated("120", 1000)});
    ASSERT_EQ(run.status, 0) << run.err;
    // One closed polyline per rib's outline.
    const std::vector<std::string> lines = Lines(ReadBytes(dxf));
    // Counts whole lines equal to the entity's name, so the word inside a longer line would not be
    // counted.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "LWPOLYLINE"), 1000);
}

TEST(CommandLineTool, DocumentsGiveTheirParameters)
{
    TemporaryFolder folder;
    const std::string document = folder.Path("airfoil.kor");
    WriteBytes(document, AirfoilFileForm::Write({12.0, 4.0, 3}));
    // The angle is checked through the report, since the coordinates of a .dat take no angle and
    // could not show it.
    EXPECT_EQ(RunTool({"--info", document}).out,
              RunTool({"--info", "--thickness", "12", "--camber", "4", "--angle", "3"}).out);

    ASSERT_EQ(RunTool({"--export", folder.Path("from-document.dat"), document}).status, 0);
    ASSERT_EQ(RunTool({"--export", folder.Path("from-options.dat"), "--thickness", "12", "--camber", "4"}).status, 0);
    // Equal byte for byte, so nothing of the document, such as its file name, may get into the
    // export.
    EXPECT_EQ(ReadBytes(folder.Path("from-document.dat")), ReadBytes(folder.Path("from-options.dat")));

    // The empty files of earlier versions open with the defaults.
    const std::string empty = folder.Path("empty.kor");
    // An empty file is a valid document and not a format error.
    WriteBytes(empty, "");
    EXPECT_EQ(RunTool({"--info", empty}).out, RunTool({"--info"}).out);
}

// The line is sound and only the document fails, so the status is 1 and there is no hint at
// --help. The path itself begins the message, in place of an option's name.
TEST(CommandLineTool, UnreadableDocumentsFail)
{
    TemporaryFolder folder;
    const std::string garbage = folder.Path("garbage.kor");
    // The form is right but thickness 99 lies outside 0 to 40, which is enough to reject the whole
    // document: values from a file are held to the same ranges as typed ones.
    WriteBytes(garbage, "KORVAN airfoil 1\nthickness=99\ncamber=0\nangle=0\n");
    const std::string missing = folder.Path("missing.kor");
    const Misuse failures[] = {
        {{"--info", missing}, missing + " was not found."},
        {{"--info", folder.Folder()}, folder.Folder() + " is a folder, not a file."},
        {{"--info", garbage}, garbage + ": Unexpected file format."},
        {{"--export", folder.Path("out.svg"), garbage}, garbage + ": Unexpected file format."},
        {{"--thumbnail", "64", garbage, folder.Path("preview.png")}, garbage + ": Unexpected file format."},
    };
    for (const Misuse& failure : failures)
        ExpectRefused(failure.arguments, 1, failure.message + "\n");
    // Only the document itself is left: neither the .svg nor the preview may be started before the
    // document has been read.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"garbage.kor"});
}

TEST(CommandLineTool, ExportReplacesAnOldFile)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("profile.svg");
    WriteBytes(path, "old content");
    ASSERT_EQ(RunTool({"--export", path}).status, 0);
    EXPECT_TRUE(ReadBytes(path).starts_with("<?xml")) << ReadBytes(path);
    // A single entry shows that the old file was replaced in place, with no temporary file or
    // backup left beside it.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"profile.svg"});
}

TEST(CommandLineTool, ExportIntoAMissingFolderFails)
{
    TemporaryFolder folder;
    // Each format is listed, and .svg, .png and .pdf a second time as pressure plots, since those
    // are drawn by other code and have to report a bad path in the same words.
    for (const char* name :
         {"out.dat", "out.svg", "out.png", "out.pdf", "out.dxf", "out.csv", "plot.svg", "plot.png", "plot.pdf"}) {
        // The folder "missing" is never created, so opening the output is what fails.
        const std::string path = folder.Path("missing/") + name;
        std::vector<std::string> arguments{"--export", path};
        // The names that begin with "plot" mark the runs that need --pressure.
        if (std::string_view(name).starts_with("plot"))
            arguments.push_back("--pressure");
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.err, "korvan: " + path + " contains an invalid path.\n");
    }
    EXPECT_TRUE(folder.Entries().empty());
}

// Runs the tool in a child process that may not write to the folder: as the
// unprivileged user when the tests run as root, who may write anywhere. Returns
// the exit status and what the child wrote to standard error.
ToolRun RunWithoutWriteAccess(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    // Empties the stdio buffers before the fork. Text still waiting in them would be copied into
    // the child and could come out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The child only writes, and its standard error goes into the pipe from here on. Its
        // standard output is thrown away, so run.out stays empty in the result.
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        constexpr uid_t kNobody = 65534;
        // The order matters: the groups have to be dropped while the process is still root,
        // because after setuid it may no longer change them. If any step fails the child ends with
        // 99, so a run that kept its rights cannot pass for a result.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(99);
        // _exit leaves without running the exit handlers and the test framework's clean-up that
        // the child copied from its parent. 98 stands for a line that the tool left to the
        // windows.
        _exit(RunCommandLineTool(arguments, &LinkedPictures).value_or(98));
    }
    // The parent has to give up its own writing end, or the read below would wait for ever: a pipe
    // reports its end only once all writers have closed it.
    close(pipeEnds[1]);
    ToolRun run;
    char buffer[256];
    // Reads to the end before waiting for the child. The other way round, a child with more to say
    // than the pipe holds would block on writing while the parent blocked on waiting.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // -1 marks a child that was ended by a signal and so has no exit status.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CommandLineTool, ExportWithoutWriteAccessLeavesTheFolderAsItWas)
{
    TemporaryFolder folder;
    const std::string old = folder.Path("old.dat");
    WriteBytes(old, "old content");
    // Without write permission on the folder, files can be neither created nor renamed nor removed
    // in it. Reading and entering stay open to everyone, so the unprivileged child still reaches
    // the files.
    ASSERT_EQ(chmod(folder.Folder().c_str(), 0555), 0);
    // The old file is closed to writing as well, so overwriting it in place is barred along with
    // replacing it.
    ASSERT_EQ(chmod(old.c_str(), 0444), 0);

    const std::string fresh = folder.Path("new.dat");
    ToolRun run = RunWithoutWriteAccess({"--export", fresh});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvan: Access to " + fresh + " was denied.\n");

    // An existing file takes another path than a new one: here the tool has something to lose, so
    // the old content is checked as well as the message.
    run = RunWithoutWriteAccess({"--export", old, "--thickness", "12"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvan: Access to " + old + " was denied.\n");
    EXPECT_EQ(ReadBytes(old), "old content");
    for (const char* name : {"new.svg", "new.pdf", "new.dxf"}) {
        const std::string path = folder.Path(name);
        // Several chords make a set of ribs, so the template formats are tried with more than one
        // outline to write.
        run = RunWithoutWriteAccess({"--export", path, "--chord", "200,180,160"});
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.err, "korvan: Access to " + path + " was denied.\n");
    }

    // The remaining kinds of output: a table at an angle, and pressure plots with and without a
    // target to search for first. In each line the file name is the second argument, which the
    // message has to repeat.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--export", folder.Path("new.csv"), "--angle", "3"},
          std::vector<std::string>{"--export", folder.Path("new.pdf"), "--pressure"},
          std::vector<std::string>{"--export", folder.Path("new.png"), "--pressure", "--target-thickness", "12"}}) {
        run = RunWithoutWriteAccess(arguments);
        EXPECT_EQ(run.status, 1) << arguments[1];
        EXPECT_EQ(run.err, "korvan: Access to " + arguments[1] + " was denied.\n");
    }
    // Neither a new file nor a temporary one may be left behind by any of the runs above.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.dat"});
}

} // namespace

namespace {

// How often the pictures were asked for since the last reset. Both functions below add to it, and
// a test has to set it to 0 before each run it wants to count.
int g_picturesAsked = 0;

// Counts the request and then hands over the real functions, so the export goes through as usual.
const PictureExport::EntryPoints* CountedPictures()
{
    ++g_picturesAsked;
    return LinkedPictures();
}

// Counts the request and returns null, which tells the tool that there are no pictures to be had.
const PictureExport::EntryPoints* NoPictures()
{
    ++g_picturesAsked;
    return nullptr;
}

} // namespace

// The pictures are asked for only once a picture's request was found sound:
// every usage error, a document that cannot be read, an output over the
// document and an inset that eats a rib are told without them, and a text
// format never asks.
TEST(CommandLineTool, AsksForThePicturesOnlyForASoundPictureRequest)
{
    const TemporaryFolder folder;
    const std::string png = folder.Path("a.png");
    const std::string document = folder.Path("wing.kvn");
    // Written out by hand in the document's own form: a first line that names the format and
    // version, then one value to a line.
    WriteBytes(document, "KORVAN airfoil 1\nthickness=12\ncamber=4\nangle=0\n");
    // The arguments, the status they have to end with, and how often the pictures may be asked
    // for, which is 0 or 1.
    struct Case {
        std::vector<std::string> line;
        int status;
        int asks;
    };
    // An .svg appears on both sides: the plain outline is a text format and asks for nothing,
    // while the pressure plot in the same format is a picture and asks once. The refused rows
    // include faults found late, such as an inset of 5 mm in a rib of 20 mm or a target out of
    // reach, so the request has to come after the geometry was checked.
    const std::vector<Case> cases{
        {{"--export", png, "--thickness", "99"}, 2, 0},
        {{"--export", png, "--pressure", "--chord", "100"}, 2, 0},
        {{"--export", folder.Path("a.pdf"), "--chord", "200,20", "--inset", "5"}, 2, 0},
        {{"--export", folder.Path("p.pdf"), "--pressure", "--target-thickness", "90"}, 2, 0},
        {{"--thumbnail", "8", document, png}, 2, 0},
        {{"--thumbnail", "64", document}, 2, 0},
        {{"--export", png, folder.Path("missing.kvn")}, 1, 0},
        {{"--thumbnail", "64", document, document}, 1, 0},
        {{"--export", folder.Path("a.svg"), "--pressure", "--angle", "11"}, 2, 0},
        {{"--export", folder.Path("a.svg")}, 0, 0},
        {{"--export", folder.Path("a.dxf"), "--chord", "200"}, 0, 0},
        {{"--export", png}, 0, 1},
        {{"--export", folder.Path("b.pdf"), "--chord", "200,20"}, 0, 1},
        {{"--export", folder.Path("p.svg"), "--pressure"}, 0, 1},
        {{"--thumbnail", "64", document, folder.Path("t.png")}, 0, 1},
    };
    for (const Case& c : cases) {
        g_picturesAsked = 0;
        // The result is optional, so a line left to the windows would not equal any status and
        // would fail here too.
        EXPECT_EQ(RunCommandLineTool(c.line, &CountedPictures), c.status) << c.line[1] << " " << c.line[2];
        EXPECT_EQ(g_picturesAsked, c.asks) << c.line[1] << " " << c.line[2];
    }
    std::vector<std::string> written = folder.Entries();
    // Sorted because the order in which a folder lists its entries is not fixed.
    std::sort(written.begin(), written.end());
    // Besides the document, exactly the outputs of the rows with status 0; a refused row leaves
    // nothing.
    EXPECT_EQ(written, (std::vector<std::string>{"a.dxf", "a.png", "a.svg", "b.pdf", "p.svg", "t.png", "wing.kvn"}));
}

// Where the pictures cannot be had, whoever asked for them told standard
// error why: the tool adds nothing, writes nothing, and ends with status 1.
TEST(CommandLineTool, WithoutPicturesAPictureFailsAndTheTextFormatsDoNot)
{
    const TemporaryFolder folder;
    const std::string document = folder.Path("wing.kvn");
    WriteBytes(document, "KORVAN airfoil 1\nthickness=12\ncamber=4\nangle=0\n");
    for (const std::vector<std::string>& line : std::vector<std::vector<std::string>>{
             {"--export", folder.Path("a.png")},
             {"--export", folder.Path("a.pdf"), "--chord", "200"},
             {"--export", folder.Path("plot.svg"), "--pressure"},
             {"--thumbnail", "64", document, folder.Path("t.png")},
         }) {
        g_picturesAsked = 0;
        // Captured anew for each line, and taken back before the next one starts. The tool must
        // stay silent, because the source of the pictures has already given the reason and a
        // second message would only repeat the failure.
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunCommandLineTool(line, &NoPictures), 1) << line[1];
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << line[1];
        // Asked once and not again after the refusal, so the reason is not told twice either.
        EXPECT_EQ(g_picturesAsked, 1) << line[1];
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"wing.kvn"});

    // A text format has to work on a system where the pictures cannot be had, so this succeeds
    // with the source that returns null.
    EXPECT_EQ(RunCommandLineTool({"--export", folder.Path("a.svg")}, &NoPictures), 0);
    std::vector<std::string> written = folder.Entries();
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"a.svg", "wing.kvn"}));
}
