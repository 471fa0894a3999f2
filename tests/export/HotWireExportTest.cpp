#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "ExactSection.h"
#include "ToolTestSupport.h"

namespace {

using korvan::profile::AirfoilParameters;
using korvan::profile::Point;

// The cutter's resolution the path keeps to, with the program's thousandths
// of a millimetre carried from the towers back to the core's faces.
constexpr double kToleranceMm = 0.01;

struct Finished {
    int status = -1;
    std::string out;
};

// What a program run in folder wrote to standard output, and how it ended:
// LinuxCNC's interpreters keep their parameters in a file of the folder they
// run in, and rs274 its tool table's map in the home folder, which the test's
// folder stands for.
Finished RunIn(const std::string& folder, const std::vector<std::string>& command)
{
    std::vector<std::string> environment{"HOME=" + folder};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).substr(0, 5) != "HOME=")
            environment.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    Finished finished;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        finished.out.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    EXPECT_EQ(spawned, 0) << command.front();
    int status = -1;
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        finished.status = WEXITSTATUS(status);
    return finished;
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A core as the command line gives it, and the machine it is cut on.
struct Core {
    const char* name;
    AirfoilParameters parameters;
    double rootChordMm;
    double tipChordMm;
    double lengthMm;
    double spacingMm;
    // Where the root's face is from the X/Y tower; none for the default.
    std::optional<double> rootFaceMm;
    double kerfMm;
    double feedMmPerMin;
    // The wing's leading edge swept back, its tip washed out nose down about
    // the spar line at a quarter of the chord, and its tip's own section.
    double sweepDeg = 0.0;
    double washoutDeg = 0.0;
    std::optional<AirfoilParameters> tipSection = std::nullopt;
    // The trailing edge opened at the root's and the tip's chord, and the
    // core cut undersize for its sheeting.
    SectionCut cut = {};
};

const Core kCores[] = {
    {"tapered, the root's face named", {12.0, 4.0}, 220.0, 150.0, 600.0, 900.0, 150.0, 0.0, 300.0},
    {"untapered, in the middle", {9.0, 2.0}, 180.0, 180.0, 400.0, 800.0, std::nullopt, 0.0, 150.0},
    {"tapered, flush with the far tower, with a kerf", {14.0, 5.0}, 250.0, 120.0, 700.0, 1000.0, 300.0, 1.6, 200.0},
    {"swept, washed out, the tip's section thinner",
     {12.0, 4.0},
     220.0,
     150.0,
     600.0,
     900.0,
     100.0,
     0.8,
     250.0,
     3.0,
     2.0,
     AirfoilParameters{9.0, 2.0}},
    {"tapered, opened at both chords",
     {12.0, 4.0},
     220.0,
     150.0,
     600.0,
     900.0,
     150.0,
     0.0,
     300.0,
     0.0,
     0.0,
     std::nullopt,
     SectionCut{0.8, 0.0}},
    {"swept, sheeted",
     {12.0, 4.0},
     220.0,
     150.0,
     600.0,
     900.0,
     std::nullopt,
     0.0,
     200.0,
     3.0,
     0.0,
     std::nullopt,
     SectionCut{0.0, 1.5}},
    {"opened and sheeted, washed out, the tip's section thinner",
     {12.0, 4.0},
     220.0,
     150.0,
     600.0,
     900.0,
     std::nullopt,
     0.0,
     200.0,
     0.0,
     2.0,
     AirfoilParameters{9.0, 2.0},
     SectionCut{0.8, 1.5}},
    {"opened past its sheeting, swept, washed out, with a kerf",
     {12.0, 4.0},
     220.0,
     150.0,
     600.0,
     900.0,
     100.0,
     0.8,
     250.0,
     3.0,
     2.0,
     std::nullopt,
     SectionCut{4.0, 1.0}},
};

std::string Number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

std::vector<std::string> Arguments(const Core& core, const std::string& path, const std::string& axes)
{
    std::vector<std::string> arguments = ParameterOptions(core.parameters);
    const auto number = Number;
    // One chord stands for both ends.
    const std::string chords = core.rootChordMm == core.tipChordMm
                                   ? number(core.rootChordMm)
                                   : number(core.rootChordMm) + "," + number(core.tipChordMm);
    std::string towers = number(core.spacingMm);
    if (core.rootFaceMm)
        towers += "," + number(*core.rootFaceMm);
    for (const std::string& argument :
         {std::string("--export"), path, std::string("--chord"), chords, std::string("--span"), number(core.lengthMm),
          std::string("--towers"), towers, std::string("--kerf"), number(core.kerfMm), std::string("--feed"),
          number(core.feedMmPerMin), std::string("--axes"), axes, std::string("--sweep"), number(core.sweepDeg),
          std::string("--washout"), number(core.washoutDeg)})
        arguments.push_back(argument);
    for (const auto& [option, mm] :
         {std::pair{"--te-thickness", core.cut.trailingEdgeMm}, std::pair{"--inset", core.cut.insetMm}}) {
        if (mm > 0.0) {
            arguments.push_back(option);
            arguments.push_back(number(mm));
        }
    }
    if (core.tipSection) {
        for (const std::string& argument : {std::string("--tip-thickness"), number(core.tipSection->dThickness),
                                            std::string("--tip-camber"), number(core.tipSection->dCamber)})
            arguments.push_back(argument);
    }
    return arguments;
}

// One move of LinuxCNC's: the wire's ends at the two towers.
struct Move {
    bool rapid = false;
    Point near;
    Point far;
};

struct Reading {
    QJsonObject json;
    std::vector<Move> moves;
};

// The program as LinuxCNC's interpreter reads it on a machine of those axes.
Reading ReadByLinuxCnc(const TemporaryFolder& folder, const std::string& path, const std::string& axes)
{
    const Finished read = RunIn(folder.Folder(), {"/usr/bin/python3", KORVAN_NGC_READER, path, axes});
    EXPECT_EQ(read.status, 0);
    Reading reading;
    reading.json = QJsonDocument::fromJson(QByteArray::fromStdString(read.out)).object();
    const bool uv = axes == "xyuv";
    for (const QJsonValue& value : reading.json["moves"].toArray()) {
        const QJsonObject move = value.toObject();
        reading.moves.push_back({move["kind"].toString() == "rapid",
                                 {move["x"].toDouble(), move["y"].toDouble()},
                                 {move[uv ? "u" : "z"].toDouble(), move[uv ? "v" : "a"].toDouble()}});
        // The axes of the other naming stay where they are.
        EXPECT_EQ(move[uv ? "z" : "u"].toDouble(), 0.0);
        EXPECT_EQ(move[uv ? "a" : "v"].toDouble(), 0.0);
    }
    return reading;
}

// Where the wire of move crosses the plane at distance z from the X/Y tower.
Point AtPlane(const Move& move, double z, double spacingMm)
{
    const double s = z / spacingMm;
    return {move.near.x + (move.far.x - move.near.x) * s, move.near.y + (move.far.y - move.near.y) * s};
}

double Distance(Point p, Point q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The farthest any point of the exact outline is from the polyline through points.
double Uncovered(const ExactSection& section, const std::vector<Point>& points)
{
    double farthest = 0.0;
    const auto& outline = section.Outline();
    for (std::size_t i = 0; i < outline.size(); i += 11) {
        double nearest = INFINITY;
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            const Point a = points[k];
            const Point b = points[k + 1];
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double l2 = dx * dx + dy * dy;
            const double s =
                l2 > 0.0 ? std::clamp(((outline[i].x - a.x) * dx + (outline[i].y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
            nearest = std::min(nearest, Distance(outline[i], {a.x + s * dx, a.y + s * dy}));
        }
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

// The tip as the wing sets it in its face: behind the root's leading edge by
// the sweep, turned about its spar point, which the turn about the leading
// edge that the exact section makes would carry away.
ExactSection TipOf(const Core& core)
{
    const double turn = core.washoutDeg * std::numbers::pi / 180.0;
    const double spar = 0.25 * core.tipChordMm;
    const double leadingEdge = core.lengthMm * std::tan(core.sweepDeg * std::numbers::pi / 180.0);
    return ExactSection(core.tipSection.value_or(core.parameters), core.tipChordMm, core.washoutDeg,
                        {leadingEdge + spar * (1.0 - std::cos(turn)), -spar * std::sin(turn)}, core.cut);
}

TEST(HotWireExport, LinuxCncReadsItAndTheWirePassesBothExactOutlines)
{
    for (const Core& core : kCores) {
        for (const std::string axes : {"xyuv", "xyza"}) {
            SCOPED_TRACE(std::string(core.name) + ", " + axes);
            TemporaryFolder folder;
            const std::string path = folder.Path("core.ngc");
            const ToolRun run = RunTool(Arguments(core, path, axes));
            ASSERT_EQ(run.status, 0) << run.err;
            KeepForInspection(path, std::string("core-") + axes + ".ngc");
            const std::string program = FileText(path);
            EXPECT_NE(program.find("G21 G90"), std::string::npos);
            // GRBL's line buffer takes 80 characters with the line's end.
            for (const std::string& line : Lines(program))
                EXPECT_LT(line.size(), 80u) << line;

            const Reading reading = ReadByLinuxCnc(folder, path, axes);
            ASSERT_TRUE(reading.json["error"].isNull()) << reading.json["error"].toString().toStdString();
            EXPECT_TRUE(reading.json["feeds"].toArray().contains(core.feedMmPerMin));
            const std::vector<Move>& moves = reading.moves;
            // Up, over, down, in, round, out, up.
            ASSERT_GT(moves.size(), 100u);
            ASSERT_TRUE(moves[0].rapid && moves[1].rapid);
            EXPECT_TRUE(std::none_of(moves.begin() + 2, moves.end(), [](const Move& m) { return m.rapid; }));

            const double rootFace = core.rootFaceMm.value_or((core.spacingMm - core.lengthMm) / 2.0);
            const double tipFace = rootFace + core.lengthMm;
            const ExactSection root(core.parameters, core.rootChordMm, 0.0, {}, core.cut);
            const ExactSection tip = TipOf(core);
            const std::size_t in = 3;
            const std::size_t out = moves.size() - 2;
            std::vector<Point> rootPath;
            std::vector<Point> tipPath;
            for (std::size_t i = in; i <= out - 1; ++i) {
                rootPath.push_back(AtPlane(moves[i], rootFace, core.spacingMm));
                tipPath.push_back(AtPlane(moves[i], tipFace, core.spacingMm));
            }
            for (const auto& [section, line, face] : {std::tuple{&root, &rootPath, "root"}, {&tip, &tipPath, "tip"}}) {
                std::vector<Point> visited;
                for (std::size_t i = 0; i < line->size(); ++i) {
                    visited.push_back((*line)[i]);
                    if (i + 1 < line->size())
                        visited.push_back(
                            {((*line)[i].x + (*line)[i + 1].x) / 2, ((*line)[i].y + (*line)[i + 1].y) / 2});
                }
                double nearest = INFINITY;
                double farthest = 0.0;
                for (const Point& p : visited) {
                    nearest = std::min(nearest, section->DistanceTo(p));
                    farthest = std::max(farthest, section->DistanceTo(p));
                }
                EXPECT_GT(nearest, core.kerfMm / 2.0 - kToleranceMm) << face;
                EXPECT_LT(farthest, core.kerfMm / 2.0 + kToleranceMm) << face;
                EXPECT_LT(Uncovered(*section, *line), core.kerfMm / 2.0 + kToleranceMm) << face;
                // Round and back to the trailing edge, where it began.
                EXPECT_LT(Distance(line->front(), line->back()), 1e-9) << face;
                EXPECT_NEAR(Distance(line->front(), section->TrailingEdge()), core.kerfMm / 2.0, kToleranceMm) << face;
            }
            // The wire straight on the core: on the outlines themselves, its
            // two ends as far round each from the trailing edge at every move.
            if (core.kerfMm == 0.0) {
                double mismatch = 0.0;
                for (std::size_t i = 1; i + 1 < rootPath.size(); ++i)
                    mismatch = std::max(mismatch, std::abs(root.FractionAt(rootPath[i]) - tip.FractionAt(tipPath[i])));
                EXPECT_LT(mismatch, 1e-4);
            }
            // The wire comes in level along the chord from behind each
            // trailing edge, and leaves the way it came.
            for (const double face : {rootFace, tipFace}) {
                const Point start = AtPlane(moves[in], face, core.spacingMm);
                const Point leadIn = AtPlane(moves[in - 1], face, core.spacingMm);
                EXPECT_NEAR(leadIn.x - start.x, 20.0, kToleranceMm);
                EXPECT_NEAR(leadIn.y, start.y, kToleranceMm);
                const Point leadOut = AtPlane(moves[out], face, core.spacingMm);
                EXPECT_NEAR(Distance(leadOut, leadIn), 0.0, kToleranceMm);
            }
            // Down to the lead-in and up from the lead-out straight, from a
            // height above all of the cut at both towers.
            double highest = -INFINITY;
            for (std::size_t i = in - 1; i <= out; ++i)
                highest = std::max({highest, moves[i].near.y, moves[i].far.y});
            for (const std::size_t i : {std::size_t{1}, moves.size() - 1}) {
                EXPECT_GT(moves[i].near.y, highest + 5.0);
                EXPECT_NEAR(moves[i].near.y, moves[i].far.y, 1e-9);
            }
            EXPECT_NEAR(moves[0].near.y, moves[1].near.y, 1e-9);
            for (const std::size_t i : {std::size_t{1}, moves.size() - 1}) {
                EXPECT_NEAR(Distance(moves[i].near, {moves[in - 1].near.x, moves[i].near.y}), 0.0, 1e-9);
                EXPECT_NEAR(Distance(moves[i].far, {moves[in - 1].far.x, moves[i].far.y}), 0.0, 1e-9);
            }
        }
    }
}

// The interpreter on its own reads a four-axis program of X Y Z A; it knows
// no U or V without a machine's configuration, which the reader above gives.
TEST(HotWireExport, TheStandaloneInterpreterReadsTheFourAxisProgram)
{
    for (const Core& core : kCores) {
        SCOPED_TRACE(core.name);
        TemporaryFolder folder;
        const std::string path = folder.Path("core.ngc");
        ASSERT_EQ(RunTool(Arguments(core, path, "xyza")).status, 0);
        const Finished read = RunIn(folder.Folder(), {"rs274", "-g", path});
        EXPECT_EQ(read.status, 0) << read.out;
        const std::string program = FileText(path);
        std::size_t feeds = 0;
        for (std::size_t at = 0; (at = program.find("\nG1 ", at)) != std::string::npos; ++at)
            ++feeds;
        std::size_t read_feeds = 0;
        for (std::size_t at = 0; (at = read.out.find("STRAIGHT_FEED(", at)) != std::string::npos; ++at)
            ++read_feeds;
        EXPECT_GT(feeds, 100u);
        EXPECT_EQ(read_feeds, feeds);
    }
}

// GRBL's senders and many hot-wire programs save and open G-code as .nc or
// .gcode: each name, in any letter case, is the program of .ngc.
TEST(HotWireExport, EveryGCodeNameIsTheSameProgram)
{
    const Core& core = kCores[0];
    TemporaryFolder folder;
    const std::string ngc = folder.Path("core.ngc");
    ASSERT_EQ(RunTool(Arguments(core, ngc, "xyuv")).status, 0);
    const std::vector<Move> expected = ReadByLinuxCnc(folder, ngc, "xyuv").moves;
    ASSERT_GT(expected.size(), 100u);
    for (const char* name : {"core.nc", "core.gcode", "CORE.NC", "Core.GCode"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.Path(name);
        const ToolRun run = RunTool(Arguments(core, path, "xyuv"));
        ASSERT_EQ(run.status, 0) << run.err;
        const Reading reading = ReadByLinuxCnc(folder, path, "xyuv");
        EXPECT_TRUE(reading.json["error"].isNull()) << reading.json["error"].toString().toStdString();
        ASSERT_EQ(reading.moves.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Move& move = reading.moves[i];
            EXPECT_EQ(move.rapid, expected[i].rapid) << i;
            EXPECT_EQ(Distance(move.near, expected[i].near) + Distance(move.far, expected[i].far), 0.0) << i;
        }
    }
}

// The two ends of a core as the command line gives them: the root's section
// with its chord, the tip's section (as a root's would be given; none for the
// root's own) with its chord, and the rest of the core and machine.
struct HeaderCase {
    const char* name;
    std::vector<std::string> rootSection;
    std::vector<std::string> tipSection;
    std::string rootChord;
    std::string tipChord;
    std::vector<std::string> rest;
};

// The name a section's own coordinates carry on their first line.
std::string SectionName(const TemporaryFolder& folder, std::vector<std::string> section)
{
    const std::string path = folder.Path("section.dat");
    section.insert(section.begin(), {"--export", path});
    EXPECT_EQ(RunTool(section).status, 0);
    const std::vector<std::string> lines = Lines(FileText(path));
    return lines.empty() ? std::string() : lines.front();
}

// The header line that begins with label, and the lines that carry it on.
std::string Fact(const std::vector<std::string>& header, const std::string& label)
{
    std::string fact;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (!header[i].starts_with(label))
            continue;
        EXPECT_TRUE(fact.empty()) << "two lines begin with " << label;
        fact = header[i];
        for (std::size_t k = i + 1; k < header.size() && header[k].starts_with("  "); ++k)
            fact += header[k].substr(1);
    }
    return fact;
}

// The header names the root's and the tip's section each on a line of its
// own, read back by LinuxCNC as the comments they are; a line too long for
// GRBL's buffer wraps between words, carried on indented, no name split.
TEST(HotWireExport, TheHeaderNamesEachEndOnALineOfItsOwn)
{
    const HeaderCase cases[] = {
        {"the same section at both ends, opened, sheeted, with a kerf",
         {},
         {},
         "220",
         "150",
         {"--span", "600", "--washout", "2", "--te-thickness", "0.8", "--inset", "1.5", "--kerf", "1", "--towers",
          "1000", "--feed", "300"}},
        {"a thinner tip, swept",
         {"--thickness", "12", "--camber", "4"},
         {"--thickness", "9", "--camber", "2"},
         "220",
         "150",
         {"--span", "600", "--sweep", "3", "--towers", "900"}},
        {"both ends chosen by targets, their names too long for a line",
         {"--target-thickness", "12.5", "--target-camber", "3.25"},
         {"--target-thickness", "9.75", "--target-camber", "2.5"},
         "312.25",
         "187.75",
         {"--span", "1234.5", "--washout", "-1.5", "--towers", "1500.25,100.125", "--kerf", "1.25", "--inset", "0.75"}},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const std::string rootName = SectionName(folder, c.rootSection);
        const std::string tipName = SectionName(folder, c.tipSection.empty() ? c.rootSection : c.tipSection);
        const std::string path = folder.Path("core.ngc");
        std::vector<std::string> arguments{"--export", path, "--chord", c.rootChord + "," + c.tipChord};
        arguments.insert(arguments.end(), c.rootSection.begin(), c.rootSection.end());
        for (std::size_t i = 0; i < c.tipSection.size(); ++i)
            arguments.push_back(i % 2 == 0 ? "--tip-" + c.tipSection[i].substr(2) : c.tipSection[i]);
        arguments.insert(arguments.end(), c.rest.begin(), c.rest.end());
        const ToolRun run = RunTool(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = Lines(FileText(path));
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), 70u) << line;

        // The header: the lines before the first that is not a comment, each
        // read by LinuxCNC as one, which it takes without the indent.
        const Reading reading = ReadByLinuxCnc(folder, path, "xyuv");
        ASSERT_TRUE(reading.json["error"].isNull()) << reading.json["error"].toString().toStdString();
        std::map<std::size_t, std::string> read;
        for (const QJsonValue& value : reading.json["comments"].toArray())
            read[static_cast<std::size_t>(value["line"].toInt())] = value["text"].toString().toStdString();
        std::vector<std::string> header;
        for (std::size_t i = 0; i < lines.size() && lines[i].starts_with("("); ++i) {
            ASSERT_TRUE(lines[i].ends_with(")")) << lines[i];
            const std::string text = lines[i].substr(1, lines[i].size() - 2);
            EXPECT_EQ(text.find_first_of("()"), std::string::npos) << lines[i];
            EXPECT_EQ(read[i + 1], text.substr(std::min(text.find_first_not_of(' '), text.size()))) << lines[i];
            header.push_back(text);
        }
        ASSERT_GE(header.size(), 2u);

        for (const auto& [label, name, chord] : {std::tuple{std::string("root: "), rootName, c.rootChord},
                                                 std::tuple{std::string("tip: "), tipName, c.tipChord}}) {
            SCOPED_TRACE(label);
            ASSERT_FALSE(name.empty());
            const auto first = std::find_if(header.begin(), header.end(), [&label = label](const std::string& line) {
                return line.starts_with(label);
            });
            ASSERT_NE(first, header.end());
            // The name itself, before any design note, stays on the fact's first line.
            const std::string unsplit = name.substr(0, name.find(' ', name.find(" c=") + 1));
            EXPECT_TRUE(first->starts_with(label + unsplit)) << *first;
            const std::string fact = Fact(header, label);
            EXPECT_TRUE(fact.starts_with(label + name + ", chord " + chord + " mm")) << fact;
        }
    }
}

} // namespace
