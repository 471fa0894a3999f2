// The next option, added as one row of the table: --help, the manual page
// written from --help, and the checks of a command line all know it; and the
// next action, added as one row of the actions, in the usage lines of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "ToolTestSupport.h"
#include "cli/ActionRows.h"
#include "cli/CommandLineOptions.h"
#include "cli/HelpText.h"

using namespace korvan::cli;

namespace {

constexpr auto kColour = static_cast<Option>(kOptionCount);

// The program's rows and one for "--colour NAME", for the templates only.
std::vector<OptionRow> RowsWithColour()
{
    std::vector<OptionRow> rows(OptionRows().begin(), OptionRows().end());
    rows.push_back({.option = kColour,
                    .name = "--colour",
                    .valueName = "NAME",
                    .help = "the outline's colour on paper, .svg and .pdf, {range}\n  (default 0, black)",
                    .min = 0.0,
                    .max = 9.0,
                    .uses = kUseSvg | kUsePdf});
    return rows;
}

const std::string kColourParagraph = "  --colour NAME    the outline's colour on paper, .svg and .pdf, 0 to 9\n"
                                     "                     (default 0, black)\n";

// What the checks make of a command line against rows: its misuse, or what its
// form is wrong in, or "" for a sound one.
std::string Misuse(const std::vector<std::string>& arguments, std::span<const OptionRow> rows)
{
    const auto parsed = ParseCommandLineOptions(arguments, rows);
    if (!parsed)
        return parsed.Error();
    return MisuseOf(*parsed, rows).value_or("");
}

TEST(OptionTable, AnOptionAddedInOneRowIsInTheHelpAfterTheOthers)
{
    const std::string help = HelpText();
    const std::string extended = HelpText(RowsWithColour());
    const std::size_t measures = help.find("\nThe trailing edge");
    ASSERT_NE(measures, std::string::npos);
    EXPECT_EQ(extended, help.substr(0, measures) + kColourParagraph + help.substr(measures));
    EXPECT_EQ(help.find("--colour"), std::string::npos);
    // The tool prints the table's help, not a text of its own.
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, help);
}

// The manual page that cmake/ManPage.cmake writes for a program whose --help is help.
std::string ManPageOf(const std::string& help)
{
    const TemporaryFolder folder;
    const std::string helpFile = folder.Path("help.txt");
    WriteBytes(helpFile, help);
    // A program whose --help is help.
    const std::string program = folder.Path("program.sh");
    WriteBytes(program, "#!/bin/sh\ncat '" + helpFile + "'\n");
    EXPECT_EQ(chmod(program.c_str(), 0755), 0);
    const std::string page = folder.Path("korvan.1");
    const std::string command = std::string("'") + KORVAN_CMAKE + "' -DPROGRAM='" + program +
                                "' -DVERSION=1.0 -DOUTPUT='" + page + "' -P '" + KORVAN_MAN_PAGE_SCRIPT + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadBytes(page);
}

TEST(OptionTable, AnOptionAddedInOneRowIsOnTheManualPage)
{
    const std::string roff = ManPageOf(HelpText(RowsWithColour()));
    EXPECT_NE(roff.find(".SH DESCRIPTION\n"), std::string::npos);
    const std::size_t examples = roff.find(".SH EXAMPLES\n");
    const std::size_t colour = roff.find(kColourParagraph);
    ASSERT_NE(colour, std::string::npos) << roff;
    EXPECT_LT(colour, examples);
}

TEST(OptionTable, AnOptionAddedInOneRowIsCheckedAsItsRowSays)
{
    const std::vector<OptionRow> rows = RowsWithColour();
    struct Case {
        std::vector<std::string> arguments;
        std::string misuse;
    };
    const std::vector<Case> cases{
        {{"--export", "a.svg", "--colour", "3"}, ""},
        {{"--export", "a.pdf", "--colour=3", "wing.kvn"}, ""},
        {{"--export", "a.png", "--colour", "3"}, "--colour applies to .svg and .pdf only"},
        {{"--export", "a.dxf", "--colour", "3"}, "--colour applies to .svg and .pdf only"},
        {{"--export", "a.svg", "--pressure", "--colour", "3"}, "--colour cannot be combined with --pressure"},
        {{"--info", "--colour", "3"}, "--colour applies to --export only"},
        {{"--thumbnail", "64", "wing.kvn", "a.png", "--colour", "3"}, "--colour cannot be combined with --thumbnail"},
        {{"--export", "a.svg", "--colour"}, "option '--colour' requires an argument"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Misuse(c.arguments, rows), c.misuse) << c.arguments[0] << " " << c.arguments[1];
        // Without the row the option is not the tool's.
        const auto colour = std::find_if(c.arguments.begin(), c.arguments.end(),
                                         [](const std::string& a) { return a.starts_with("--colour"); });
        EXPECT_EQ(Misuse(c.arguments, OptionRows()), "unrecognized option '" + *colour + "'") << c.arguments[1];
    }
}

// A row marked to repeat keeps every value given to it, in order, with "=" or
// without; any other row keeps the last, as a command line always has.
TEST(OptionTable, ARowThatRepeatsKeepsEveryValueInOrder)
{
    std::vector<OptionRow> rows = RowsWithColour();
    rows.back().repeats = true;
    const std::vector<std::string> arguments{"--export",   "a.svg",   "--colour", "3",        "--chord", "100",
                                             "--colour=5", "--chord", "200",      "--colour", "",        "wing.kvn"};
    const auto line = ParseCommandLineOptions(arguments, rows);
    ASSERT_TRUE(line) << line.Error();
    EXPECT_EQ(line->Every(kColour), (std::vector<std::string>{"3", "5", ""}));
    EXPECT_EQ((*line)[Option::Chord], "200");
    EXPECT_TRUE(line->Every(Option::Chord).empty());
    EXPECT_EQ(line->operands, std::vector<std::string>{"wing.kvn"});
    EXPECT_EQ(Misuse(arguments, rows), "");

    // The program's own repeating row.
    const auto spars = ParseCommandLineOptions({"--export", "a.dxf", "--spar", "25:6x3", "--spar=60:4x2:top"});
    ASSERT_TRUE(spars) << spars.Error();
    EXPECT_EQ(spars->Every(Option::Spar), (std::vector<std::string>{"25:6x3", "60:4x2:top"}));
}

constexpr auto kRender = static_cast<Option>(kOptionCount);

// The program's rows with "--render FILE", and its action, called with a form
// too long for one line.
std::vector<OptionRow> RowsWithRender()
{
    std::vector<OptionRow> rows(OptionRows().begin(), OptionRows().end());
    rows.push_back({.option = kRender, .name = "--render", .valueName = "FILE", .help = "render the profile to FILE"});
    return rows;
}

constexpr std::string_view kRenderForms[] = {
    "--render FILE [--thickness T] [--camber C] [--chord MM[,MM...]] [--line-width MM] DOCUMENT"};

std::vector<ActionRow> ActionsWithRender()
{
    std::vector<ActionRow> actions(ActionRows().begin(), ActionRows().end());
    actions.push_back({.option = kRender, .forms = kRenderForms, .checked = true});
    return actions;
}

// After the last action's line, its line continued under the action's value.
const std::string kRenderUsage = "  or:  korvan --render FILE [--thickness T] [--camber C] [--chord MM[,MM...]]\n"
                                 "                            [--line-width MM] DOCUMENT\n";

TEST(OptionTable, AnActionAddedInOneRowIsInTheUsageLinesAfterTheOthers)
{
    const std::string help = HelpText();
    const std::string extended = HelpText(RowsWithRender(), ActionsWithRender());
    const std::size_t description = help.find("Draw Joukowski airfoils.");
    const std::size_t measures = help.find("\nThe trailing edge");
    ASSERT_NE(description, std::string::npos);
    ASSERT_NE(measures, std::string::npos);
    EXPECT_EQ(extended, help.substr(0, description) + kRenderUsage + help.substr(description, measures - description) +
                            "  --render FILE    render the profile to FILE\n" + help.substr(measures));
    // Every usage line after the first is an action's form: without the
    // actions only the windows' line is left.
    EXPECT_EQ(HelpText(OptionRows(), {}), "Usage: korvan [DOCUMENT]\n" + help.substr(description));
}

TEST(OptionTable, AnActionAddedInOneRowIsOnTheManualPage)
{
    const std::string roff = ManPageOf(HelpText(RowsWithRender(), ActionsWithRender()));
    const std::size_t description = roff.find(".SH DESCRIPTION\n");
    const std::size_t render = roff.find(kRenderUsage);
    ASSERT_NE(render, std::string::npos) << roff;
    EXPECT_LT(description, render);
    EXPECT_LT(render, roff.find(".SH EXAMPLES\n"));
}

} // namespace
