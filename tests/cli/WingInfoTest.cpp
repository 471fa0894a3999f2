// --info of a half wing: the root's section as --info prints it alone, then
// a table of the ribs, held against the planform worked out here on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "ToolTestSupport.h"

namespace {

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Where each of the names ends in the header line; a name missing fails the test.
std::vector<std::size_t> NameEnds(const std::string& header, const std::vector<std::string>& names)
{
    std::vector<std::size_t> ends;
    std::size_t from = 0;
    for (const std::string& name : names) {
        const std::size_t at = header.find(name, from);
        EXPECT_NE(at, std::string::npos) << name << " in " << header;
        if (at == std::string::npos)
            return ends;
        from = at + name.size();
        ends.push_back(from);
    }
    return ends;
}

struct Cell {
    std::string text;
    // One past its last character.
    std::size_t end;
};

std::vector<Cell> Cells(const std::string& line)
{
    std::vector<Cell> cells;
    const std::regex word("[^ ]+");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), word); it != std::sregex_iterator(); ++it)
        cells.push_back({it->str(), static_cast<std::size_t>(it->position() + it->length())});
    return cells;
}

// A tapered half wing with its leading edge swept, washed out, its tip's
// section thinner and flatter, two spars and a blunt trailing edge: every rib
// its number, station, chord, twist and section, its leading edge in plan
// and each spar's crossing from it, each number under its column's name, to
// a tenth of a millimetre and a hundredth of a degree or a percent.
TEST(WingInfo, ListsEveryRibAfterTheRootsSection)
{
    const std::vector<std::string> section{"--thickness", "12", "--camber", "4", "--te-thickness", "0.8"};
    const std::vector<std::string> wing{"--span",  "600",        "--ribs",          "9", "--chord",      "220,150",
                                        "--sweep", "4",          "--washout",       "2", "--spar",       "25:6x3",
                                        "--spar",  "60:4x2:top", "--tip-thickness", "9", "--tip-camber", "2"};
    const ToolRun run = RunTool(Joined(Joined({"--info"}, section), wing));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.err, "");
    // The root's section, at the root's chord, as --info prints it alone.
    const ToolRun alone = RunTool(Joined(Joined({"--info"}, section), {"--chord", "220"}));
    ASSERT_EQ(alone.status, 0) << alone.err;
    ASSERT_TRUE(run.out.starts_with(alone.out)) << run.out;

    const std::vector<std::string> lines = Lines(run.out.substr(alone.out.size()));
    constexpr std::size_t kRibs = 9;
    ASSERT_GT(lines.size(), kRibs) << run.out;
    const std::string& header = lines[lines.size() - kRibs - 1];
    const std::vector<std::string> names{"rib",    "station",      "chord",     "twist",    "thickness",
                                         "camber", "leading edge", "spar 25 %", "spar 60 %"};
    const std::vector<std::size_t> ends = NameEnds(header, names);
    ASSERT_EQ(ends.size(), names.size());

    const double span = 600.0;
    const double slope = std::tan(4.0 * std::numbers::pi / 180.0);
    const double tipLeadingEdge = span * slope;
    for (std::size_t i = 0; i < kRibs; ++i) {
        const std::string& line = lines[lines.size() - kRibs + i];
        const std::vector<Cell> cells = Cells(line);
        ASSERT_EQ(cells.size(), names.size()) << line;
        for (std::size_t c = 0; c < names.size(); ++c)
            EXPECT_EQ(cells[c].end, ends[c]) << names[c] << " is not under its name: " << line;

        const double along = static_cast<double>(i) / (kRibs - 1);
        const double station = span * along;
        const double chord = 220.0 + (150.0 - 220.0) * along;
        const double leadingEdge = station * slope;
        const auto sparAt = [&](double fraction) {
            const double root = fraction * 220.0;
            const double tip = tipLeadingEdge + fraction * 150.0;
            return root + (tip - root) * along - leadingEdge;
        };
        struct Expected {
            double value;
            int decimals;
        };
        const Expected expected[] = {
            {static_cast<double>(i + 1), 0},
            {station, 1},
            {chord, 1},
            {2.0 * along, 2},
            {12.0 - 3.0 * along, 2},
            {4.0 - 2.0 * along, 2},
            {leadingEdge, 1},
            {sparAt(0.25), 1},
            {sparAt(0.6), 1},
        };
        for (std::size_t c = 0; c < names.size(); ++c) {
            const std::string& text = cells[c].text;
            const std::size_t point = text.find('.');
            EXPECT_EQ(point == std::string::npos ? 0 : text.size() - point - 1,
                      static_cast<std::size_t>(expected[c].decimals))
                << names[c] << ": " << text;
            EXPECT_NEAR(Number(text), expected[c].value, 0.5 * std::pow(10.0, -expected[c].decimals) + 1e-9)
                << names[c] << " of rib " << i + 1;
        }
    }
}

struct Refusal {
    std::vector<std::string> arguments;
    std::string message;
};

// The wing's options that the table takes stand with --info only where the
// option table lets them; the others, and bad values, are refused by name.
TEST(WingInfo, RefusesWhatTheTableDoesNotTake)
{
    const std::string tryHelp = "\n" + std::string(kTryHelp);
    const Refusal refusals[] = {
        {{"--info", "--spar", "25:6x3"}, "--spar applies to --export, or to --info with --span" + tryHelp},
        {{"--info", "--span", "600", "--datum", "5"}, "--datum applies to --export only" + tryHelp},
        {{"--info", "--span", "600", "--inset", "1"}, "--inset applies to --export only" + tryHelp},
        {{"--info", "--span", "600", "--holes", "40"}, "--holes applies to --export only" + tryHelp},
        {{"--info", "--span", "600", "--towers", "900"}, "--towers applies to --export only" + tryHelp},
        {{"--info", "--chord", "220,150", "--ribs", "9"}, "--ribs needs --span" + tryHelp},
        {{"--info", "--washout", "2"}, "--washout needs --span" + tryHelp},
        {{"--info", "--span", "5001"}, "--span: Please enter a number between 20 and 5000.\n"},
        {{"--info", "--span", "600", "--ribs", "9", "--chord", "220,200,150"},
         "--chord: Please enter one chord, the root's and the tip's, or one for each of the 9 ribs.\n"},
        {{"--info", "--span", "600", "--stations", "0,300,600", "--chord", "200,60,200", "--spar", "25:6x3", "--spar",
          "80:3x2"},
         "--spar '80:3x2': the spar line, straight from the root to the tip, runs outside rib 2, of chord 60 mm\n"},
        {{"--info", "--span", "600", "--spar", "25:6x3", "--spar", "101:3x2"},
         "--spar '101:3x2', position '101': Please enter a number between 0 and 100.\n"},
    };
    for (const Refusal& refusal : refusals)
        ExpectRefused(refusal.arguments, 2, refusal.message);
}

// A trailing edge that a rib of the wing cannot take is refused as the
// templates of the same wing refuse it, whichever rib it is.
TEST(WingInfo, RefusesATrailingEdgeAsTheTemplatesDo)
{
    TemporaryFolder folder;
    for (const std::vector<std::string>& wing : {
             std::vector<std::string>{"--span", "600", "--chord", "220,20", "--te-thickness", "1.5"},
             std::vector<std::string>{"--span", "600", "--ribs", "5", "--chord", "150", "--tip-thickness", "3",
                                      "--te-thickness", "2.5"},
         }) {
        const ToolRun templates = RunTool(Joined({"--export", folder.Path("wing.svg")}, wing));
        ASSERT_EQ(templates.status, 2) << templates.err;
        const ToolRun info = RunTool(Joined({"--info"}, wing));
        EXPECT_EQ(info.status, 2);
        EXPECT_EQ(info.out, "");
        EXPECT_EQ(info.err, templates.err);
    }
    EXPECT_TRUE(folder.Entries().empty());
}

} // namespace
