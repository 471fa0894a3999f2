/*
 * Runs the export tool as a user would, reads the SVG, PDF or DXF it wrote back through other
 * programs' eyes, and measures the geometry against a profile worked out apart from the tool.
 * Readers turn each format into points in millimetres, the chord line found in the file places the
 * exact profile over them, and shared checks then report the farthest deviation. Notches, holes
 * and insets are held against an offset or crossing computed here from that same exact outline.
 * Helpers that use ASSERT return only from themselves, so a test goes on after one has failed. One
 * test leaves the files aside and compares the ribs that the library builds in memory.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <complex>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "PaperReading.h"
#include "ToolTestSupport.h"
#include "export/ProfileExport.h"

using namespace korvan::exports;
using namespace korvan::profile;

namespace {

// What one g element holds. The stroke carries the pen, the dashing and the count of cubics, but
// its points stay empty: the geometry is in paths, one entry per path element, so that a cut line
// with holes keeps its loops apart.
struct SvgGroup {
    QString id;
    Stroke stroke;
    std::vector<std::vector<Xy>> paths;
    QStringList texts;
};

// The groups are keyed by the id in the file, such as "outline" for a single rib and
// "rib-2-outline" in a set. Tests look them up with at(), which throws on a missing id and so
// fails the test instead of adding an empty group.
struct SvgTemplate {
    double widthMm = 0.0;
    double heightMm = 0.0;
    std::vector<double> viewBox;
    std::map<QString, SvgGroup> groups;
};

// The unit is checked before its two letters are cut off, so "297mm" gives 297. The check is not
// fatal, and text that is no number gives 0, which the comparisons with the view box or the
// sheet's bounds then meet.
double Millimetres(const QString& length)
{
    EXPECT_TRUE(length.endsWith("mm")) << length.toStdString();
    return length.chopped(2).toDouble();
}

// Reads the file in one forward pass, handling start elements only. The latest g opened stays the
// current group until the next one, so the reader relies on groups that follow one another and do
// not nest.
SvgTemplate ReadSvg(const std::string& text)
{
    SvgTemplate svg;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    QString group;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"svg") {
            svg.widthMm = Millimetres(attributes.value("width").toString());
            svg.heightMm = Millimetres(attributes.value("height").toString());
            svg.viewBox = Numbers(attributes.value("viewBox").toString());
        } else if (xml.name() == u"g") {
            group = attributes.value("id").toString();
            // The map would quietly merge two groups of one id, and paths of different ribs would
            // then count as one. The id must therefore be present and new before the entry is
            // made.
            EXPECT_FALSE(group.isEmpty());
            EXPECT_EQ(svg.groups.count(group), 0u) << "two groups " << group.toStdString();
            SvgGroup& g = svg.groups[group];
            g.id = group;
            g.stroke.penMm = attributes.value("stroke-width").toDouble();
            g.stroke.dashed = attributes.hasAttribute("stroke-dasharray");
        } else if (xml.name() == u"path") {
            const QString data = attributes.value("d").toString();
            // Counts the letter C in the data, which equals the number of segments only while each
            // cubic is written with its own absolute command. The count adds up over the group's
            // paths.
            svg.groups[group].stroke.cubics += static_cast<int>(data.count('C'));
            // The identity matrix and a scale of 1 leave the numbers as written, because the test
            // holds the file's user units to be millimetres. Pairs keeps the control points of a
            // cubic along with its ends.
            svg.groups[group].paths.push_back(Pairs(data, 1.0, {1, 0, 0, 1, 0, 0}));
        } else if (xml.name() == u"text") {
            svg.groups[group].texts.push_back(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

// One template to ask for: t and c go to the tool as --thickness and --camber and to ExactProfile
// as they are. The chord is in millimetres; tests that take the chords from elsewhere put 0 there.
struct Case {
    double t;
    double c;
    double chordMm;
};

// The outline's points, read back from paper, against the exact profile at
// that chord: the chord line ends at the cusp, so it places the profile; y
// runs down the page.
void ExpectTrueToTheProfile(const Case& c, const std::vector<Xy>& outline, int cubics, Xy chordStart, Xy chordEnd,
                            const std::string& what)
{
    // The exact profile lives in model units, so it is scaled by the chord asked for over its own
    // chord. For t=12, c=4 that chord is about 1.0072, which at 200 mm gives some 198.6 mm per
    // unit. A point 0.1 units above the cusp therefore lands about 19.9 mm above chordEnd, at a
    // smaller y.
    const ExactProfile exact(c.t, c.c);
    const double scale = c.chordMm / exact.Chord();
    const auto onPaper = [&](Xy p) {
        return Xy{chordEnd.x + (p.x - ExactProfile::kTrailingEdge.x) * scale,
                  chordEnd.y - (p.y - ExactProfile::kTrailingEdge.y) * scale};
    };
    // This compares lengths alone and allows 0.1 mm at a 200 mm chord. The next check is the
    // stricter one: it holds the start of the line to the leading edge in place, which also
    // catches a line of the right length pointing the wrong way.
    EXPECT_NEAR(Distance(chordStart, chordEnd) / c.chordMm, 1.0, 5e-4) << what;
    EXPECT_LT(Distance(chordStart, onPaper(exact.LeadingEdge())), 0.01) << what;
    EXPECT_EQ(cubics, 120) << what;
    // A start point and 120 cubics of three pairs each make 1 + 3 * 120 = 361 pairs. The loop
    // below reads indices 0 to 360, so a shorter outline has to stop here.
    ASSERT_GE(outline.size(), 361u) << what;
    double worst = 0.0;
    // Pair i belongs to i degrees of the circle, so the control points between the joints are held
    // to the profile as well as the joints. Pair 360 must come back to the point of pair 0.
    for (int i = 0; i <= 360; ++i)
        worst = std::max(worst, Distance(outline[static_cast<std::size_t>(i)], onPaper(exact.At(i))));
    EXPECT_LT(worst, 0.01) << what << ": the farthest point is " << worst << " mm off";
}

// Builds the command line for one rib. std::to_string writes six decimals, so the tool gets
// "12.000000" and must still title the rib t=12. The extra options go last, after the shape and
// the chord.
std::vector<std::string> Arguments(const std::string& path, const Case& c, std::vector<std::string> extra = {})
{
    std::vector<std::string> arguments{"--export",    path,
                                       "--thickness", std::to_string(c.t),
                                       "--camber",    std::to_string(c.c),
                                       "--chord",     std::to_string(c.chordMm)};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

// Anything on standard error counts as a failure even when the status is 0, so a warning cannot
// slip by. The function is void because ASSERT needs it, and a failure here leaves only this
// helper.
void ExportOrFail(const std::vector<std::string>& arguments)
{
    const ToolRun run = RunTool(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.err, "");
}

const Case kCases[] = {
    {12.0, 4.0, 200.0},
    {12.0, 4.0, 1000.0},
    {40.0, 20.0, 1000.0},
};

// The same file name is written afresh for each case, so each round must export before it reads.
// The two ends of the chord line are taken from the file first, since the outline is then judged
// from where they put the cusp.
TEST(TemplateSvg, TrueToTheProfileWithTheSamePenAtAnyChord)
{
    TemporaryFolder folder;
    for (const Case& c : kCases) {
        const std::string path = folder.Path("template.svg");
        ExportOrFail(Arguments(path, c));
        KeepForInspection(path, "template-" + std::to_string(static_cast<int>(c.chordMm)) + ".svg");
        const SvgTemplate svg = ReadSvg(ReadBytes(path));
        // User units are millimetres.
        ASSERT_EQ(svg.viewBox.size(), 4u);
        // Equal numbers in the view box and in the size in millimetres make one user unit one
        // millimetre, which is what lets ReadSvg take coordinates without scaling. The comparison
        // is exact because both come from short decimal text.
        EXPECT_EQ(svg.viewBox[2], svg.widthMm);
        EXPECT_EQ(svg.viewBox[3], svg.heightMm);

        for (const char* id : {"outline", "chord-line", "name", "parameters", "scale-bar"})
            EXPECT_EQ(svg.groups.count(id), 1u) << id;
        // A cut line appears only when an inset, a notch or a hole asks for one. Without them the
        // outline itself is what gets cut, and it then carries the full pen of 0.3 mm.
        EXPECT_EQ(svg.groups.count("cut-line"), 0u);
        const SvgGroup& outline = svg.groups.at("outline");
        const SvgGroup& chord = svg.groups.at("chord-line");
        ASSERT_EQ(outline.paths.size(), 1u);
        ASSERT_EQ(chord.paths.size(), 1u);
        // The order of the two points matters as much as their number: the first is taken for the
        // leading edge and the second for the cusp, here and wherever a rib is placed by its chord
        // line.
        ASSERT_EQ(chord.paths[0].size(), 2u);
        EXPECT_EQ(outline.stroke.penMm, 0.3);
        EXPECT_FALSE(outline.stroke.dashed);
        EXPECT_TRUE(chord.stroke.dashed);
        EXPECT_LT(chord.stroke.penMm, outline.stroke.penMm);
        ExpectTrueToTheProfile(c, outline.paths[0], outline.stroke.cubics, chord.paths[0][0], chord.paths[0][1],
                               "svg at " + std::to_string(c.chordMm));
        // The whole outline lies on the sheet.
        for (const Xy& p : outline.paths[0]) {
            EXPECT_TRUE(p.x > 0.0 && p.x < svg.widthMm && p.y > 0.0 && p.y < svg.heightMm);
        }
    }
}

// Checks the words and the scale bar of a single rib. The texts are compared as written, so a
// change of wording, of rounding or of the number of decimals in the tool has to be made here too.
TEST(TemplateSvg, CarriesWhatABuilderNeedsToRead)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("template.svg");
    ExportOrFail(Arguments(path, {12.0, 4.0, 200.0}));
    const SvgTemplate svg = ReadSvg(ReadBytes(path));
    EXPECT_EQ(svg.groups.at("name").texts, QStringList{"KORVAN Joukowski t=12 c=4, chord 200 mm"});
    // The nominal camber is 4 %; the profile measures 1.8 %, as --info does.
    const QStringList notes = svg.groups.at("parameters").texts;
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0], "nominal: thickness ratio 12 %, camber 4 %");
    // The tool's own measurement is asked for with the same shape, so that the note and --info are
    // seen to agree: 0.0180 of the chord there is 1.80 % in the note.
    const std::string info = RunTool({"--info", "--thickness", "12", "--camber", "4"}).out;
    EXPECT_NE(info.find("maximum camber: 0.0180"), std::string::npos) << info;
    EXPECT_TRUE(notes[1].startsWith("measured: thickness 10.98 % at 25.2 %, camber 1.80 % at 50.7 %"))
        << notes[1].toStdString();

    // 50 mm from the first tick to the last, and it says so.
    const SvgGroup& bar = svg.groups.at("scale-bar");
    // The bar's length is taken as the spread in x over all its paths, starting from bounds that
    // any real coordinate replaces. A tick drawn outside the bar's ends would therefore lengthen
    // it and fail the check.
    double left = 1e9;
    double right = -1e9;
    for (const auto& path : bar.paths) {
        for (const Xy& p : path) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    }
    EXPECT_DOUBLE_EQ(right - left, 50.0);
    EXPECT_TRUE(bar.texts.contains("50 mm"));
    EXPECT_TRUE(std::any_of(bar.texts.begin(), bar.texts.end(),
                            [](const QString& text) { return text.contains("not at actual size"); }));

    // Without --chord, the window's chord (1.007213 model units, 100.7 mm) to a hundredth.
    ExportOrFail({"--export", path, "--thickness", "12", "--camber", "4"});
    EXPECT_EQ(ReadSvg(ReadBytes(path)).groups.at("name").texts,
              QStringList{"KORVAN Joukowski t=12 c=4, chord 100.72 mm"});
}

// Finds one page's line in what pdfinfo prints for a range of pages. The page number is padded to
// a fixed width there, so page 3 needs four spaces before it and page 12 needs three; the key
// holds for pages 1 to 99.
double PageWidthMm(const std::string& info, int page)
{
    const std::string key = "Page" + std::string(page < 10 ? "    " : "   ") + std::to_string(page) + " size:";
    const std::size_t at = info.find(key);
    EXPECT_NE(at, std::string::npos) << info;
    // The 40 characters after the key are enough for the size, and the first number among them is
    // the width in points. 842 points give 842 * 25.4 / 72 = 297.04 mm.
    return Numbers(QString::fromStdString(info.substr(at + key.size(), 40))).at(0) * kMmPerPoint;
}

// For a file whose pages pdfinfo sums up in a single size line. The result is width and height, or
// empty when the line could not be read, so callers check for two entries before they index it.
std::vector<double> PageSizeMm(const std::string& pdf)
{
    const std::string info = Output({"pdfinfo", pdf});
    const std::size_t at = info.find("Page size:");
    EXPECT_NE(at, std::string::npos) << info;
    // "Page size:       842 x 595 pts (A4)"
    const std::vector<double> numbers = Numbers(QString::fromStdString(info.substr(at, info.find('\n', at) - at)));
    // At least two numbers, not exactly two, since the name of the paper in brackets may bring a
    // digit of its own. The first two are the size: 842 and 595 points become 297.04 and 209.90
    // mm.
    EXPECT_GE(numbers.size(), 2u) << info;
    if (numbers.size() < 2)
        return {};
    return {numbers[0] * kMmPerPoint, numbers[1] * kMmPerPoint};
}

// The counterpart of the SVG test, with one difference in how the parts are found: a PDF has no
// group ids, so a stroke has to be known by its looks.
TEST(TemplatePdf, TrueToTheProfileWithTheSamePenAtAnyChord)
{
    TemporaryFolder folder;
    for (const Case& c : kCases) {
        const std::string path = folder.Path("template.pdf");
        ExportOrFail(Arguments(path, c));
        KeepForInspection(path, "template-" + std::to_string(static_cast<int>(c.chordMm)) + ".pdf");
        const std::vector<Stroke> strokes = PdfStrokes(path, 1);
        // The outline is the stroke with the most cubic segments and the chord line the first
        // dashed one. This holds as long as nothing else in a template is dashed and no other
        // drawing has as many curves as the outline.
        const auto outline = std::max_element(strokes.begin(), strokes.end(),
                                              [](const Stroke& s, const Stroke& t) { return s.cubics < t.cubics; });
        const auto chord = std::find_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.dashed; });
        ASSERT_NE(outline, strokes.end());
        ASSERT_NE(chord, strokes.end());
        ASSERT_EQ(chord->points.size(), 2u);
        // A PDF measures in points, so the pen comes back through a conversion and is compared
        // within a ten-thousandth of a millimetre, where the SVG test can ask for exactly 0.3.
        EXPECT_NEAR(outline->penMm, 0.3, 1e-4) << c.chordMm;
        ExpectTrueToTheProfile(c, outline->points, outline->cubics, chord->points[0], chord->points[1],
                               "pdf at " + std::to_string(c.chordMm));

        // The page holds the whole outline.
        const std::vector<double> page = PageSizeMm(path);
        ASSERT_EQ(page.size(), 2u);
        for (const Xy& p : outline->points)
            EXPECT_TRUE(p.x > 0.0 && p.x < page[0] && p.y > 0.0 && p.y < page[1]);
    }
}

// Each paper size is tried with a small chord and with one near the largest it takes: 270 mm still
// fits A4 across, 300 mm needs A3, and 390 mm still fits that. The tolerance of 0.5 mm covers
// sizes rounded to whole points of 0.353 mm each.
TEST(TemplatePdf, APageGrowsFromA4ToA3ToTheProfilesSize)
{
    TemporaryFolder folder;
    struct Expected {
        double chordMm;
        double widthMm;
        double heightMm;
    };
    // Page sizes are whole points in a PDF.
    for (const Expected& e : {Expected{100.0, 297.0, 210.0}, Expected{270.0, 297.0, 210.0},
                              Expected{300.0, 420.0, 297.0}, Expected{390.0, 420.0, 297.0}}) {
        const std::string path = folder.Path("page.pdf");
        ExportOrFail({"--export", path, "--chord", std::to_string(e.chordMm)});
        const std::vector<double> page = PageSizeMm(path);
        ASSERT_EQ(page.size(), 2u);
        EXPECT_NEAR(page[0], e.widthMm, 0.5) << e.chordMm;
        EXPECT_NEAR(page[1], e.heightMm, 0.5) << e.chordMm;
    }
    const std::string path = folder.Path("page.pdf");
    // At 1000 mm the chord is longer than A3's 420 mm, so the page must take its size from the
    // profile. The width has to leave some margin but less than 50 mm in total, and the lower
    // bound on the height works out at about 137.9 mm.
    ExportOrFail({"--export", path, "--chord", "1000", "--thickness", "40"});
    const std::vector<double> page = PageSizeMm(path);
    EXPECT_GT(page[0], 1000.0);
    EXPECT_LT(page[0], 1050.0);
    EXPECT_GT(page[1], 160.0 * 1000.0 / 1160.0);
}

// Each phrase must come back from the PDF in one piece, so the test also fails when a line is
// broken across the page or its letters are drawn as shapes that cannot be read as text.
TEST(TemplatePdf, TheTextAsPopplerReadsIt)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("template.pdf");
    ExportOrFail(Arguments(path, {12.0, 4.0, 200.0}));
    const std::string text = Output({"pdftotext", path, "-"});
    for (const char* line :
         {"KORVAN Joukowski t=12 c=4, chord 200 mm", "nominal: thickness ratio 12 %, camber 4 %",
          "measured: thickness 10.98 % at 25.2 %, camber 1.80 % at 50.7 %", "50 mm", "not at actual size"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
}

// The cut line runs the inset's distance inside the outline, never crossing
// itself, though at the sharp trailing edge the outline's two sides come closer
// than twice the inset.
TEST(TemplateInset, TheCutLineRunsThatFarInside)
{
    TemporaryFolder folder;
    const Case c{12.0, 4.0, 200.0};
    const std::string path = folder.Path("sheeted.svg");
    // With an inset there are two closed lines to tell apart. The cut line takes over the full pen
    // of 0.3 mm, and the outline becomes a thinner reference beside it.
    ExportOrFail(Arguments(path, c, {"--inset", "1.5"}));
    KeepForInspection(path, "template-inset.svg");
    const SvgTemplate svg = ReadSvg(ReadBytes(path));
    const SvgGroup& outline = svg.groups.at("outline");
    const SvgGroup& cut = svg.groups.at("cut-line");
    EXPECT_EQ(cut.stroke.penMm, 0.3);
    EXPECT_LT(outline.stroke.penMm, cut.stroke.penMm);
    ASSERT_EQ(cut.paths.size(), 1u);

    // The drawn outline, finely.
    const std::vector<Xy> fine = Followed(outline.paths[0]);
    // Counts how often a ray from p towards greater x crosses the outline; an odd count means
    // inside. The comparison of the two ends' y is strict on one side only, so a vertex on the ray
    // is counted once, and a level edge fails it before the division by its height could be by
    // zero. j starts at the last point to close the polygon.
    const auto inside = [&fine](Xy p) {
        bool in = false;
        for (std::size_t i = 0, j = fine.size() - 1; i < fine.size(); j = i++) {
            if ((fine[i].y > p.y) != (fine[j].y > p.y) &&
                p.x < (fine[j].x - fine[i].x) * (p.y - fine[i].y) / (fine[j].y - fine[i].y) + fine[i].x)
                in = !in;
        }
        return in;
    };
    const std::vector<Xy>& line = cut.paths[0];
    ASSERT_GT(line.size(), 100u);
    // The distance goes to the nearest of the followed points, not to the segments between them.
    // 120 cubics in a hundred steps put some 12,000 points round about 400 mm, roughly 0.03 mm
    // apart, so missing the true foot by half a step adds far less to 1.5 mm than the tolerance of
    // 0.01.
    for (const Xy& p : line) {
        double nearest = 1e9;
        for (const Xy& q : fine)
            nearest = std::min(nearest, Distance(p, q));
        EXPECT_NEAR(nearest, 1.5, 0.01);
        // The distance alone would also accept a line running 1.5 mm outside the outline, so each
        // vertex is tested for its side as well.
        EXPECT_TRUE(inside(p));
    }
    // The cut line stops short of the trailing edge: its tail would be thinner than the inset.
    const double trailingX = svg.groups.at("chord-line").paths[0][1].x;
    const double rightmost = std::max_element(line.begin(), line.end(), [](Xy p, Xy q) { return p.x < q.x; })->x;
    EXPECT_LT(rightmost, trailingX - 1.5);

    // The sign of side tells on which hand of a line a point lies. Two segments cross when the
    // ends of each lie strictly on opposite hands of the other; if one merely touches the other, a
    // product is 0 and it does not count.
    const auto crosses = [](Xy p1, Xy p2, Xy q1, Xy q2) {
        const auto side = [](Xy o, Xy u, Xy v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
        return side(p1, p2, q1) * side(p1, p2, q2) < 0.0 && side(q1, q2, p1) * side(q1, q2, p2) < 0.0;
    };
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starting at i + 2 leaves out the next segment, which shares a vertex with this one. The
        // first and the last segment share vertex 0 too, so that pair is skipped by hand.
        // Comparing each remaining pair costs about n * n / 2 tests, which is affordable for one
        // cut line.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            ASSERT_FALSE(crosses(line[i], line[(i + 1) % n], line[j], line[(j + 1) % n])) << i << " " << j;
        }
    }
}

// The polygon moved inwards, as finely as Clipper makes it: rounded corners
// within a ten-thousandth of their arcs.
std::vector<std::vector<Xy>> ExactInset(const std::vector<Xy>& polygon, double distance)
{
    // Clipper works in whole numbers, so a millimetre becomes ten million units: 1.5 mm is
    // 15,000,000, and rounding to a unit moves a point by no more than a twenty-millionth of a
    // millimetre.
    constexpr double kScale = 1e7;
    ClipperLib::Path path;
    for (const Xy& p : polygon)
        path.emplace_back(std::llround(p.x * kScale), std::llround(p.y * kScale));
    // The arc tolerance is given in the scaled units, 1e-4 mm being 1000 of them. The first
    // argument limits mitred corners and has no effect with the round joins used here.
    ClipperLib::ClipperOffset offset(2.0, 1e-4 * kScale);
    offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths pieces;
    // A negative distance shrinks the polygon. Clipper orients a closed outline itself, so
    // outlines may run either way round, whether y goes up or down. The result can be several
    // pieces, or none when the inset is too deep, and callers check that they got one.
    offset.Execute(pieces, -distance * kScale);
    std::vector<std::vector<Xy>> inset;
    for (const ClipperLib::Path& piece : pieces) {
        std::vector<Xy>& points = inset.emplace_back();
        for (const ClipperLib::IntPoint& p : piece)
            points.push_back({static_cast<double>(p.X) / kScale, static_cast<double>(p.Y) / kScale});
    }
    return inset;
}

// Projects p on the line through a and b and clamps the foot to the segment. For a (0, 0), b (10,
// 0) and p (12, 3) the fraction 1.2 becomes 1, so the distance is measured to b: about 3.61. Two
// equal ends would divide by zero, so they count as the single point a.
double DistanceToSegment(Xy p, Xy a, Xy b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double s = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return Distance(p, {a.x + s * dx, a.y + s * dy});
}

// How far the closed line from lies, at its farthest, from the closed line to:
// each of its segments sampled at samples points from its start.
double Farthest(const std::vector<Xy>& from, const std::vector<Xy>& to, int samples)
{
    // This looks one way only: it finds parts of from that stray from to, not parts of to that
    // from leaves out. ExpectCuttable therefore calls it both ways round. An empty from gives 0,
    // an empty to gives 1e9.
    double farthest = 0.0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Xy a = from[i];
        const Xy b = from[(i + 1) % from.size()];
        // The samples stop short of the segment's end, since that point is the next segment's
        // start. With samples at 1 only the vertices are tried, which is enough when they lie
        // close together.
        for (int k = 0; k < samples; ++k) {
            const double s = static_cast<double>(k) / samples;
            const Xy p{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
            double nearest = 1e9;
            for (std::size_t j = 0; j < to.size(); ++j)
                nearest = std::min(nearest, DistanceToSegment(p, to[j], to[(j + 1) % to.size()]));
            farthest = std::max(farthest, nearest);
        }
    }
    return farthest;
}

// The shortest step of a closed line, the step from the last point back to the first included. A
// line that repeats its first point at the end would give 0, so such a repeat has to be taken off
// beforehand.
double ClosestNeighbours(const std::vector<Xy>& line)
{
    double closest = 1e9;
    for (std::size_t i = 0; i < line.size(); ++i)
        closest = std::min(closest, Distance(line[i], line[(i + 1) % line.size()]));
    return closest;
}

// What a cutter resolves: the cut line holds no step below it and keeps within
// it of the exact offset, here within the offset that the program's rounded
// corners may stray from their arcs, a thousandth, besides.
constexpr double kCutterResolutionMm = 0.005;
constexpr double kArcToleranceMm = 0.001;

// The cut line of one rib against the exact inset of its outline, both as the
// file holds them.
void ExpectCuttable(const std::vector<Xy>& line, const std::vector<Xy>& outline, double roundingMm,
                    const std::string& what)
{
    // The inset is fixed at 1.5 mm here, so the helper serves only files exported with that value.
    // The outline is followed along its drawn curve first, because its pairs include control
    // points and a polygon through them would be another line.
    const std::vector<std::vector<Xy>> exact = ExactInset(Followed(outline), 1.5);
    ASSERT_EQ(exact.size(), 1u) << what;
    EXPECT_LE(line.size(), 361u) << what << ": more vertices than the outline has points";
    // Writing the file can move two neighbours towards each other, so the smallest step is allowed
    // to fall short of the resolution by the rounding the caller names.
    EXPECT_GE(ClosestNeighbours(line), kCutterResolutionMm - roundingMm) << what;
    // The allowances add up: 0.005 for the simplifying, 0.001 for the rounded corners and the
    // file's rounding, so 0.006 mm for an SVG and 0.0062 mm for a PDF. The same slack serves both
    // directions below.
    const double slack = kCutterResolutionMm + kArcToleranceMm + roundingMm;
    // The exact offset's vertices lie a small fraction of the tolerance apart.
    EXPECT_LE(Farthest(line, exact[0], 8), slack) << what << ": the cut line strays from the offset";
    EXPECT_LE(Farthest(exact[0], line, 1), slack) << what << ": the offset strays from the cut line";
}

// One set of eight chords is exported three times: plain as the measure of size, then sheeted as
// SVG and as PDF. The chord list and the count of eight below belong together.
TEST(TemplateInset, TheCutLineKeepsToWhatACutterResolves)
{
    TemporaryFolder folder;
    const std::vector<std::string> set{"--thickness", "12",      "--camber",
                                       "4",           "--chord", "300,280,260,240,220,200,180,160"};
    const std::string plain = folder.Path("plain.svg");
    const std::string sheeted = folder.Path("sheeted.svg");
    const std::string pdf = folder.Path("sheeted.pdf");
    for (const auto& [path, extra] :
         {std::pair{plain, std::vector<std::string>{}}, std::pair{sheeted, std::vector<std::string>{"--inset", "1.5"}},
          std::pair{pdf, std::vector<std::string>{"--inset", "1.5"}}}) {
        std::vector<std::string> arguments{"--export", path};
        arguments.insert(arguments.end(), set.begin(), set.end());
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        ExportOrFail(arguments);
    }
    KeepForInspection(sheeted, "ribs-inset.svg");
    // The cut line adds about as much as the outline takes.
    EXPECT_LT(ReadBytes(sheeted).size(), 2 * ReadBytes(plain).size());

    const SvgTemplate svg = ReadSvg(ReadBytes(sheeted));
    for (int rib = 1; rib <= 8; ++rib) {
        const std::string prefix = "rib-" + std::to_string(rib) + "-";
        const SvgGroup& cut = svg.groups.at(QString::fromStdString(prefix + "cut-line"));
        ASSERT_EQ(cut.paths.size(), 1u) << prefix;
        // The SVG's coordinates are taken as good as exact, with 1e-9 mm left for the reading of
        // decimals. The inset follows the outline as this same file holds it, so a fault in
        // placing the rib does not show up here as a bad cut line.
        ExpectCuttable(cut.paths[0], svg.groups.at(QString::fromStdString(prefix + "outline")).paths.at(0), 1e-9,
                       "svg " + prefix);

        // The PDF's numbers are rounded to about a thousandth of a point.
        if (rib != 1 && rib != 8)
            continue;
        // Page numbers follow the ribs, one page each. The first and the last page stand for the
        // rest, the largest and the smallest chord of the set, which keeps the costly comparison
        // of distances short.
        const std::vector<Stroke> strokes = PdfStrokes(pdf, rib);
        // Both lines are solid, so they are told apart by their segments: the outline has cubics,
        // the cut line is made of straight pieces. More than ten points rule out the chord line
        // and the short strokes of the scale bar.
        const auto outline = std::find_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.cubics > 0; });
        const auto line = std::find_if(strokes.begin(), strokes.end(),
                                       [](const Stroke& s) { return s.cubics == 0 && s.points.size() > 10; });
        ASSERT_NE(outline, strokes.end()) << rib;
        ASSERT_NE(line, strokes.end()) << rib;
        // The PDF's path closes on its first point again.
        std::vector<Xy> closed = line->points;
        // The distance of 1e-3 mm tells a repeated first point from a true neighbour, which the
        // resolution keeps about 0.005 mm away. Left in, the repeat would make ClosestNeighbours
        // report a step of nearly nothing.
        if (closed.size() > 1 && Distance(closed.front(), closed.back()) < 1e-3)
            closed.pop_back();
        // A thousandth of a point is 0.00035 mm, and rounding to it moves a coordinate by at most
        // half of that, about 0.00018 mm. The allowance of 2e-4 covers this.
        ExpectCuttable(closed, outline->points, 2e-4, "pdf page " + std::to_string(rib));
    }
}

// One rib that the inset swallows refuses the whole set, although the other two chords would do.
// The message must name the rib, and the folder must stay empty: no part of a file, and no
// temporary one beside it.
TEST(TemplateInset, TooDeepAnInsetLeavesNoFile)
{
    TemporaryFolder folder;
    for (const char* name : {"deep.svg", "deep.pdf"}) {
        const ToolRun run = RunTool({"--export", folder.Path(name), "--chord", "200,180,20", "--inset", "1.5"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "korvan: --inset: 1.5 mm inside the outline leaves nothing of the rib of chord 20 mm\n");
    }
    EXPECT_TRUE(folder.Entries().empty());
}

// Asks for another pen than the default of 0.3 mm at two chords five times apart. Only the width
// is checked; the geometry at these chords is the matter of the tests above.
TEST(TemplateLineWidth, ThePenAsAskedAtAnyChord)
{
    TemporaryFolder folder;
    for (double chord : {200.0, 1000.0}) {
        const std::string svg = folder.Path("wide.svg");
        const std::string pdf = folder.Path("wide.pdf");
        ExportOrFail(Arguments(svg, {12.0, 4.0, chord}, {"--line-width", "0.8"}));
        ExportOrFail(Arguments(pdf, {12.0, 4.0, chord}, {"--line-width", "0.8"}));
        EXPECT_EQ(ReadSvg(ReadBytes(svg)).groups.at("outline").stroke.penMm, 0.8);
        const std::vector<Stroke> strokes = PdfStrokes(pdf, 1);
        const auto outline = std::max_element(strokes.begin(), strokes.end(),
                                              [](const Stroke& s, const Stroke& t) { return s.cubics < t.cubics; });
        EXPECT_NEAR(outline->penMm, 0.8, 1e-4);
    }
}

// The chords that the sets below ask for as "200,180,160", in the same order. Tests index it by
// rib or by page less one, so the text and this list have to change together.
const double kRibChords[] = {200.0, 180.0, 160.0};

TEST(RibSet, PdfOnePagePerRibEachLabelledWithItsChord)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("ribs.pdf");
    ExportOrFail({"--export", path, "--thickness", "12", "--camber", "4", "--chord", "200,180,160"});
    KeepForInspection(path, "ribs.pdf");
    // Asked for a range of pages, pdfinfo prints a size line for each page instead of one for the
    // document, and PageWidthMm looks for just those lines.
    const std::string info = Output({"pdfinfo", "-f", "1", "-l", "3", path});
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    for (int page = 1; page <= 3; ++page) {
        EXPECT_NEAR(PageWidthMm(info, page), 297.0, 0.5);
        const double chordMm = kRibChords[page - 1];
        const std::string text = PageText(path, page);
        // The label is built with a whole number, since the title writes a chord of 200 mm without
        // decimals. Looking for it on its own page shows that ribs and pages have not been mixed
        // up.
        const std::string label = "chord " + std::to_string(static_cast<int>(chordMm)) + " mm";
        EXPECT_NE(text.find(label), std::string::npos) << page << ": " << text;
        const std::vector<Stroke> strokes = PdfStrokes(path, page);
        const auto chord = std::find_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.dashed; });
        ASSERT_NE(chord, strokes.end());
        // The label could be right on a rib of the wrong size, so the dashed chord line is
        // measured as well: each page must be true to its own chord, not scaled to fit the paper.
        EXPECT_NEAR(Distance(chord->points[0], chord->points[1]), chordMm, 0.01) << page;
    }
}

TEST(RibSet, SvgRibsStackedEachInItsGroups)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("ribs.svg");
    ExportOrFail({"--export", path, "--thickness", "12", "--camber", "4", "--chord", "200,180,160"});
    KeepForInspection(path, "ribs.svg");
    const SvgTemplate svg = ReadSvg(ReadBytes(path));
    // Starting from 0, the top of the sheet, makes the first rib keep 10 mm free above it, just as
    // the later ones do below their neighbour. y grows down the page, so top is the least y and
    // bottom the greatest.
    double previousBottom = 0.0;
    for (int rib = 1; rib <= 3; ++rib) {
        const QString prefix = "rib-" + QString::number(rib) + "-";
        const double chordMm = kRibChords[rib - 1];
        for (const char* id : {"outline", "chord-line", "name", "parameters", "scale-bar"})
            ASSERT_EQ(svg.groups.count(prefix + id), 1u) << prefix.toStdString() << id;
        const SvgGroup& outline = svg.groups.at(prefix + "outline");
        const SvgGroup& chord = svg.groups.at(prefix + "chord-line");
        // Each rib is placed by its own chord line, so this finds errors of shape and scale but
        // not of the rib's place on the sheet. The comparison of top and bottom below takes care
        // of that.
        ExpectTrueToTheProfile({12.0, 4.0, chordMm}, outline.paths[0], outline.stroke.cubics, chord.paths[0][0],
                               chord.paths[0][1], "rib " + std::to_string(rib));
        EXPECT_TRUE(svg.groups.at(prefix + "name")
                        .texts.at(0)
                        .endsWith(", chord " + QString::number(static_cast<int>(chordMm)) + " mm"));
        // Below the rib before it, with its text, and with a gap.
        double top = 1e9;
        double bottom = -1e9;
        for (const Xy& p : outline.paths[0]) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        EXPECT_GT(top, previousBottom + 10.0) << rib;
        previousBottom = bottom;
        EXPECT_LT(bottom, svg.heightMm);
    }
    EXPECT_EQ(svg.groups.count("rib-4-outline"), 0u);
}

// A set measures its profile once for all its ribs; each rib is still, to the
// last bit, the rib of its chord made alone.
TEST(RibSet, EachRibIsTheRibOfItsChordAlone)
{
    // The chords are neither sorted nor all whole numbers, so the test also shows that the ribs
    // come back in the order asked. The inset and the note are set so that the cut lines and the
    // texts have something to compare.
    ProfileExport::Options options;
    options.chordsMm = {300.0, 180.5, 95.0, 160.0};
    options.insetMm = 1.5;
    options.designNote = "for the test";
    for (const AirfoilParameters& parameters : {AirfoilParameters{12.0, 4.0, 3}, AirfoilParameters{40.0, 20.0, 0}}) {
        const auto set = ProfileExport::RibsFor(parameters, options).Value();
        ASSERT_EQ(set.size(), options.chordsMm.size());
        for (std::size_t i = 0; i < set.size(); ++i) {
            // Copying the options and replacing only the chords keeps the inset and the note the
            // same, so any difference found comes from the rib having been made in a set.
            ProfileExport::Options alone = options;
            alone.chordsMm = {options.chordsMm[i]};
            const auto one = ProfileExport::RibsFor(parameters, alone).Value();
            ASSERT_EQ(one.size(), 1u);
            const RibTemplate& rib = set[i];
            // The comparisons are exact on purpose. A tolerance would hide a set that reached the
            // same values by another order of arithmetic, and files of one rib would then differ
            // from those of a set in their last digits.
            EXPECT_EQ(rib.chordMm, one[0].chordMm) << i;
            EXPECT_EQ(rib.curve, one[0].curve) << i;
            EXPECT_EQ(rib.polygon, one[0].polygon) << i;
            EXPECT_EQ(rib.trailingEdge, one[0].trailingEdge) << i;
            EXPECT_EQ(rib.cutLines, one[0].cutLines) << i;
            EXPECT_EQ(rib.title, one[0].title) << i;
            EXPECT_EQ(rib.notes, one[0].notes) << i;
        }
    }
}

// The first rib of a set lies where a rib alone lies, so its part of the file
// is the single rib's file, byte for byte.
TEST(RibSet, TheFirstRibWrittenAsItsChordAlone)
{
    TemporaryFolder folder;
    const std::vector<std::string> shape{"--thickness", "12", "--camber", "4"};
    const auto exported = [&](const std::string& name, const std::string& chords) {
        std::vector<std::string> arguments{"--export", folder.Path(name), "--chord", chords};
        arguments.insert(arguments.end(), shape.begin(), shape.end());
        ExportOrFail(arguments);
        return ReadBytes(folder.Path(name));
    };
    // Cuts out the drawing itself, from the name of the section to its end mark. What stands
    // before and after it, such as the extents of the drawing, may differ between one rib and
    // three.
    const auto entities = [](const std::string& dxf) {
        const std::size_t start = dxf.find("ENTITIES\n");
        EXPECT_NE(start, std::string::npos);
        return dxf.substr(start, dxf.find("\nENDSEC\n", start) - start);
    };
    const std::string oneDxf = entities(exported("one.dxf", "200"));
    const std::string setDxf = entities(exported("set.dxf", "200,180,160"));
    // An empty piece would be the beginning of any text and so pass the comparison below. The size
    // makes sure that there is a rib in it.
    EXPECT_GT(oneDxf.size(), 10000u);
    EXPECT_EQ(setDxf.substr(0, oneDxf.size()), oneDxf);

    // The SVG cannot be compared byte for byte, since a set puts "rib-1-" before its ids. The
    // coordinates are read and compared instead, again without tolerance.
    const SvgTemplate oneSvg = ReadSvg(exported("one.svg", "200"));
    const SvgTemplate setSvg = ReadSvg(exported("set.svg", "200,180,160"));
    for (const char* id : {"outline", "chord-line"}) {
        const std::vector<Xy>& alone = oneSvg.groups.at(id).paths.at(0);
        const std::vector<Xy>& first = setSvg.groups.at(QString("rib-1-") + id).paths.at(0);
        ASSERT_EQ(first.size(), alone.size()) << id;
        for (std::size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(first[i].x, alone[i].x) << id << " " << i;
            EXPECT_EQ(first[i].y, alone[i].y) << id << " " << i;
        }
    }
}

// Rendered by Qt's SVG renderer, a rib set shows every outline where its path runs.
TEST(RibSet, SvgRendersWhereItsPathsRun)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("ribs.svg");
    ExportOrFail({"--export", path, "--thickness", "12", "--camber", "4", "--chord", "200,180,160", "--inset", "1.5"});
    // Only now a window system: the export made its own and let it go.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    // Qt keeps a reference to argc and uses argv for as long as the application lives, so both are
    // locals declared before it and outlive it. The name is an array because argv needs characters
    // that may be written.
    int argc = 1;
    char name[] = "template_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    const std::string text = ReadBytes(path);
    QSvgRenderer renderer(QByteArray::fromStdString(text));
    ASSERT_TRUE(renderer.isValid());
    const SvgTemplate svg = ReadSvg(text);
    // Ten pixels per millimetre.
    constexpr double kPixelsPerMm = 10.0;
    // Rounded up so that the sheet's last partial millimetre has its pixels; a sheet of 297 mm
    // becomes 2970 across. The stretch this brings is less than one pixel over the whole width,
    // well within the reach of inkNear.
    QImage image(static_cast<int>(std::ceil(svg.widthMm * kPixelsPerMm)),
                 static_cast<int>(std::ceil(svg.heightMm * kPixelsPerMm)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter gets a block of its own so that it has finished before the image is saved
        // and read. A painter still active on an image may not have delivered what it drew.
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(), QSizeF(image.size())));
    }
    image.save(QString::fromStdString(folder.Path("ribs.png")));
    KeepForInspection(folder.Path("ribs.png"), "ribs-svg-rendered.png");

    // Looks for anything darker than near white in a square of seven pixels, so up to 0.3 mm to
    // each side. Thin or grey lines spread over several pixels when smoothed, and a single pixel
    // could miss them. Points off the image are passed over.
    const auto inkNear = [&image](Xy p) {
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const QPoint at(static_cast<int>(p.x * kPixelsPerMm) + dx, static_cast<int>(p.y * kPixelsPerMm) + dy);
                if (image.valid(at) && qGray(image.pixel(at)) < 224)
                    return true;
            }
        }
        return false;
    };
    for (int rib = 1; rib <= 3; ++rib) {
        const QString prefix = "rib-" + QString::number(rib) + "-";
        for (const char* id : {"outline", "cut-line"}) {
            const std::vector<Xy>& points = svg.groups.at(prefix + id).paths.at(0);
            // In steps of three the points of the outline are 0, 3, 6 and so on, the joints of its
            // cubics, where the drawn curve must pass. The control points between them need not
            // lie on the ink. On the cut line this merely thins out the vertices.
            for (std::size_t i = 0; i < points.size(); i += 3)
                EXPECT_TRUE(inkNear(points[i])) << prefix.toStdString() << id << " point " << i;
        }
    }
}

// Takes a point as the JSON has it, an array of x and y. A missing entry reads as 0 without a
// complaint, so callers check the counts of points or the distances that follow.
Xy XyOf(const QJsonValue& value)
{
    return {value.toArray().at(0).toDouble(), value.toArray().at(1).toDouble()};
}

TEST(DxfExport, MillimetresOnePolylinePerRibOnItsLayers)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("ribs.dxf");
    ExportOrFail({"--export", path, "--thickness", "12", "--camber", "4", "--chord", "200,180,160"});
    KeepForInspection(path, "ribs.dxf");
    const QJsonObject dxf = ReadDxf(path);
    // In a DXF header the unit code 4 stands for millimetres. Without it a program may take the
    // bare numbers for inches and cut the rib 25.4 times too large.
    EXPECT_EQ(dxf["insunits"].toInt(), 4);
    EXPECT_EQ(dxf["auditErrors"].toInt(), 0);
    const QJsonArray layers = dxf["layers"].toArray();
    for (const char* layer : {"PROFILE", "CHORD", "TEXT"})
        EXPECT_TRUE(layers.contains(QString(layer))) << layer;

    std::vector<QJsonObject> polylines;
    std::vector<QJsonObject> chords;
    QStringList texts;
    // Sorts the entities by type and holds each type to its layer. Whatever is neither a polyline
    // nor a line must be a text, so an unexpected kind of entity fails here. The order in the file
    // is kept, and with it the pairing of polyline and chord line by index.
    for (const QJsonValue& value : dxf["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        const QString type = entity["type"].toString();
        const QString layer = entity["layer"].toString();
        if (type == "LWPOLYLINE") {
            EXPECT_EQ(layer, "PROFILE");
            polylines.push_back(entity);
        } else if (type == "LINE") {
            EXPECT_EQ(layer, "CHORD");
            chords.push_back(entity);
        } else {
            EXPECT_EQ(type, "TEXT");
            EXPECT_EQ(layer, "TEXT");
            texts.push_back(entity["text"].toString());
        }
    }
    ASSERT_EQ(polylines.size(), 3u);
    ASSERT_EQ(chords.size(), 3u);

    const ExactProfile exact(12.0, 4.0);
    // In a DXF y grows upwards, so the ribs go down towards smaller values and the search starts
    // from a bound above any of them. This is the reverse of the SVG test.
    double previousBottom = 1e9;
    for (std::size_t rib = 0; rib < 3; ++rib) {
        const double chordMm = kRibChords[rib];
        const Xy start = XyOf(chords[rib]["start"]);
        const Xy end = XyOf(chords[rib]["end"]);
        EXPECT_NEAR(Distance(start, end), chordMm, 0.01) << rib;
        EXPECT_TRUE(texts.join(" ").contains("KORVAN Joukowski t=12 c=4, chord " + QString::number(chordMm) + " mm"))
            << rib;

        // Closed, from the cusp, sampled as the coordinates file: 360 equal
        // steps of the circle, the cusp not repeated at the end.
        EXPECT_TRUE(polylines[rib]["closed"].toBool());
        // The count is held to 360 before the loop and before index 359 is read. A sharp edge
        // needs the cusp once, since the closed flag draws the last side back to it.
        const QJsonArray points = polylines[rib]["points"].toArray();
        ASSERT_EQ(points.size(), 360);
        EXPECT_LT(Distance(XyOf(points[0]), end), 1e-9);
        // Placed by the cusp, where the chord line ends.
        const double scale = chordMm / exact.Chord();
        double worst = 0.0;
        double top = -1e9;
        double bottom = 1e9;
        for (int i = 0; i < 360; ++i) {
            // Point i lies i degrees past the cusp's own angle, unlike the drawn curves in SVG and
            // PDF, which start at 0 degrees. Starting there makes the sharp end an actual vertex
            // of the polyline.
            const Xy p = exact.At(exact.CuspDegrees() + i);
            const Xy expected{end.x + (p.x - ExactProfile::kTrailingEdge.x) * scale,
                              end.y + (p.y - ExactProfile::kTrailingEdge.y) * scale};
            const Xy got = XyOf(points[i]);
            worst = std::max(worst, Distance(got, expected));
            top = std::max(top, got.y);
            bottom = std::min(bottom, got.y);
        }
        // Full precision: far below what any cutter resolves.
        EXPECT_LT(worst, 1e-9) << rib;
        // Upper surface first.
        EXPECT_GT(XyOf(points[1]).y, XyOf(points[359]).y);
        // Each rib below the one before it.
        EXPECT_LT(top, previousBottom) << rib;
        previousBottom = bottom;
    }
}

// A laser's job is as wide as what it cuts and marks: each rib's text, as
// ezdxf measures it, stays within the rib's width, down to a rib narrower than
// a long word at its full height.
TEST(DxfExport, TheTextKeepsWithinItsRib)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("ribs.dxf");
    // The chords are out of order and far apart, so a height of text chosen once for the whole
    // set, or from the first rib, would run over the edge of the 20 mm one.
    ExportOrFail({"--export", path, "--thickness", "12", "--camber", "4", "--chord", "150,1000,20"});
    KeepForInspection(path, "ribs-text.dxf");
    const QJsonObject dxf = ReadDxf(path);
    EXPECT_EQ(dxf["auditErrors"].toInt(), 0);
    // What belongs to one rib. The entries of texts and boxes go in pairs, the box holding the
    // left and right edge that ezdxf measured for that text.
    struct Rib {
        double left = 1e9;
        double right = -1e9;
        double chord = 0.0;
        QStringList texts;
        std::vector<std::pair<double, double>> boxes;
    };
    std::vector<Rib> ribs;
    for (const QJsonValue& value : dxf["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        // A polyline opens a new rib, and the chord line and texts that follow are put down to it.
        // This depends on the file's writing each rib in one run with its outline first; a line or
        // text before any outline stops the test.
        if (entity["type"] == "LWPOLYLINE") {
            Rib& rib = ribs.emplace_back();
            for (const QJsonValue& point : entity["points"].toArray()) {
                rib.left = std::min(rib.left, XyOf(point).x);
                rib.right = std::max(rib.right, XyOf(point).x);
            }
        } else if (entity["type"] == "LINE") {
            ASSERT_FALSE(ribs.empty());
            ribs.back().chord = Distance(XyOf(entity["start"]), XyOf(entity["end"]));
        } else if (entity["type"] == "TEXT") {
            ASSERT_FALSE(ribs.empty());
            ribs.back().texts.push_back(entity["text"].toString());
            ribs.back().boxes.emplace_back(entity["left"].toDouble(), entity["right"].toDouble());
        }
    }
    ASSERT_EQ(ribs.size(), 3u);
    for (const Rib& rib : ribs) {
        ASSERT_FALSE(rib.boxes.empty());
        for (std::size_t i = 0; i < rib.boxes.size(); ++i) {
            // Both edges are checked and then the width, since a text within a rib could still be
            // wider than its chord. The 1e-9 allows for the arithmetic on coordinates and for
            // nothing that could be seen.
            EXPECT_GE(rib.boxes[i].first, rib.left - 1e-9) << rib.texts[i].toStdString();
            EXPECT_LE(rib.boxes[i].second, rib.right + 1e-9)
                << rib.texts[i].toStdString() << " on a rib " << rib.right - rib.left << " mm wide";
            // Nor wider than the chord, by which a builder knows the rib.
            EXPECT_LE(rib.boxes[i].second - rib.boxes[i].first, rib.chord + 1e-9) << rib.texts[i].toStdString();
        }
        // Every word is still there, in order.
        EXPECT_TRUE(rib.texts.join(" ").startsWith("KORVAN Joukowski t=12 c=4, chord "));
        // Long notes are broken over several texts on a narrow rib. Joining them with spaces has
        // to give the sentence back, which shows that no word was dropped or cut to make the text
        // fit.
        EXPECT_TRUE(rib.texts.join(" ").contains(
            "measured: thickness 10.98 % at 25.2 %, camber 1.80 % at 50.7 % of the chord from the leading edge"));
    }
}

// LibreCAD reads the file and prints it at true size no wider than the rib: its
// own stroke font keeps within the width that ezdxf's measure allows.
TEST(DxfExport, LibreCadPrintsItNoWiderThanTheRib)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("rib.dxf");
    ExportOrFail({"--export", path, "--thickness", "12", "--camber", "4", "--chord", "150"});
    // LibreCAD needs a window system and a home. The offscreen platform spares it a display, and
    // pointing both folders at the temporary one keeps its settings apart from the user's. The
    // scale of 1 asks for true size, and the PDF goes to the folder named after -t under the
    // drawing's name.
    Output({"env", "QT_QPA_PLATFORM=offscreen", "HOME=" + folder.Folder(), "XDG_RUNTIME_DIR=" + folder.Folder(),
            "librecad", "dxf2pdf", "-s", "1", "-c", "-t", folder.Path("printed"), path});
    double left = 1e9;
    double right = -1e9;
    // The spread covers each stroke on the page, the letters included, since LibreCAD draws its
    // text as strokes. One millimetre of tolerance leaves room for the pen and the rounding, but
    // not for a letter beyond the rib.
    for (const Stroke& stroke : PdfStrokes(folder.Path("printed/rib.pdf"), 1)) {
        for (const Xy& p : stroke.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    }
    EXPECT_NEAR(right - left, 150.0, 1.0);
}

// A spar's notch as the test expects it in a file's frame: x across the page,
// its sides width apart, its floor depth from the surface at x.
struct ExpectedNotch {
    // The place is a share of the chord line from its leading end, taken along x on the page, so
    // 25 on a rib of 200 mm means 50 mm from the start. With both flags set, one notch is expected
    // on each surface at that place.
    double percent;
    double widthMm;
    double depthMm;
    bool top;
    bool bottom;
};

// The file's frame of a rib, found by its chord line: the leading edge at
// start, the cusp at end, y down the page or up.
struct RibFrame {
    // Only the end places the points; the start serves to find a percentage along the chord. The
    // chord is the length asked for, not the distance between the two ends, so an error in the
    // drawn scale shows up as a deviation.
    Xy start;
    Xy end;
    bool yDown;
    double chordMm;

    // Scales from model units about the cusp, then turns y over for a page that counts downwards.
    // With the cusp at y = 50 on the page, a point 20 mm above it goes to 30 there, and to 70 in a
    // DXF with the same cusp.
    Xy operator()(const ExactProfile& exact, Xy p) const
    {
        const double scale = chordMm / exact.Chord();
        const double dy = (p.y - ExactProfile::kTrailingEdge.y) * scale;
        return {end.x + (p.x - ExactProfile::kTrailingEdge.x) * scale, yDown ? end.y - dy : end.y + dy};
    }
};

// The exact outline in the file's frame, finely: a twentieth of a degree of
// the circle apart.
std::vector<Xy> ExactOutline(const ExactProfile& exact, const RibFrame& frame)
{
    // 7200 steps of 0.05 degrees make the full circle, and the last point stops one step short
    // because the polygon is taken as closed. Starting at the cusp puts the sharp tip itself among
    // the points, which an arbitrary start could cut off.
    std::vector<Xy> outline;
    for (int i = 0; i < 7200; ++i)
        outline.push_back(frame(exact, exact.At(exact.CuspDegrees() + i / 20.0)));
    return outline;
}

// Where the line square to the datum at x meets the closed polygon: its
// least and greatest y.
std::pair<double, double> CrossingsAt(const std::vector<Xy>& polygon, double x)
{
    // Each edge that passes x gives one y by interpolation: from (0, 0) to (10, 4), x = 5 gives 2.
    // An edge straight up or down has both ends on the same side and is skipped, so the division
    // is by a width that is not zero. If nothing crosses, the bounds stay inverted and the check
    // below fails.
    double least = 1e9;
    double greatest = -1e9;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Xy a = polygon[i];
        const Xy b = polygon[(i + 1) % polygon.size()];
        if ((a.x > x) == (b.x > x))
            continue;
        const double y = a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
        least = std::min(least, y);
        greatest = std::max(greatest, y);
    }
    EXPECT_LT(least, greatest) << "nothing at x = " << x;
    return {least, greatest};
}

// The distance to the nearest side, the closing side included. It has no sign, so a point inside
// and one outside at the same distance look alike; callers that care about the side have to test
// it separately.
double DistanceToPolygon(Xy p, const std::vector<Xy>& polygon)
{
    double nearest = 1e9;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, polygon[i], polygon[(i + 1) % polygon.size()]));
    return nearest;
}

// What the issue asks of a notch's place.
constexpr double kNotchToleranceMm = 0.05;

// One side's notch in a file's frame: its corners from the surface's edge at
// its left side down to its floor and up to the surface at its right side.
struct NotchCorners {
    // In order: left at the surface, left at the floor, right at the floor, right at the surface.
    // Neighbours in the array are thus the left wall, the floor and the right wall, and the side
    // between the last and the first is left open, because that is where the notch meets the air.
    Xy corners[4];
    Xy middleOfTheCut;
    std::string name;
};

// Where the notches belong on the surface they are cut from (the outline, or
// its inset).
std::vector<NotchCorners> CornersOf(const std::vector<Xy>& surface, const RibFrame& frame,
                                    const std::vector<ExpectedNotch>& notches)
{
    std::vector<NotchCorners> sides;
    for (const ExpectedNotch& notch : notches) {
        // For 25 % of a 200 mm chord starting at x = 20, and a notch 6 mm wide, the middle is at
        // 70 and the walls are at 67 and 73.
        const double x = frame.start.x + notch.percent / 100.0 * (frame.end.x - frame.start.x);
        const double left = x - notch.widthMm / 2.0;
        const double right = x + notch.widthMm / 2.0;
        // The upper surface is the lesser y on a page, the greater in a DXF.
        const auto upperAt = [&](double at) {
            const auto [least, greatest] = CrossingsAt(surface, at);
            return frame.yDown ? least : greatest;
        };
        const auto lowerAt = [&](double at) {
            const auto [least, greatest] = CrossingsAt(surface, at);
            return frame.yDown ? greatest : least;
        };
        // The step of y that leads into the rib from the upper surface: plus on a page, minus in a
        // DXF. The lower surface uses the opposite sign, so one set of formulas serves both
        // frames.
        const double down = frame.yDown ? 1.0 : -1.0;
        const std::string name = "the notch at " + QString::number(notch.percent).toStdString() + " % ";
        if (notch.top) {
            // The floor is level and its depth is measured at the middle, so on a sloping surface
            // one wall is taller than the other. With the surface at y = 40 on a page and a depth
            // of 3, the floor is at 43 and the middle of the cut at 41.5; in a DXF they are at 37
            // and 38.5.
            const double floor = upperAt(x) + down * notch.depthMm;
            sides.push_back({{{left, upperAt(left)}, {left, floor}, {right, floor}, {right, upperAt(right)}},
                             {x, floor - down * notch.depthMm / 2.0},
                             name + "top"});
        }
        if (notch.bottom) {
            const double floor = lowerAt(x) - down * notch.depthMm;
            sides.push_back({{{left, lowerAt(left)}, {left, floor}, {right, floor}, {right, lowerAt(right)}},
                             {x, floor + down * notch.depthMm / 2.0},
                             name + "bottom"});
        }
    }
    return sides;
}

// The cut line against the surface it is cut from and the notches: each
// notch's four corners where they belong, and every vertex of the line either
// on the surface or on a notch's walls and floor.
void ExpectNotched(const std::vector<Xy>& line, const std::vector<Xy>& surface, const RibFrame& frame,
                   const std::vector<ExpectedNotch>& notches, const std::string& what)
{
    // The line is checked in both directions. The corners ask whether each notch is there, for
    // which a vertex has to be near each of the four; the vertices then ask whether there is
    // anything that should not be there.
    ASSERT_GT(line.size(), 20u) << what;
    const std::vector<NotchCorners> sides = CornersOf(surface, frame, notches);
    for (const NotchCorners& side : sides) {
        for (const Xy& corner : side.corners) {
            double nearest = 1e9;
            for (const Xy& p : line)
                nearest = std::min(nearest, Distance(p, corner));
            EXPECT_LT(nearest, kNotchToleranceMm)
                << what << ": no corner at " << corner.x << " " << corner.y << " of " << side.name;
        }
    }
    for (const Xy& p : line) {
        double nearest = DistanceToPolygon(p, surface);
        for (const NotchCorners& side : sides) {
            // Three segments join the four corners. The open side is left out, so a vertex in the
            // mouth of a notch is accepted only when it is near the surface or a wall.
            for (int i = 0; i < 3; ++i)
                nearest = std::min(nearest, DistanceToSegment(p, side.corners[i], side.corners[i + 1]));
        }
        EXPECT_LT(nearest, kNotchToleranceMm) << what << ": a vertex at " << p.x << " " << p.y << " off the lines";
    }
}

// librsvg, as a viewer or a cutter's import draws the SVG at ten pixels per
// millimetre: the cut line's black ink along each notch's floor, and none in
// the notch itself, where only the thin grey outline's reference runs by.
void ExpectDrawnNotches(const std::string& svgPath, const std::string& pngPath, const std::vector<Xy>& surface,
                        const RibFrame& frame, const std::vector<ExpectedNotch>& notches, const std::string& what)
{
    constexpr double kPixelsPerMm = 10.0;
    // 254 dots to the inch are 254 / 25.4 = 10 pixels per millimetre, which is what kPixelsPerMm
    // takes for granted. The white background matters because transparent pixels would not read as
    // paper.
    Output({"rsvg-convert", "--dpi-x", "254", "--dpi-y", "254", "--background-color", "white", "-o", pngPath, svgPath});
    const QImage image(QString::fromStdString(pngPath));
    ASSERT_FALSE(image.isNull()) << what;
    // Gives the darkest grey in a square about p, or the lightest one if so asked. The search for
    // the darkest starts at 255, so a place off the image counts as blank, and a floor expected
    // there is reported as having no ink.
    const auto grey = [&](Xy p, int reach, bool darkest) {
        int found = darkest ? 255 : 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint at(static_cast<int>(std::lround(p.x * kPixelsPerMm)) + dx,
                                static_cast<int>(std::lround(p.y * kPixelsPerMm)) + dy);
                if (!image.valid(at))
                    continue;
                const int g = qGray(image.pixel(at));
                found = darkest ? std::min(found, g) : std::max(found, g);
            }
        }
        return found;
    };
    for (const NotchCorners& side : CornersOf(surface, frame, notches)) {
        // Three places along the floor, all away from its ends, so that the ink of the walls
        // cannot stand in for that of the floor. One pixel of reach allows for the rounding of the
        // place to a pixel.
        for (double s : {0.25, 0.5, 0.75}) {
            const Xy onTheFloor{side.corners[1].x + s * (side.corners[2].x - side.corners[1].x), side.corners[1].y};
            EXPECT_LT(grey(onTheFloor, 1, true), 64) << what << ": no ink on the floor of " << side.name;
        }
        // Half a millimetre square in the middle of the cut must be nearly white. The limit of 240
        // is strict enough to find even a grey line crossing the notch, not just the black one.
        EXPECT_GE(grey(side.middleOfTheCut, 2, true), 240) << what << ": ink inside " << side.name;
    }
}

// The same notches told twice: as the options given to the tool and as the numbers expected of it.
// Both have to be changed together.
struct NotchCase {
    std::vector<std::string> options;
    double insetMm;
    std::vector<ExpectedNotch> notches;
};

// "25:6x3" is 6 mm wide and 3 mm deep at 25 %, on both surfaces since it names none; ":top" or
// ":bottom" leaves only one. The first case also writes the option both with a space and with an
// equals sign, and the second cuts the notches from the inset line.
const NotchCase kNotchCases[] = {
    {{"--spar", "25:6x3", "--spar=60:4x2:top"}, 0.0, {{25.0, 6.0, 3.0, true, true}, {60.0, 4.0, 2.0, true, false}}},
    {{"--inset", "1.5", "--spar", "30:5x2:bottom", "--spar", "45:3x1.5"},
     1.5,
     {{30.0, 5.0, 2.0, false, true}, {45.0, 3.0, 1.5, true, true}}},
};

// The surface the notches are cut from, in the file's frame: the outline, or
// the cut line that the inset makes of it.
std::vector<Xy> NotchedSurface(const ExactProfile& exact, const RibFrame& frame, double insetMm)
{
    // The offset is made from the exact outline, not from the one in the file, so it depends on
    // the tool only through the place of the chord line. An inset of 0 gives the outline itself,
    // and an offset that came out empty falls back on it after failing the check, so that front()
    // has something to return.
    const std::vector<Xy> outline = ExactOutline(exact, frame);
    if (insetMm == 0.0)
        return outline;
    const std::vector<std::vector<Xy>> inset = ExactInset(outline, insetMm);
    EXPECT_EQ(inset.size(), 1u);
    return inset.empty() ? outline : inset.front();
}

TEST(SparNotches, AtTheirPlacesInEveryTemplateFormat)
{
    TemporaryFolder folder;
    const Case rib{12.0, 4.0, 200.0};
    const ExactProfile exact(rib.t, rib.c);
    for (const NotchCase& c : kNotchCases) {
        const std::string what = c.options.front() + " " + c.options[1];
        const std::string svgPath = folder.Path("notched.svg");
        const std::string pdfPath = folder.Path("notched.pdf");
        const std::string dxfPath = folder.Path("notched.dxf");
        for (const std::string& path : {svgPath, pdfPath, dxfPath})
            ExportOrFail(Arguments(path, rib, c.options));
        // c is a reference into the array, so the difference of the addresses is the number of the
        // case, and the kept files of the two cases do not overwrite each other.
        KeepForInspection(svgPath, "notched-" + std::to_string(&c - kNotchCases) + ".svg");
        KeepForInspection(dxfPath, "notched-" + std::to_string(&c - kNotchCases) + ".dxf");

        const SvgTemplate svg = ReadSvg(ReadBytes(svgPath));
        const std::vector<Xy>& svgChord = svg.groups.at("chord-line").paths.at(0);
        // A frame is made anew for each format from its own chord line, because each file puts the
        // rib at a place of its own. The exact surface is then computed in that frame, not moved
        // from one format to another.
        const RibFrame svgFrame{svgChord[0], svgChord[1], true, rib.chordMm};
        ASSERT_EQ(svg.groups.at("cut-line").paths.size(), 1u) << what;
        ExpectNotched(svg.groups.at("cut-line").paths[0], NotchedSurface(exact, svgFrame, c.insetMm), svgFrame,
                      c.notches, "svg " + what);
        ExpectDrawnNotches(svgPath, folder.Path("notched.png"), NotchedSurface(exact, svgFrame, c.insetMm), svgFrame,
                           c.notches, "svg drawn " + what);
        // The outline stays whole beside the cut line, as the thin reference.
        EXPECT_EQ(svg.groups.at("outline").stroke.cubics, 120) << what;

        const std::vector<Stroke> strokes = PdfStrokes(pdfPath, 1);
        const auto chord = std::find_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.dashed; });
        const auto line = std::find_if(strokes.begin(), strokes.end(),
                                       [](const Stroke& s) { return s.cubics == 0 && s.points.size() > 10; });
        ASSERT_NE(chord, strokes.end()) << what;
        ASSERT_NE(line, strokes.end()) << what;
        const RibFrame pdfFrame{chord->points[0], chord->points[1], true, rib.chordMm};
        ExpectNotched(line->points, NotchedSurface(exact, pdfFrame, c.insetMm), pdfFrame, c.notches, "pdf " + what);

        const QJsonObject dxf = ReadDxf(dxfPath);
        EXPECT_EQ(dxf["auditErrors"].toInt(), 0);
        std::vector<Xy> cut;
        // The chord line may come before or after the cut line among the entities, so the points
        // are collected first and compared only when the whole list has been read. An empty
        // optional afterwards means that the file has no chord line.
        std::optional<RibFrame> dxfFrame;
        int cuts = 0;
        for (const QJsonValue& value : dxf["entities"].toArray()) {
            const QJsonObject entity = value.toObject();
            if (entity["type"] == "LINE")
                dxfFrame = RibFrame{XyOf(entity["start"]), XyOf(entity["end"]), false, rib.chordMm};
            if (entity["type"] == "LWPOLYLINE" && entity["layer"] == "CUT") {
                ++cuts;
                EXPECT_TRUE(entity["closed"].toBool());
                for (const QJsonValue& point : entity["points"].toArray())
                    cut.push_back(XyOf(point));
            }
        }
        ASSERT_TRUE(dxfFrame) << what;
        // Notches are part of the one closed cut line, not loops of their own. A second polyline
        // on the layer would mean pieces that a cutter drops or cuts twice.
        ASSERT_EQ(cuts, 1) << what;
        ExpectNotched(cut, NotchedSurface(exact, *dxfFrame, c.insetMm), *dxfFrame, c.notches, "dxf " + what);
    }
}

// Lightening holes read back from each format: round, midway between the cut
// line's surfaces at their places, half the depth there across.
TEST(LighteningHoles, AtTheirPlacesInEveryTemplateFormat)
{
    TemporaryFolder folder;
    const Case rib{12.0, 4.0, 200.0};
    const ExactProfile exact(rib.t, rib.c);
    const std::vector<std::string> options{"--inset", "1.5", "--spar", "25:6x3", "--holes", "40,60,72.5"};
    const double percents[] = {40.0, 60.0, 72.5};
    // The same check for the loops of any format: the outer cut line and the holes, in any order.
    // Holes are found by where they are, so the formats need not write them in the same sequence.
    const auto expectHoles = [&](const std::vector<std::vector<Xy>>& lines, const RibFrame& frame,
                                 const std::string& what) {
        const std::vector<Xy> surface = NotchedSurface(exact, frame, 1.5);
        // Each line's box: a hole's centre is its middle.
        std::vector<std::pair<Xy, double>> boxes;
        for (const std::vector<Xy>& line : lines) {
            const auto [left, right] =
                std::minmax_element(line.begin(), line.end(), [](Xy p, Xy q) { return p.x < q.x; });
            const auto [low, high] =
                std::minmax_element(line.begin(), line.end(), [](Xy p, Xy q) { return p.y < q.y; });
            boxes.push_back({{(left->x + right->x) / 2.0, (low->y + high->y) / 2.0}, right->x - left->x});
        }
        for (double percent : percents) {
            const double x = frame.start.x + percent / 100.0 * (frame.end.x - frame.start.x);
            const auto [least, greatest] = CrossingsAt(surface, x);
            // The centre lies midway between the two surfaces, and a quarter of the distance
            // between them is the radius: where the rib is 20 mm deep, a hole of radius 5, which
            // is 10 mm across. The surface is the inset one, so the sheeting is already taken off.
            const Xy centre{x, (least + greatest) / 2.0};
            const double radius = (greatest - least) / 4.0;
            const auto hole = std::find_if(boxes.begin(), boxes.end(), [&](const auto& box) {
                return Distance(box.first, centre) < kNotchToleranceMm;
            });
            ASSERT_NE(hole, boxes.end()) << what << ": no hole at " << percent << " %";
            // The box gives the right centre for a square or an oval as well. The distance of each
            // vertex from the centre is what shows that the hole is round and of the right size.
            // boxes and lines have the same order, so the index of one serves for the other.
            for (const Xy& p : lines[static_cast<std::size_t>(hole - boxes.begin())])
                EXPECT_NEAR(Distance(p, centre), radius, kNotchToleranceMm) << what << " at " << percent << " %";
        }
        // One outer line and three holes make four. This finds holes that nobody asked for, which
        // the search by place would pass over.
        EXPECT_EQ(lines.size(), 1 + std::size(percents)) << what;
    };

    const std::string svgPath = folder.Path("holes.svg");
    const std::string pdfPath = folder.Path("holes.pdf");
    const std::string dxfPath = folder.Path("holes.dxf");
    for (const std::string& path : {svgPath, pdfPath, dxfPath})
        ExportOrFail(Arguments(path, rib, options));
    KeepForInspection(svgPath, "holes.svg");
    KeepForInspection(dxfPath, "holes.dxf");

    const SvgTemplate svg = ReadSvg(ReadBytes(svgPath));
    const std::vector<Xy>& chord = svg.groups.at("chord-line").paths.at(0);
    expectHoles(svg.groups.at("cut-line").paths, {chord[0], chord[1], true, rib.chordMm}, "svg");

    const std::vector<Stroke> strokes = PdfStrokes(pdfPath, 1);
    const auto dashed = std::find_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.dashed; });
    ASSERT_NE(dashed, strokes.end());
    std::vector<std::vector<Xy>> pdfLines;
    for (const Stroke& stroke : strokes) {
        // The holes are made of straight pieces in the PDF too, so the test that picks out the cut
        // line picks them out as well, each as a stroke of its own.
        if (stroke.cubics == 0 && stroke.points.size() > 10)
            pdfLines.push_back(stroke.points);
    }
    expectHoles(pdfLines, {dashed->points[0], dashed->points[1], true, rib.chordMm}, "pdf");

    const QJsonObject dxf = ReadDxf(dxfPath);
    EXPECT_EQ(dxf["auditErrors"].toInt(), 0);
    std::vector<std::vector<Xy>> cuts;
    std::optional<RibFrame> frame;
    for (const QJsonValue& value : dxf["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        if (entity["type"] == "LINE")
            frame = RibFrame{XyOf(entity["start"]), XyOf(entity["end"]), false, rib.chordMm};
        if (entity["type"] == "LWPOLYLINE" && entity["layer"] == "CUT") {
            EXPECT_TRUE(entity["closed"].toBool());
            std::vector<Xy>& line = cuts.emplace_back();
            for (const QJsonValue& point : entity["points"].toArray())
                line.push_back(XyOf(point));
        }
    }
    ASSERT_TRUE(frame);
    expectHoles(cuts, *frame, "dxf");
}

// A sheeted rib for a laser: the outline kept on PROFILE as it is without
// sheeting, the cut line beside it on CUT, and LibreCAD reads and prints both.
TEST(DxfExport, SheetingCutsOnItsOwnLayerBesideTheOutline)
{
    TemporaryFolder folder;
    const std::string plain = folder.Path("plain.dxf");
    const std::string sheeted = folder.Path("sheeted.dxf");
    const std::vector<std::string> set{"--thickness", "12", "--camber", "4", "--chord", "200,180"};
    std::vector<std::string> arguments{"--export", plain};
    arguments.insert(arguments.end(), set.begin(), set.end());
    ExportOrFail(arguments);
    // The second run reuses the arguments of the first, with the path replaced and the cutting
    // options added, so the two files differ only in what is cut.
    arguments[1] = sheeted;
    arguments.insert(arguments.end(), {"--inset", "1.5", "--spar", "25:6x3"});
    ExportOrFail(arguments);
    KeepForInspection(sheeted, "ribs-inset.dxf");

    const QJsonObject before = ReadDxf(plain);
    const QJsonObject after = ReadDxf(sheeted);
    EXPECT_EQ(after["auditErrors"].toInt(), 0);
    for (const char* layer : {"PROFILE", "CUT", "CHORD", "TEXT"})
        EXPECT_TRUE(after["layers"].toArray().contains(QString(layer))) << layer;
    // Collects the polylines of one layer in the order of the file. The outlines and cut lines are
    // paired by that order below, rib by rib.
    const auto onLayer = [](const QJsonObject& dxf, const QString& layer) {
        std::vector<QJsonArray> polylines;
        for (const QJsonValue& value : dxf["entities"].toArray()) {
            const QJsonObject entity = value.toObject();
            if (entity["type"] == "LWPOLYLINE" && entity["layer"] == layer)
                polylines.push_back(entity["points"].toArray());
        }
        return polylines;
    };
    EXPECT_TRUE(onLayer(before, "CUT").empty());
    // The outlines are where they were, to the last digit; each cut line lies
    // within its rib's outline, the inset inside it.
    const std::vector<QJsonArray> outlines = onLayer(after, "PROFILE");
    // Compared as JSON numbers without tolerance, and in count as well. Sheeting and notches must
    // neither move the outline nor cut into it.
    EXPECT_EQ(outlines, onLayer(before, "PROFILE"));
    const std::vector<QJsonArray> cuts = onLayer(after, "CUT");
    ASSERT_EQ(cuts.size(), 2u);
    for (std::size_t rib = 0; rib < cuts.size(); ++rib) {
        std::vector<Xy> outline;
        for (const QJsonValue& point : outlines[rib])
            outline.push_back(XyOf(point));
        std::vector<Xy> cut;
        for (const QJsonValue& point : cuts[rib])
            cut.push_back(XyOf(point));
        // No nearer the outline than the inset, give or take the outline's
        // own chords between its 360 points.
        for (const Xy& p : cut)
            EXPECT_GT(DistanceToPolygon(p, outline), 1.5 - 0.02) << rib << ": " << p.x << " " << p.y;
    }

    // LibreCAD reads it and prints the outline and the cut line of each rib.
    Output({"env", "QT_QPA_PLATFORM=offscreen", "HOME=" + folder.Folder(), "XDG_RUNTIME_DIR=" + folder.Folder(),
            "librecad", "dxf2pdf", "-s", "1", "-c", "-t", folder.Path("printed"), sheeted});
    // LibreCAD names the PDF after the drawing, hence sheeted.pdf. More than 50 points single out
    // the long lines of the ribs from chord lines and letters, and at least four of them must have
    // been printed.
    const std::vector<Stroke> printed = PdfStrokes(folder.Path("printed/sheeted.pdf"), 1);
    const auto drawn =
        std::count_if(printed.begin(), printed.end(), [](const Stroke& s) { return s.points.size() > 50; });
    EXPECT_GE(drawn, 4) << "two outlines and two cut lines";
    double left = 1e9;
    double right = -1e9;
    for (const Stroke& stroke : printed) {
        for (const Xy& p : stroke.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    }
    // The set is as wide as its largest rib, and the cut lines lie inside the outlines, so the
    // print must be 200 mm wide within the pen and the rounding.
    EXPECT_NEAR(right - left, 200.0, 1.0);
}

// The cut lines of a set, notched and sheeted, add about as much to a file as
// its outlines take: simplified to what a cutter resolves.
TEST(SparNotches, FilesStayTheSizeOfTheUncutOnes)
{
    TemporaryFolder folder;
    const std::vector<std::string> set{"--thickness", "12",      "--camber",
                                       "4",           "--chord", "300,280,260,240,220,200,180,160"};
    const std::vector<std::string> cut{"--inset", "1.5", "--spar", "25:6x3", "--spar", "65:3x3:top"};
    // Each format is held to its own plain file, since they differ in how many bytes they spend on
    // a point. A cut line left at the fine steps of the offset would go far beyond twice the size.
    for (const char* format : {"svg", "dxf", "pdf"}) {
        const std::string plain = folder.Path(std::string("plain.") + format);
        const std::string notched = folder.Path(std::string("notched.") + format);
        std::vector<std::string> arguments{"--export", plain};
        arguments.insert(arguments.end(), set.begin(), set.end());
        ExportOrFail(arguments);
        arguments[1] = notched;
        arguments.insert(arguments.end(), cut.begin(), cut.end());
        ExportOrFail(arguments);
        const double ratio =
            static_cast<double>(ReadBytes(notched).size()) / static_cast<double>(ReadBytes(plain).size());
        // The ratio is kept in the test's report as well as printed, so that a slow growth can be
        // seen before it reaches the limit.
        RecordProperty(std::string(format) + "-size-ratio", std::to_string(ratio));
        std::cout << format << ": " << ReadBytes(plain).size() << " bytes plain, " << ReadBytes(notched).size()
                  << " sheeted and notched, " << ratio << " times\n";
        EXPECT_LT(ratio, 2.0) << format;
    }
}

// A trailing edge that can be cut: each surface square to the chord by half
// the edge's thickness times the point's fraction of the chord, worked out here
// on the exact profile, apart from the tool's points.
class OpenedProfile {
public:
    // The thickness of the edge is kept as a fraction of the chord, 0.8 / 200 = 0.004, so that the
    // opening can be worked out in model units and scaled together with the profile.
    OpenedProfile(double t, double c, double chordMm, double edgeMm)
        : m_exact(t, c),
          m_chordMm(chordMm),
          m_gap(edgeMm / chordMm)
    {
    }

    // The point of the circle's angle, on the upper surface or the lower one,
    // in model units.
    Xy At(double degrees, bool upper) const
    {
        const Xy p = m_exact.At(degrees);
        const Xy le = m_exact.LeadingEdge();
        const double chord = m_exact.Chord();
        const Xy u{(ExactProfile::kTrailingEdge.x - le.x) / chord, (ExactProfile::kTrailingEdge.y - le.y) / chord};
        // The share of the chord at p, from 0 at the leading edge to 1 at the cusp, by projecting
        // p on the direction u of the chord.
        const double x = ((p.x - le.x) * u.x + (p.y - le.y) * u.y) / chord;
        // The opening grows evenly towards the back. With 0.8 mm on a chord of 200, each surface
        // moves 0.1 mm at a quarter of the chord, 0.2 mm at half and 0.4 mm at the cusp, so the
        // nose stays as it was and the ends lie 0.8 mm apart.
        const double move = (upper ? 0.5 : -0.5) * m_gap * x * chord;
        // (-u.y, u.x) is u turned a quarter to the left, which is up from the chord. The caller
        // has to say which surface is meant, because the cusp belongs to both and is moved both
        // ways.
        return {p.x - u.y * move, p.y + u.x * move};
    }

    // The points at degrees first, first + 1, ... first + 360, placed on
    // paper by the chord line's end at the cusp; y up or down the page.
    std::vector<Xy> Outline(double first, Xy cusp, double yUp) const
    {
        const Xy le = m_exact.LeadingEdge();
        const auto nearLeadingEdge = [&](int i) { return Distance(m_exact.At(first + i), le); };
        // Finds the step nearest to the leading edge by trying each one; the first of equals wins.
        // Steps up to it belong to the upper surface and those after it to the lower, which holds
        // because the walk starts at the back and goes over the top first.
        int leading = 0;
        for (int i = 1; i <= 360; ++i) {
            if (nearLeadingEdge(i) < nearLeadingEdge(leading))
                leading = i;
        }
        const double scale = m_chordMm / m_exact.Chord();
        std::vector<Xy> outline;
        // Steps 0 and 360 are the same point of the circle, but one is moved up and the other
        // down. That is why an opened outline has 361 different points where a sharp one closes on
        // itself.
        for (int i = 0; i <= 360; ++i) {
            const Xy p = At(first + i, i <= leading);
            outline.push_back({cusp.x + (p.x - ExactProfile::kTrailingEdge.x) * scale,
                               cusp.y + yUp * (p.y - ExactProfile::kTrailingEdge.y) * scale});
        }
        return outline;
    }

    double CuspDegrees() const { return m_exact.CuspDegrees(); }

private:
    ExactProfile m_exact;
    double m_chordMm;
    double m_gap;
};

struct OpenedRib {
    double chordMm;
    double edgeMm;
};

// An outline read back against the opened profile: its two ends the edge's
// thickness apart, and every point where the opened profile puts it.
void ExpectTheOpenedEdge(const OpenedRib& rib, const std::vector<Xy>& read, const std::vector<Xy>& expected,
                         const std::string& what)
{
    // A reader may add a point for the closing side across the edge, so more points are allowed,
    // and the lower end is looked up by its index instead of taken from the back. The blunt edge
    // is then the distance between the first point and that one.
    ASSERT_GE(read.size(), expected.size()) << what;
    EXPECT_NEAR(Distance(read.front(), read[expected.size() - 1]), rib.edgeMm, 0.02) << what;
    double worst = 0.0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        worst = std::max(worst, Distance(read[i], expected[i]));
    EXPECT_LT(worst, 0.01) << what << ": the farthest point is " << worst << " mm off";
}

// The chords and their order match the list in OpenedArguments. The tests of geometry walk through
// the first two ribs, and the test of the notes takes the chords of all three.
const OpenedRib kOpenedRibs[] = {{200.0, 0.8}, {150.0, 0.8}, {40.0, 1.5}};

std::vector<std::string> OpenedArguments(const std::string& path, double t, double c)
{
    return {"--export",        path,      "--thickness", std::to_string(t), "--camber",
            std::to_string(c), "--chord", "200,150,40",  "--te-thickness",  "0.8"};
}

// The .pdf as poppler reads it, a page per rib: the drawn curve ends at the
// two ends of the edge, closed across it, each rib of the set at its chord.
TEST(TrailingEdge, PdfPagesShowTheBluntEdgeAtEachChord)
{
    TemporaryFolder folder;
    // An ordinary shape, one without camber and an extreme one; the chord of a Case is not used
    // here. The same thickness in millimetres is a different share of each rib's chord, so an
    // opening made once for the whole set would fail on the second page.
    for (const Case& shape : {Case{12.0, 4.0, 0.0}, Case{10.0, 0.0, 0.0}, Case{40.0, 20.0, 0.0}}) {
        const std::string path = folder.Path("opened.pdf");
        ExportOrFail(OpenedArguments(path, shape.t, shape.c));
        for (int page = 1; page <= 2; ++page) {
            const OpenedRib& rib = kOpenedRibs[page - 1];
            const std::vector<Stroke> strokes = PdfStrokes(path, page);
            const auto outline = std::max_element(strokes.begin(), strokes.end(),
                                                  [](const Stroke& s, const Stroke& t) { return s.cubics < t.cubics; });
            const auto chord = std::find_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.dashed; });
            ASSERT_NE(chord, strokes.end());
            ASSERT_EQ(outline->cubics, 120);
            const OpenedProfile opened(shape.t, shape.c, rib.chordMm, 0.8);
            // The drawn curve starts at 0 degrees, not at the cusp, so the expected outline does
            // too. The chord line still ends at the cusp, midway between the two ends of the edge,
            // and -1 turns y down the page.
            ExpectTheOpenedEdge({rib.chordMm, 0.8}, outline->points, opened.Outline(0.0, chord->points[1], -1.0),
                                "pdf page " + std::to_string(page) + " of " + std::to_string(shape.t));
        }
    }
}

// The .svg as written, and as librsvg draws it, through poppler again: the
// drawn outline is the written one in the frame of the drawn chord line, at
// true size.
TEST(TrailingEdge, SvgShowsTheBluntEdgeAsWrittenAndAsDrawn)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("opened.svg");
    ExportOrFail(OpenedArguments(path, 12.0, 4.0));
    const SvgTemplate svg = ReadSvg(ReadBytes(path));
    const std::string drawn = folder.Path("drawn.pdf");
    // Turning the SVG into a PDF lets the drawing be measured by the same reader as the tool's own
    // PDF, so this sees what librsvg made of the file, not what the file says.
    Output({"rsvg-convert", "-f", "pdf", "-o", drawn, path});
    std::vector<Stroke> outlines;
    std::vector<Stroke> chords;
    for (const Stroke& stroke : PdfStrokes(drawn, 1)) {
        // All ribs of the set are now on one page without ids. The three outlines are known by
        // their 120 cubics and the chord lines by their dashes, and both are taken in the order of
        // drawing, which is that of the ribs.
        if (stroke.cubics == 120)
            outlines.push_back(stroke);
        else if (stroke.dashed)
            chords.push_back(stroke);
    }
    ASSERT_EQ(outlines.size(), 3u);
    ASSERT_EQ(chords.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        const OpenedRib& rib = kOpenedRibs[i];
        const OpenedProfile opened(12.0, 4.0, rib.chordMm, rib.edgeMm);
        const std::string prefix = "rib-" + std::to_string(i + 1) + "-";
        const std::vector<Xy>& chord = svg.groups.at(QString::fromStdString(prefix + "chord-line")).paths.at(0);
        const std::vector<Xy>& written = svg.groups.at(QString::fromStdString(prefix + "outline")).paths.at(0);
        ExpectTheOpenedEdge(rib, written, opened.Outline(0.0, chord.at(1), -1.0), "svg " + prefix);

        const std::vector<Xy>& drawnChord = chords[i].points;
        ASSERT_EQ(drawnChord.size(), 2u);
        // The scale is measured, not assumed, and must be 1 within 1e-5, or 0.002 mm on 200 mm.
        // Placing the written points by the drawn end of the chord line then takes out any shift
        // of the page.
        const double scale = Distance(drawnChord[0], drawnChord[1]) / Distance(chord[0], chord[1]);
        EXPECT_NEAR(scale, 1.0, 1e-5) << prefix;
        std::vector<Xy> expected;
        for (const Xy& p : written) {
            expected.push_back(
                {drawnChord[1].x + (p.x - chord[1].x) * scale, drawnChord[1].y + (p.y - chord[1].y) * scale});
        }
        ExpectTheOpenedEdge(rib, outlines[i].points, expected, "drawn by librsvg " + prefix);
    }
}

// The .dxf as ezdxf reads it: each closed polyline from the upper end of the
// edge round to its lower end, the chord line ending between them.
TEST(TrailingEdge, DxfPolylinesCloseAcrossTheBluntEdge)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("opened.dxf");
    ExportOrFail(OpenedArguments(path, 12.0, 4.0));
    const QJsonObject dxf = ReadDxf(path);
    EXPECT_EQ(dxf["auditErrors"].toInt(), 0);
    std::vector<QJsonObject> polylines;
    std::vector<QJsonObject> chords;
    for (const QJsonValue& value : dxf["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        if (entity["type"].toString() == "LWPOLYLINE")
            polylines.push_back(entity);
        else if (entity["type"].toString() == "LINE")
            chords.push_back(entity);
    }
    ASSERT_EQ(polylines.size(), 3u);
    ASSERT_EQ(chords.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        const OpenedRib& rib = kOpenedRibs[i];
        const OpenedProfile opened(12.0, 4.0, rib.chordMm, rib.edgeMm);
        EXPECT_TRUE(polylines[i]["closed"].toBool());
        std::vector<Xy> points;
        for (const QJsonValue& point : polylines[i]["points"].toArray())
            points.push_back(XyOf(point));
        // One point more than the 360 of a sharp profile, since the cusp has become two corners.
        // The closed flag draws the blunt face between the last and the first.
        ASSERT_EQ(points.size(), 361u);
        // A DXF polyline starts at the cusp's own angle and has y upwards, so the first angle and
        // the sign differ from those used for SVG and PDF.
        ExpectTheOpenedEdge(rib, points, opened.Outline(opened.CuspDegrees(), XyOf(chords[i]["end"]), 1.0),
                            "dxf rib " + std::to_string(i + 1));
    }
}

// Sheeted, the cut line runs the inset's distance inside the blunt edge too:
// a face square to the chord, the inset twice thinner than the edge.
TEST(TrailingEdge, TheCutLineKeepsTheBluntEdgeInside)
{
    TemporaryFolder folder;
    struct Sheeted {
        double t;
        double c;
        double edgeMm;
        double insetMm;
    };
    // The edge has to be thicker than twice the inset, or nothing of the face would be left: 0.8 -
    // 2 * 0.2 = 0.4 mm, 0.8 - 2 * 0.3 = 0.2 mm and 1.5 - 2 * 0.5 = 0.5 mm remain.
    for (const Sheeted& sheeted : {Sheeted{12, 0, 0.8, 0.2}, Sheeted{12, 4, 0.8, 0.3}, Sheeted{15, 10, 1.5, 0.5}}) {
        const std::string path = folder.Path("sheeted.svg");
        ExportOrFail({"--export", path, "--thickness", std::to_string(sheeted.t), "--camber", std::to_string(sheeted.c),
                      "--chord", "200", "--te-thickness", std::to_string(sheeted.edgeMm), "--inset",
                      std::to_string(sheeted.insetMm)});
        const SvgTemplate svg = ReadSvg(ReadBytes(path));
        const std::vector<Xy>& chord = svg.groups.at("chord-line").paths.at(0);
        const std::vector<Xy>& outline = svg.groups.at("outline").paths.at(0);
        const std::vector<std::vector<Xy>>& cut = svg.groups.at("cut-line").paths;
        ASSERT_EQ(cut.size(), 1u);
        // Along the chord from the cusp, and across it, on paper.
        const double length = Distance(chord[0], chord[1]);
        // The direction of the chord on paper. Measuring along and across it, with the cusp as
        // zero, keeps the check right even when the chord line is not quite level. along grows
        // towards the back.
        const Xy u{(chord[1].x - chord[0].x) / length, (chord[1].y - chord[0].y) / length};
        const auto along = [&](Xy p) { return (p.x - chord[1].x) * u.x + (p.y - chord[1].y) * u.y; };
        const auto across = [&](Xy p) { return (p.x - chord[1].x) * u.y - (p.y - chord[1].y) * u.x; };
        double rear = -1e9;
        for (const Xy& p : cut[0])
            rear = std::max(rear, along(p));
        double low = 1e9;
        double high = -1e9;
        // The vertices within 0.01 mm of the rearmost one form the face. Their spread across the
        // chord is its height, so a line that ran to a point there would give almost 0 and fail.
        for (const Xy& p : cut[0]) {
            if (along(p) > rear - 0.01) {
                low = std::min(low, across(p));
                high = std::max(high, across(p));
            }
        }
        const std::string what = std::to_string(sheeted.t) + " " + std::to_string(sheeted.c);
        // The outline's first point is the upper end of the edge, so the difference is how far the
        // cut line's face stays in front of the blunt one.
        EXPECT_NEAR(along(outline.front()) - rear, sheeted.insetMm, 0.005) << what;
        EXPECT_NEAR(high - low, sheeted.edgeMm - 2.0 * sheeted.insetMm, 0.01) << what;
    }
}

// The notes say how thick the edge is and measure the opened profile, as
// --info does.
TEST(TrailingEdge, TheNotesNameTheEdgeAndMeasureTheOpenedProfile)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("opened.pdf");
    ExportOrFail(OpenedArguments(path, 12.0, 4.0));
    const std::string text = Output({"pdftotext", path, "-"});
    for (const OpenedRib& rib : kOpenedRibs) {
        // The measurement is asked for rib by rib, because the same 0.8 mm opens a short chord
        // more than a long one and changes its thickness in per cent.
        const std::string info = RunTool({"--info", "--thickness", "12", "--camber", "4", "--chord",
                                          QString::number(rib.chordMm).toStdString(), "--te-thickness", "0.8"})
                                     .out;
        // Takes the text from the thickness up to the first bracket, which leaves two numbers: the
        // thickness and its place, both as fractions of the chord. What follows in brackets and on
        // later lines must not be counted.
        const std::vector<double> thickness =
            Numbers(QString::fromStdString(info.substr(info.find("maximum thickness: "))).section('(', 0, 0));
        ASSERT_EQ(thickness.size(), 2u) << info;
        const std::string measured = "measured: thickness " +
                                     QString::number(thickness[0] * 100.0, 'f', 2).toStdString() + " % at " +
                                     QString::number(thickness[1] * 100.0, 'f', 1).toStdString() + " %";
        // The share is rounded to two decimals as in the note: 0.40 % at 200 mm, 0.53 % at 150 mm
        // and 2.00 % at 40 mm. The text of the whole document is searched, and the differing
        // shares tell the ribs apart.
        const std::string edge = "trailing edge 0.8 mm thick (" +
                                 QString::number(0.8 / rib.chordMm * 100.0, 'f', 2).toStdString() + " % of the chord)";
        EXPECT_NE(text.find(measured), std::string::npos) << measured << " in\n" << text;
        EXPECT_NE(text.find(edge), std::string::npos) << edge << " in\n" << text;
    }
}

} // namespace
