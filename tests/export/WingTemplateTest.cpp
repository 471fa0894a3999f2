// A half wing's templates read back through the programs a builder feeds
// them to: poppler for the PDF, librsvg and Inkscape for the SVG, ezdxf and
// LibreCAD for the DXF. Each rib is held against the exact profile at its
// chord, turned by its twist about its point on the spar line, on a datum
// line that is level; the plan against the planform asked for.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PaperReading.h"
#include "ToolTestSupport.h"

namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// A planform as a builder would write it down, and the command line for it.
struct WingCase {
    std::string name;
    double thickness;
    double camber;
    double spanMm;
    // Evenly spaced when empty.
    std::vector<double> stations;
    int ribs;
    // Root and tip of a straight taper, or one per station.
    std::vector<double> chords;
    double sweepDeg;
    bool sparSwept;
    double washoutDeg;
    std::optional<double> tipThickness;
    std::optional<double> tipCamber;
    double datumMm;
};

std::string Text(double value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string List(const std::vector<double>& values)
{
    std::string text;
    for (double value : values)
        text += (text.empty() ? "" : ",") + Text(value);
    return text;
}

std::vector<std::string> Arguments(const WingCase& wing, const std::string& path)
{
    std::vector<std::string> arguments{
        "--export",        path,      "--thickness",    Text(wing.thickness), "--camber", Text(wing.camber), "--span",
        Text(wing.spanMm), "--chord", List(wing.chords)};
    if (wing.stations.empty())
        arguments.insert(arguments.end(), {"--ribs", std::to_string(wing.ribs)});
    else
        arguments.insert(arguments.end(), {"--stations", List(wing.stations)});
    if (wing.sweepDeg != 0.0 || wing.sparSwept)
        arguments.insert(arguments.end(), {"--sweep", Text(wing.sweepDeg) + (wing.sparSwept ? ":spar" : "")});
    if (wing.washoutDeg != 0.0)
        arguments.insert(arguments.end(), {"--washout", Text(wing.washoutDeg)});
    if (wing.tipThickness)
        arguments.insert(arguments.end(), {"--tip-thickness", Text(*wing.tipThickness)});
    if (wing.tipCamber)
        arguments.insert(arguments.end(), {"--tip-camber", Text(*wing.tipCamber)});
    if (wing.datumMm != 0.0)
        arguments.insert(arguments.end(), {"--datum", Text(wing.datumMm)});
    return arguments;
}

// What each rib of the case must be, worked out from the planform as a
// builder would: in plan, x along the span and y back from the root's
// leading edge.
struct ExpectedRib {
    double station;
    double chord;
    double twistDeg;
    double leadingEdge;
    // The spar line's crossing, from the leading edge.
    double spar;
    double thickness;
    double camber;
};

std::vector<ExpectedRib> ExpectedRibs(const WingCase& wing)
{
    std::vector<double> stations = wing.stations;
    for (int i = 0; stations.size() < static_cast<std::size_t>(wing.ribs); ++i)
        stations.push_back(wing.spanMm * i / (wing.ribs - 1));
    const auto chordAt = [&](std::size_t i) {
        if (wing.chords.size() == stations.size())
            return wing.chords[i];
        if (wing.chords.size() == 1)
            return wing.chords[0];
        return wing.chords[0] + (wing.chords[1] - wing.chords[0]) * stations[i] / wing.spanMm;
    };
    const double slope = std::tan(Radians(wing.sweepDeg));
    const double rootChord = chordAt(0);
    const double tipChord = chordAt(stations.size() - 1);
    // The spar line through 25 % of the root's chord and of the tip's.
    const double rootSpar = 0.25 * rootChord;
    const double tipSpar = wing.sparSwept ? rootSpar + wing.spanMm * slope : wing.spanMm * slope + 0.25 * tipChord;
    std::vector<ExpectedRib> ribs;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const double along = stations[i] / wing.spanMm;
        const double chord = chordAt(i);
        const double spar = rootSpar + (tipSpar - rootSpar) * along;
        const double leadingEdge = wing.sparSwept ? spar - 0.25 * chord : stations[i] * slope;
        ribs.push_back({stations[i], chord, wing.washoutDeg * along, leadingEdge, spar - leadingEdge,
                        wing.thickness + (wing.tipThickness.value_or(wing.thickness) - wing.thickness) * along,
                        wing.camber + (wing.tipCamber.value_or(wing.camber) - wing.camber) * along});
    }
    return ribs;
}

const WingCase kWings[] = {
    // The half wing a builder of a tapered sport model starts from.
    {"tapered", 12.0, 4.0, 600.0, {}, 9, {220.0, 150.0}, 0.0, false, 2.0, std::nullopt, std::nullopt, 0.0},
    // Stations of its own, every chord listed, the spar swept, wash-in, the
    // tip's section thinner and flatter, on a datum below the ribs.
    {"swept",
     12.0,
     4.0,
     600.0,
     {0.0, 100.0, 250.0, 450.0, 600.0},
     5,
     {200.0, 190.0, 170.0, 140.0, 110.0},
     5.0,
     true,
     -1.5,
     8.0,
     2.0,
     20.0},
    // A constant chord with the leading edge swept forward and a thick section.
    {"forward", 15.0, 6.0, 450.0, {}, 4, {180.0}, -3.0, false, 3.0, std::nullopt, std::nullopt, 0.0},
};

// A rib as drawn: paper millimetres, y down.
struct DrawnRib {
    std::vector<Xy> outline;
    Xy leadingEdge;
    Xy trailingEdge;
    std::vector<std::pair<Xy, Xy>> datumLines;
    // Inside a sheeted rib's outline, with its notches.
    std::vector<std::vector<Xy>> cutLines = {};
};

struct DrawnPlan {
    std::vector<Xy> outline;
    std::vector<std::pair<Xy, Xy>> lines;
};

struct DrawnWing {
    std::vector<DrawnRib> ribs;
    std::optional<DrawnPlan> plan;
};

bool Level(Xy p, Xy q)
{
    return std::abs(p.y - q.y) < 1e-3 && std::abs(p.x - q.x) > 1e-3;
}

bool Upright(Xy p, Xy q)
{
    return std::abs(p.x - q.x) < 1e-3 && std::abs(p.y - q.y) > 1e-3;
}

// The strokes of cairo in the order the template draws them: a rib starts at
// its outline of 120 cubics, then its cut lines if sheeted, its dashed chord
// line, its datum line and spar mark; the plan at its outline, a closed
// polygon of more points than a scale bar's lines, then the ribs' and the
// spar's lines. The scale bars'
// lines are left out: none is longer than 50 mm nor a rib's datum shorter.
DrawnWing FromStrokes(const std::vector<Stroke>& strokes)
{
    DrawnWing wing;
    bool beforeTheChordLine = false;
    for (const Stroke& stroke : strokes) {
        const std::vector<Xy>& p = stroke.points;
        if (stroke.cubics == 120) {
            wing.ribs.push_back({p, {}, {}, {}});
            beforeTheChordLine = true;
        } else if (beforeTheChordLine && stroke.cubics == 0 && p.size() > 5) {
            wing.ribs.back().cutLines.push_back(p);
        } else if (stroke.cubics == 0 && p.size() > 5 && !wing.plan) {
            wing.plan = DrawnPlan{p, {}};
        } else if (wing.plan && p.size() == 2 && Distance(p[0], p[1]) > 55.0) {
            wing.plan->lines.emplace_back(p[0], p[1]);
        } else if (!wing.ribs.empty() && !wing.plan && p.size() == 2) {
            DrawnRib& rib = wing.ribs.back();
            if (stroke.dashed) {
                rib.leadingEdge = p[0];
                rib.trailingEdge = p[1];
                beforeTheChordLine = false;
            } else if ((Level(p[0], p[1]) && Distance(p[0], p[1]) > 55.0) ||
                       (Upright(p[0], p[1]) && std::abs(Distance(p[0], p[1]) - 6.0) < 0.01)) {
                rib.datumLines.emplace_back(p[0], p[1]);
            }
        }
    }
    return wing;
}

// The drawing's y runs up; on paper it runs down.
Xy Flipped(const QJsonValue& value)
{
    return {value.toArray().at(0).toDouble(), -value.toArray().at(1).toDouble()};
}

DrawnWing FromDxf(const QJsonObject& dxf)
{
    DrawnWing wing;
    for (const QJsonValue& value : dxf["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        const QString type = entity["type"].toString();
        const QString layer = entity["layer"].toString();
        std::vector<Xy> points;
        for (const QJsonValue& point : entity["points"].toArray())
            points.push_back(Flipped(point));
        if (type == "LWPOLYLINE" && layer == "PROFILE") {
            wing.ribs.push_back({points, {}, {}, {}});
        } else if (type == "LWPOLYLINE" && layer == "CUT") {
            wing.ribs.back().cutLines.push_back(points);
        } else if (type == "LWPOLYLINE" && layer == "PLAN") {
            EXPECT_TRUE(entity["closed"].toBool());
            wing.plan = DrawnPlan{points, {}};
        } else if (type == "LINE") {
            const Xy start = Flipped(entity["start"]);
            const Xy end = Flipped(entity["end"]);
            if (layer == "PLAN") {
                EXPECT_TRUE(wing.plan.has_value());
                wing.plan->lines.emplace_back(start, end);
            } else if (layer == "CHORD") {
                wing.ribs.back().leadingEdge = start;
                wing.ribs.back().trailingEdge = end;
            } else {
                EXPECT_EQ(layer, "DATUM");
                wing.ribs.back().datumLines.emplace_back(start, end);
            }
        }
    }
    return wing;
}

// The rib against the exact profile at its chord, levelled, turned nose down
// by its twist about its spar point, each of the exact points read back where
// the file has them: the 361 points of the curve from the circle's 0 degrees,
// or the 360 of the polygon from the cusp.
void ExpectOnItsBoard(const DrawnRib& rib, const ExpectedRib& e, double datumMm, bool fromTheCusp,
                      const std::string& what)
{
    EXPECT_NEAR(Distance(rib.leadingEdge, rib.trailingEdge) / e.chord, 1.0, 5e-4) << what << ": the chord";
    ASSERT_EQ(rib.datumLines.size(), 2u) << what;
    const auto [datumStart, datumEnd] = rib.datumLines[0];
    const auto [markStart, markEnd] = rib.datumLines[1];
    ASSERT_TRUE(Level(datumStart, datumEnd)) << what << ": the datum line is not level";
    ASSERT_TRUE(Upright(markStart, markEnd)) << what << ": the spar mark does not stand square to the datum";
    // Nose down: the leading edge lower than the trailing edge, so further down the page.
    const double twist =
        Degrees(std::atan2(rib.leadingEdge.y - rib.trailingEdge.y, rib.trailingEdge.x - rib.leadingEdge.x));
    EXPECT_NEAR(twist, e.twistDeg, 0.01) << what << ": the twist";

    const double f = e.spar / e.chord;
    const Xy spar{rib.leadingEdge.x + f * (rib.trailingEdge.x - rib.leadingEdge.x),
                  rib.leadingEdge.y + f * (rib.trailingEdge.y - rib.leadingEdge.y)};
    EXPECT_NEAR(markStart.x, spar.x, 0.01) << what << ": the spar mark";
    EXPECT_NEAR(datumStart.y - spar.y, datumMm, 0.01) << what << ": the datum's depth below the spar line";
    // Across the whole rib.
    const auto [left, right] =
        std::minmax_element(rib.outline.begin(), rib.outline.end(), [](Xy p, Xy q) { return p.x < q.x; });
    EXPECT_LT(std::min(datumStart.x, datumEnd.x), left->x) << what;
    EXPECT_GT(std::max(datumStart.x, datumEnd.x), right->x) << what;

    const ExactProfile exact(e.thickness, e.camber);
    const Xy le = exact.LeadingEdge();
    const Xy te = ExactProfile::kTrailingEdge;
    const double level = -std::atan2(te.y - le.y, te.x - le.x);
    const double theta = Radians(e.twistDeg);
    const double scale = e.chord / exact.Chord();
    const auto onPaper = [&](Xy p) {
        const Xy r{(p.x - le.x) * scale, (p.y - le.y) * scale};
        const Xy levelled{r.x * std::cos(level) - r.y * std::sin(level), r.x * std::sin(level) + r.y * std::cos(level)};
        const Xy d{levelled.x - e.spar, levelled.y};
        const Xy turned{d.x * std::cos(theta) - d.y * std::sin(theta), d.x * std::sin(theta) + d.y * std::cos(theta)};
        return Xy{spar.x + turned.x, spar.y - turned.y};
    };
    const std::size_t count = fromTheCusp ? 360 : 361;
    ASSERT_GE(rib.outline.size(), count) << what;
    double worst = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double degrees = fromTheCusp ? exact.CuspDegrees() + static_cast<double>(i) : static_cast<double>(i);
        worst = std::max(worst, Distance(rib.outline[i], onPaper(exact.At(degrees))));
    }
    EXPECT_LT(worst, 0.01) << what << ": the outline strays " << worst << " mm";
}

double DistanceToOutline(Xy p, const std::vector<Xy>& outline)
{
    double nearest = 1e9;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Xy a = outline[i];
        const Xy b = outline[(i + 1) % outline.size()];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double s = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, Distance(p, {a.x + s * dx, a.y + s * dy}));
    }
    return nearest;
}

// The plan's lines: the ribs', from the root out and each from its leading
// edge back, and the others.
struct PlanLines {
    std::vector<std::pair<Xy, Xy>> ribs;
    std::vector<std::pair<Xy, Xy>> others;
};

PlanLines Parted(const DrawnPlan& plan)
{
    PlanLines parted;
    for (const auto& [p, q] : plan.lines) {
        if (Upright(p, q))
            parted.ribs.emplace_back(p.y < q.y ? p : q, p.y < q.y ? q : p);
        else
            parted.others.emplace_back(p, q);
    }
    std::sort(parted.ribs.begin(), parted.ribs.end(),
              [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
    return parted;
}

// The plan true to size: each rib a line across the wing at its station, from
// its leading edge back by its chord; the outline through their ends; a
// straight line for each spar, or for the axis the ribs turn about when there
// is none, the first crossing every rib at its spar point.
void ExpectThePlan(const DrawnPlan& plan, const std::vector<ExpectedRib>& ribs, const std::string& what,
                   std::size_t sparLines = 1)
{
    const auto [ribLines, others] = Parted(plan);
    ASSERT_EQ(ribLines.size(), ribs.size()) << what;
    ASSERT_EQ(others.size(), sparLines) << what << ": a line for each spar";
    const Xy root = ribLines.front().first;
    const auto [sparStart, sparEnd] = others.front();
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        const auto [front, back] = ribLines[i];
        EXPECT_NEAR(front.x - root.x, ribs[i].station, 0.01) << what << " rib " << i + 1;
        EXPECT_NEAR(front.y - root.y, ribs[i].leadingEdge, 0.01) << what << " rib " << i + 1;
        EXPECT_NEAR(back.y - front.y, ribs[i].chord, 0.01) << what << " rib " << i + 1;
        const double s = (front.x - sparStart.x) / (sparEnd.x - sparStart.x);
        const double crossing = sparStart.y + s * (sparEnd.y - sparStart.y);
        EXPECT_NEAR(crossing - front.y, ribs[i].spar, 0.01) << what << ": the spar line at rib " << i + 1;
        // A renderer may leave out the points of a straight run.
        for (const Xy end : {front, back})
            EXPECT_LT(DistanceToOutline(end, plan.outline), 0.01) << what << ": the outline misses rib " << i + 1;
    }
}

void ExpectTheWing(const DrawnWing& drawn, const WingCase& wing, bool fromTheCusp, const std::string& format)
{
    const std::vector<ExpectedRib> ribs = ExpectedRibs(wing);
    ASSERT_EQ(drawn.ribs.size(), ribs.size()) << format << " " << wing.name;
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        ExpectOnItsBoard(drawn.ribs[i], ribs[i], wing.datumMm, fromTheCusp,
                         format + " " + wing.name + " rib " + std::to_string(i + 1));
    }
    ASSERT_TRUE(drawn.plan.has_value()) << format << " " << wing.name;
    ExpectThePlan(*drawn.plan, ribs, format + " " + wing.name + " plan");
}

void ExportOrFail(const std::vector<std::string>& arguments)
{
    const ToolRun run = RunTool(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.err, "");
}

// A wing's PDF as poppler draws it, a rib a page and the plan last.
DrawnWing FromPdf(const std::string& path, std::size_t ribs)
{
    const std::string info = Output({"pdfinfo", path});
    EXPECT_NE(info.find("Pages:           " + std::to_string(ribs + 1) + "\n"), std::string::npos) << info;
    DrawnWing drawn;
    for (std::size_t page = 1; page <= ribs + 1; ++page) {
        const DrawnWing one = FromStrokes(PdfStrokes(path, static_cast<int>(page)));
        drawn.ribs.insert(drawn.ribs.end(), one.ribs.begin(), one.ribs.end());
        if (one.plan)
            drawn.plan = one.plan;
        EXPECT_EQ(one.ribs.size() + (one.plan ? 1 : 0), 1u) << path << " page " << page;
    }
    return drawn;
}

TEST(WingTemplates, PdfARibAPageThenThePlan)
{
    TemporaryFolder folder;
    for (const WingCase& wing : kWings) {
        const std::string path = folder.Path(wing.name + ".pdf");
        ExportOrFail(Arguments(wing, path));
        KeepForInspection(path, "wing-" + wing.name + ".pdf");
        const std::vector<ExpectedRib> ribs = ExpectedRibs(wing);
        ExpectTheWing(FromPdf(path, ribs.size()), wing, false, "pdf");
        for (std::size_t i = 0; i < ribs.size(); ++i) {
            const std::string text = PageText(path, static_cast<int>(i + 1));
            const std::string title = "rib " + std::to_string(i + 1) + ", station " + Text(ribs[i].station) + " mm";
            EXPECT_NE(text.find(title), std::string::npos) << title << " in\n" << text;
        }
        EXPECT_NE(PageText(path, static_cast<int>(ribs.size() + 1)).find("plan of the half wing"), std::string::npos);
    }
}

// The SVG as librsvg draws it, at 72 dpi so that its units are points as
// poppler's are.
TEST(WingTemplates, SvgAsLibrsvgDrawsIt)
{
    TemporaryFolder folder;
    for (const WingCase& wing : kWings) {
        const std::string path = folder.Path(wing.name + ".svg");
        ExportOrFail(Arguments(wing, path));
        KeepForInspection(path, "wing-" + wing.name + ".svg");
        ExpectTheWing(FromStrokes(CairoStrokes(Output({"rsvg-convert", "-f", "svg", "-d", "72", "-p", "72", path}))),
                      wing, false, "svg");

        // Its groups, as a program that reads the sheet picks them.
        std::set<QString> ids;
        QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(path)));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"g")
                ids.insert(xml.attributes().value("id").toString());
        }
        const std::size_t ribs = ExpectedRibs(wing).size();
        for (std::size_t i = 1; i <= ribs; ++i)
            EXPECT_EQ(ids.count("rib-" + QString::number(i) + "-datum-line"), 1u) << wing.name << " " << i;
        EXPECT_EQ(ids.count("rib-" + QString::number(ribs + 1) + "-outline"), 0u) << wing.name;
        EXPECT_EQ(ids.count("plan"), 1u) << wing.name;
        EXPECT_EQ(ids.count("plan-scale-bar"), 1u) << wing.name;
    }
}

// The SVG as Inkscape reads it, true to size: every rib's outline on the
// exact profile and the plan's stations to a hundredth of a millimetre.
TEST(WingTemplates, SvgAsInkscapeReadsIt)
{
    TemporaryFolder folder;
    for (const WingCase& wing : kWings) {
        const std::string path = folder.Path(wing.name + ".svg");
        ExportOrFail(Arguments(wing, path));
        ExpectTheWing(FromStrokes(InkscapeStrokes(path, folder.Folder())), wing, false, "svg through inkscape");
    }
}

TEST(WingTemplates, DxfAsEzdxfReadsIt)
{
    TemporaryFolder folder;
    for (const WingCase& wing : kWings) {
        const std::string path = folder.Path(wing.name + ".dxf");
        ExportOrFail(Arguments(wing, path));
        KeepForInspection(path, "wing-" + wing.name + ".dxf");
        const QJsonObject dxf = ReadDxf(path);
        EXPECT_EQ(dxf["auditErrors"].toInt(), 0) << wing.name;
        const QJsonArray layers = dxf["layers"].toArray();
        for (const char* layer : {"PROFILE", "CHORD", "TEXT", "DATUM", "PLAN"})
            EXPECT_TRUE(layers.contains(QString(layer))) << layer;
        ExpectTheWing(FromDxf(dxf), wing, true, "dxf");
    }
}

// Without a span, none of it: no datum, no plan, in any of the three.
TEST(WingTemplates, ARibSetHasNoBoardNorPlan)
{
    TemporaryFolder folder;
    for (const char* name : {"set.pdf", "set.svg", "set.dxf"}) {
        ExportOrFail({"--export", folder.Path(name), "--chord", "220,150", "--thickness", "12", "--camber", "4"});
    }
    EXPECT_EQ(Output({"pdfinfo", folder.Path("set.pdf")}).find("Pages:           2\n") != std::string::npos, true);
    const std::string svg = ReadBytes(folder.Path("set.svg"));
    for (const char* id : {"datum-line", "\"plan\"", "plan-scale-bar"})
        EXPECT_EQ(svg.find(id), std::string::npos) << id;
    const QJsonArray layers = ReadDxf(folder.Path("set.dxf"))["layers"].toArray();
    EXPECT_FALSE(layers.contains(QString("DATUM")));
    EXPECT_FALSE(layers.contains(QString("PLAN")));
}

// A wing's DXF as LibreCAD prints it fitted to its page: its straight
// lines, and the print's scale, which the plan's spar line, the longest line
// of the drawing, gives.
struct LibreCadPrint {
    std::vector<std::pair<Xy, Xy>> lines;
    double scale = 0.0;
};

LibreCadPrint PrintedByLibreCad(const WingCase& wing, const std::string& dxf, const TemporaryFolder& folder)
{
    Output({"env", "QT_QPA_PLATFORM=offscreen", "HOME=" + folder.Folder(), "XDG_RUNTIME_DIR=" + folder.Folder(),
            "librecad", "dxf2pdf", "-a", "-t", folder.Path("printed"), dxf});
    const std::string name = dxf.substr(dxf.find_last_of('/') + 1);
    LibreCadPrint print;
    double longest = 0.0;
    for (const Stroke& stroke : PdfStrokes(folder.Path("printed/" + name.substr(0, name.size() - 4) + ".pdf"), 1)) {
        if (stroke.points.size() == 2) {
            print.lines.emplace_back(stroke.points[0], stroke.points[1]);
            longest = std::max(longest, Distance(stroke.points[0], stroke.points[1]));
        }
    }
    const std::vector<ExpectedRib> ribs = ExpectedRibs(wing);
    const double rise = ribs.back().leadingEdge + ribs.back().spar - ribs.front().spar;
    print.scale = longest / std::hypot(wing.spanMm, rise);
    return print;
}

// LibreCAD reads the wing and prints it fitted to its page: the plan's spar
// line and the root rib's line keep the planform's proportion.
TEST(WingTemplates, LibreCadPrintsThePlanInProportion)
{
    TemporaryFolder folder;
    const WingCase& wing = kWings[1];
    const std::string path = folder.Path("wing.dxf");
    ExportOrFail(Arguments(wing, path));
    const LibreCadPrint print = PrintedByLibreCad(wing, path, folder);
    ASSERT_FALSE(print.lines.empty());
    const double rootChord = ExpectedRibs(wing).front().chord * print.scale;
    EXPECT_TRUE(std::any_of(
        print.lines.begin(), print.lines.end(),
        [rootChord](const auto& line) { return std::abs(Distance(line.first, line.second) / rootChord - 1.0) < 1e-3; }))
        << "no line of the root's chord, " << rootChord << " mm at the print's scale " << print.scale;
}

// The paths of each group of an SVG sheet, by the group's id.
std::map<QString, std::vector<std::vector<Xy>>> SvgPaths(const std::string& text)
{
    std::map<QString, std::vector<std::vector<Xy>>> groups;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    QString group;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"g")
            group = xml.attributes().value("id").toString();
        else if (xml.name() == u"path")
            groups[group].push_back(Pairs(xml.attributes().value("d").toString(), 1.0, {1, 0, 0, 1, 0, 0}));
    }
    return groups;
}

// A sheeted wing's cut lines are turned with their ribs: each runs the
// sheet's thickness inside its own rib's outline as drawn on the board.
TEST(WingTemplates, TheCutLinesTurnWithTheirRibs)
{
    TemporaryFolder folder;
    const WingCase& wing = kWings[0];
    const std::string path = folder.Path("sheeted.svg");
    std::vector<std::string> arguments = Arguments(wing, path);
    arguments.insert(arguments.end(), {"--inset", "1.5"});
    ExportOrFail(arguments);
    const auto groups = SvgPaths(ReadBytes(path));
    const std::size_t ribs = ExpectedRibs(wing).size();
    for (std::size_t rib = 1; rib <= ribs; ++rib) {
        const QString prefix = "rib-" + QString::number(rib) + "-";
        ASSERT_EQ(groups.count(prefix + "cut-line"), 1u) << rib;
        const std::vector<Xy> outline = Followed(groups.at(prefix + "outline").at(0));
        const std::vector<Xy>& cut = groups.at(prefix + "cut-line").at(0);
        ASSERT_GT(cut.size(), 50u) << rib;
        double nearest = 1e9;
        double farthest = 0.0;
        for (const Xy& p : cut) {
            double distance = 1e9;
            for (const Xy& q : outline)
                distance = std::min(distance, Distance(p, q));
            nearest = std::min(nearest, distance);
            farthest = std::max(farthest, distance);
        }
        EXPECT_NEAR(nearest, 1.5, 0.01) << "rib " << rib;
        EXPECT_NEAR(farthest, 1.5, 0.01) << "rib " << rib;
    }
}

// The notches a builder asks for along the span: each straight from a
// percent of the root's chord to the same percent of the tip's, its width,
// and the sides it is cut into.
struct NotchLine {
    double percent;
    double widthMm;
    double depthMm;
    bool top;
    bool bottom;
};

// A spar top and bottom, the first, which the ribs turn about, and a stringer
// on top behind it.
const NotchLine kNotchLines[] = {{25.0, 6.0, 3.0, true, true}, {60.0, 4.0, 2.0, true, false}};

std::vector<std::string> NotchedArguments(const WingCase& wing, const std::string& path)
{
    std::vector<std::string> arguments = Arguments(wing, path);
    arguments.insert(arguments.end(),
                     {"--spar", "25:6x3:both", "--spar", "60:4x2:top", "--te-thickness", "0.8", "--inset", "1.5"});
    return arguments;
}

// Where a notch line crosses a rib, back from its leading edge in plan.
double Crossing(const NotchLine& line, const std::vector<ExpectedRib>& ribs, std::size_t i)
{
    const ExpectedRib& root = ribs.front();
    const ExpectedRib& tip = ribs.back();
    const double along = (ribs[i].station - root.station) / (tip.station - root.station);
    const double atRoot = root.leadingEdge + line.percent / 100.0 * root.chord;
    const double atTip = tip.leadingEdge + line.percent / 100.0 * tip.chord;
    return atRoot + (atTip - atRoot) * along - ribs[i].leadingEdge;
}

// A notch as drawn on the board: the middle between its walls, how far apart
// they stand, and how deep its floor lies below the surface between them.
struct DrawnNotch {
    double x;
    double width;
    double depth;
};

// A notch's wall: where it stands along the datum, and the heights across it
// of its ends, at the surface and at the floor.
struct Wall {
    double x;
    double surface;
    double floor;
};

// The notches of each side of the chord line, from the leading edge back:
// their walls are the cut line's steps more than a millimetre long that run
// more across the datum than along it, and each must stand square to it.
std::pair<std::vector<DrawnNotch>, std::vector<DrawnNotch>> Notches(const DrawnRib& rib, const std::string& what)
{
    const auto chordAt = [&](double x) {
        return rib.leadingEdge.y + (x - rib.leadingEdge.x) * (rib.trailingEdge.y - rib.leadingEdge.y) /
                                       (rib.trailingEdge.x - rib.leadingEdge.x);
    };
    std::vector<Wall> top;
    std::vector<Wall> bottom;
    for (const std::vector<Xy>& line : rib.cutLines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Xy p = line[i];
            const Xy q = line[(i + 1) % line.size()];
            if (std::abs(q.y - p.y) > 1.0 && std::abs(q.y - p.y) > 5.0 * std::abs(q.x - p.x)) {
                EXPECT_LT(Degrees(std::atan2(std::abs(q.x - p.x), std::abs(q.y - p.y))), 0.01)
                    << what << ": a notch wall leans";
                const double x = (p.x + q.x) / 2.0;
                const double high = std::min(p.y, q.y);
                const double low = std::max(p.y, q.y);
                // On paper y runs down: the top is above the chord line, its
                // surface the higher end of a wall.
                if ((p.y + q.y) / 2.0 < chordAt(x))
                    top.push_back({x, high, low});
                else
                    bottom.push_back({x, low, high});
            }
        }
    }
    const auto paired = [&](std::vector<Wall> walls) {
        std::sort(walls.begin(), walls.end(), [](const Wall& a, const Wall& b) { return a.x < b.x; });
        EXPECT_EQ(walls.size() % 2, 0u) << what << ": a notch of one wall";
        std::vector<DrawnNotch> notches;
        for (std::size_t i = 0; i + 1 < walls.size(); i += 2) {
            const Wall& front = walls[i];
            const Wall& back = walls[i + 1];
            EXPECT_NEAR(front.floor, back.floor, 0.01) << what << ": a notch's floor is not level";
            // The surface between the walls, a few millimetres of a gentle
            // curve, as the straight line between its ends.
            notches.push_back({(front.x + back.x) / 2.0, back.x - front.x,
                               std::abs((front.floor + back.floor) / 2.0 - (front.surface + back.surface) / 2.0)});
        }
        return notches;
    };
    return {paired(top), paired(bottom)};
}

// A rib of the notched wing as a builder checks it on the board: its chord,
// its twist and its trailing edge's thickness, the spar mark, and each notch
// at its line's crossing with the chord line, square to the datum. Gives each
// notch line's crossing as read, back along the chord from the leading edge.
void ExpectNotchedRib(const DrawnRib& rib, const std::vector<ExpectedRib>& ribs, std::size_t i,
                      std::vector<double>& crossings, const std::string& what)
{
    const ExpectedRib& e = ribs[i];
    ASSERT_GT(rib.outline.size(), 2u) << what;
    // cairo ends a closed path back where it began.
    const Xy front = rib.outline.front();
    const Xy back = Distance(rib.outline.back(), front) < 1e-9 ? rib.outline.end()[-2] : rib.outline.back();
    EXPECT_NEAR(Distance(front, back), 0.8, 0.02) << what << ": the trailing edge";

    const Xy le = rib.leadingEdge;
    const Xy te = rib.trailingEdge;
    const double chord = Distance(le, te);
    ASSERT_GT(chord, 0.0) << what << ": no chord line";
    EXPECT_NEAR(chord / e.chord, 1.0, 5e-4) << what << ": the chord";
    // Nose down puts the leading edge below the trailing edge.
    EXPECT_NEAR(Degrees(std::atan2(le.y - te.y, te.x - le.x)), e.twistDeg, 0.01) << what << ": the twist";
    const auto alongTheChord = [&](double fromTheLeadingEdge) {
        return le.x + fromTheLeadingEdge * (te.x - le.x) / chord;
    };
    ASSERT_EQ(rib.datumLines.size(), 2u) << what;
    const auto [markStart, markEnd] = rib.datumLines[1];
    ASSERT_TRUE(Upright(markStart, markEnd)) << what << ": the spar mark does not stand square to the datum";
    EXPECT_NEAR(markStart.x, alongTheChord(e.spar), 0.01) << what << ": the spar mark";

    const auto [top, bottom] = Notches(rib, what);
    crossings.assign(std::size(kNotchLines), 0.0);
    for (const auto& [drawn, side] : {std::pair{top, &NotchLine::top}, std::pair{bottom, &NotchLine::bottom}}) {
        std::vector<std::size_t> lines;
        for (std::size_t k = 0; k < std::size(kNotchLines); ++k) {
            if (kNotchLines[k].*side)
                lines.push_back(k);
        }
        ASSERT_EQ(drawn.size(), lines.size()) << what << (side == &NotchLine::top ? ": top" : ": bottom");
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const NotchLine& line = kNotchLines[lines[n]];
            const std::string notch = what + ": the notch at " + Text(line.percent) + " %";
            EXPECT_NEAR(drawn[n].x, alongTheChord(Crossing(line, ribs, i)), 0.05) << notch;
            EXPECT_NEAR(drawn[n].width, line.widthMm, 0.05) << notch;
            EXPECT_NEAR(drawn[n].depth, line.depthMm, 0.05) << notch;
            const double sides = line.top && line.bottom ? 2.0 : 1.0;
            crossings[lines[n]] += (drawn[n].x - le.x) * chord / (te.x - le.x) / sides;
        }
    }
}

double DistanceToLine(Xy p, Xy a, Xy b)
{
    return std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / Distance(a, b);
}

// The notches carried into the plan, each rib's crossing set back from its
// leading edge there at its station: every notch line runs straight from the
// root to the tip, and lies on the plan's line of its spar.
void ExpectStraightAcross(const DrawnPlan& plan, const std::vector<std::vector<double>>& crossings,
                          const std::string& what)
{
    const auto [ribLines, others] = Parted(plan);
    ASSERT_EQ(ribLines.size(), crossings.size()) << what;
    ASSERT_EQ(others.size(), std::size(kNotchLines)) << what << ": a line for each spar";
    for (std::size_t k = 0; k < std::size(kNotchLines); ++k) {
        std::vector<Xy> inPlan;
        for (std::size_t i = 0; i < ribLines.size(); ++i)
            inPlan.push_back({ribLines[i].first.x, ribLines[i].first.y + crossings[i][k]});
        for (std::size_t i = 0; i < inPlan.size(); ++i) {
            const std::string notch =
                what + ": the notch at " + Text(kNotchLines[k].percent) + " % of rib " + std::to_string(i + 1);
            EXPECT_LT(DistanceToLine(inPlan[i], inPlan.front(), inPlan.back()), 0.05) << notch << " off straight";
            EXPECT_LT(DistanceToLine(inPlan[i], others[k].first, others[k].second), 0.05)
                << notch << " off the plan's line of its spar";
        }
    }
}

// The SVG as written: each rib's groups by their ids, and the plan's outline
// before its lines.
DrawnWing FromSvgGroups(const std::map<QString, std::vector<std::vector<Xy>>>& groups)
{
    DrawnWing wing;
    for (int n = 1; groups.count("rib-" + QString::number(n) + "-outline"); ++n) {
        const QString prefix = "rib-" + QString::number(n) + "-";
        const auto paths = [&](const char* name) {
            const auto found = groups.find(prefix + name);
            return found == groups.end() ? std::vector<std::vector<Xy>>{} : found->second;
        };
        DrawnRib rib{paths("outline").front(), {}, {}, {}, paths("cut-line")};
        const auto chord = paths("chord-line");
        if (chord.size() == 1 && chord[0].size() == 2) {
            rib.leadingEdge = chord[0][0];
            rib.trailingEdge = chord[0][1];
        }
        for (const std::vector<Xy>& line : paths("datum-line"))
            rib.datumLines.emplace_back(line.front(), line.back());
        wing.ribs.push_back(rib);
    }
    if (const auto plan = groups.find("plan"); plan != groups.end() && !plan->second.empty()) {
        wing.plan = DrawnPlan{plan->second.front(), {}};
        for (std::size_t i = 1; i < plan->second.size(); ++i)
            wing.plan->lines.emplace_back(plan->second[i].front(), plan->second[i].back());
    }
    return wing;
}

// One way a builder's file is read back: the format it is written in, and the
// program that reads it.
struct Reading {
    const char* name;
    const char* extension;
    DrawnWing (*read)(const std::string& path, const TemporaryFolder& folder, std::size_t ribs);
};

void PrintTo(const Reading& reading, std::ostream* out)
{
    *out << reading.name;
}

const Reading kReadings[] = {
    {"SvgAsWritten", ".svg",
     [](const std::string& path, const TemporaryFolder&, std::size_t) {
         return FromSvgGroups(SvgPaths(ReadBytes(path)));
     }},
    {"PdfThroughPoppler", ".pdf",
     [](const std::string& path, const TemporaryFolder&, std::size_t ribs) { return FromPdf(path, ribs); }},
    // Inkscape's reading is true to size: the plan holds its stations to a
    // hundredth of a millimetre over the span.
    {"SvgThroughInkscape", ".svg",
     [](const std::string& path, const TemporaryFolder& folder, std::size_t) {
         return FromStrokes(InkscapeStrokes(path, folder.Folder()));
     }},
    {"DxfThroughEzdxf", ".dxf",
     [](const std::string& path, const TemporaryFolder&, std::size_t) {
         const QJsonObject dxf = ReadDxf(path);
         EXPECT_EQ(dxf["auditErrors"].toInt(), 0);
         return FromDxf(dxf);
     }},
};

class NotchedWing : public testing::TestWithParam<Reading> {};

// The tapered wing, and one whose chords, listed by hand, narrow and widen
// again with its spar line swept: no straight taper, so a notch at its percent
// of each rib's own chord would not lie on a straight spar.
const WingCase kNotchedWings[] = {
    kWings[0],
    {"listed",
     12.0,
     4.0,
     600.0,
     {0.0, 100.0, 250.0, 450.0, 600.0},
     5,
     {200.0, 205.0, 170.0, 120.0, 110.0},
     5.0,
     true,
     2.0,
     std::nullopt,
     std::nullopt,
     0.0},
};

// A wing as a builder cuts it: sheeted, a blunt trailing edge, a spar top
// and bottom and a stringer on top. The ribs turn about the first spar, and
// every notch is cut after the turn: its walls stand square to the datum, the
// first spar's notch centred on the rib's spar mark; each rib keeps its chord,
// its twist and its trailing edge's thickness, and the notches of all the
// ribs line up along the span as the spars will run through them.
TEST_P(NotchedWing, ABuildersWingNotchedSquareToTheBoardAboutTheFirstSpar)
{
    TemporaryFolder folder;
    const Reading& reading = GetParam();
    for (const WingCase& wing : kNotchedWings) {
        ASSERT_NE(wing.washoutDeg, 0.0);
        const std::string path = folder.Path(wing.name + "-notched" + reading.extension);
        ExportOrFail(NotchedArguments(wing, path));
        KeepForInspection(path, "wing-" + wing.name + "-notched" + reading.extension);
        const std::vector<ExpectedRib> expected = ExpectedRibs(wing);
        const DrawnWing drawn = reading.read(path, folder, expected.size());
        ASSERT_EQ(drawn.ribs.size(), expected.size()) << wing.name;
        std::vector<std::vector<double>> crossings(expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            ExpectNotchedRib(drawn.ribs[i], expected, i, crossings[i], wing.name + " rib " + std::to_string(i + 1));
        ASSERT_TRUE(drawn.plan.has_value()) << wing.name;
        ExpectThePlan(*drawn.plan, expected, wing.name + " plan", std::size(kNotchLines));
        ExpectStraightAcross(*drawn.plan, crossings, wing.name + " plan");
    }
}

INSTANTIATE_TEST_SUITE_P(WingTemplates, NotchedWing, testing::ValuesIn(kReadings),
                         [](const testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

// LibreCAD reads the notched wing's cut lines: in its print every rib keeps
// the two floors of its spar's notches, level and of the spar's width. It
// prints its points to about a twelve-hundredth of an inch, nearly a tenth of
// a millimetre of a wing this size fitted to its page: too coarse for the
// checks the other readings are held to.
TEST(WingTemplates, LibreCadPrintsTheSparsNotches)
{
    TemporaryFolder folder;
    const WingCase& wing = kWings[0];
    const std::string path = folder.Path("notched.dxf");
    ExportOrFail(NotchedArguments(wing, path));
    const LibreCadPrint print = PrintedByLibreCad(wing, path, folder);
    const double floor = kNotchLines[0].widthMm * print.scale;
    const auto floors = std::count_if(print.lines.begin(), print.lines.end(), [&](const auto& line) {
        return Level(line.first, line.second) &&
               std::abs(Distance(line.first, line.second) - floor) < 0.05 * print.scale;
    });
    EXPECT_EQ(static_cast<std::size_t>(floors), 2 * ExpectedRibs(wing).size())
        << "at the print's scale " << print.scale;
}

// The parameters in an airfoil's name: "KORVAN Joukowski t=12 c=4 ...".
std::pair<double, double> NamedParameters(const QString& name)
{
    const QString t = name.section(" t=", 1).section(' ', 0, 0);
    const QString c = name.section(" c=", 1).section(' ', 0, 0).section(',', 0, 0);
    bool tRead = false;
    bool cRead = false;
    const std::pair parameters{t.toDouble(&tRead), c.toDouble(&cRead)};
    EXPECT_TRUE(tRead && cRead) << name.toStdString();
    return parameters;
}

// The tip's targets choose its section as the root's targets choose the
// airfoil's; the ribs between blend the parameters, and only the ends are
// named for what they were chosen for.
TEST(WingTemplates, TipTargetsChooseTheTipsSection)
{
    TemporaryFolder folder;
    const std::string path = folder.Path("wing.svg");
    ExportOrFail({"--export", path, "--target-thickness", "12", "--span", "600", "--ribs", "3", "--chord", "220,150",
                  "--tip-target-thickness", "9", "--tip-target-camber", "1.5"});
    QStringList names;
    QStringList measured;
    QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(path)));
    QString group;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"g") {
            group = xml.attributes().value("id").toString();
        } else if (xml.name() == u"text" && group.endsWith("-name")) {
            names.push_back(xml.readElementText());
        } else if (xml.name() == u"text" && group.endsWith("-parameters")) {
            const QString text = xml.readElementText();
            if (text.startsWith("measured: "))
                measured.push_back(text);
        }
    }
    ASSERT_EQ(names.size(), 3);
    ASSERT_EQ(measured.size(), 3);
    // The section --info chooses for the same targets.
    const std::string info = RunTool({"--info", "--target-thickness", "9", "--target-camber", "1.5"}).out;
    const QString chosen = QString::fromStdString(info.substr(0, info.find('\n')));
    EXPECT_EQ(NamedParameters(names[2]), NamedParameters(chosen)) << info;
    EXPECT_TRUE(names[2].contains("for measured thickness 9 %, camber 1.5 %")) << names[2].toStdString();
    EXPECT_TRUE(measured[2].startsWith("measured: thickness 9.00 % at")) << measured[2].toStdString();
    EXPECT_TRUE(measured[2].contains("camber 1.50 % at")) << measured[2].toStdString();
    EXPECT_TRUE(names[0].contains("for measured thickness 12 %")) << names[0].toStdString();
    EXPECT_TRUE(measured[0].startsWith("measured: thickness 12.00 % at")) << measured[0].toStdString();
    // Halfway, halfway in each parameter, and chosen for nothing.
    const auto [rootT, rootC] = NamedParameters(names[0]);
    const auto [tipT, tipC] = NamedParameters(names[2]);
    const auto [midT, midC] = NamedParameters(names[1]);
    EXPECT_NEAR(midT, (rootT + tipT) / 2.0, 1e-12);
    EXPECT_NEAR(midC, (rootC + tipC) / 2.0, 1e-12);
    EXPECT_FALSE(names[1].contains("for measured")) << names[1].toStdString();
}

struct Refusal {
    std::vector<std::string> arguments;
    std::string message;
};

// A wing's options out of place: a usage error, with the hint to --help.
TEST(WingOptions, MisplacedAreUsageErrors)
{
    TemporaryFolder folder;
    const std::string svg = folder.Path("wing.svg");
    std::vector<Refusal> refusals{
        {{"--export", folder.Path("wing.dat"), "--span", "600"},
         "--span applies to --info, .svg, .pdf, .dxf and .ngc only"},
        {{"--export", folder.Path("wing.png"), "--span", "600", "--washout", "2"},
         "--span applies to --info, .svg, .pdf, .dxf and .ngc only"},
        {{"--info", "--span", "600", "--kerf", "1"}, "--kerf applies to --export only"},
        {{"--export", svg, "--pressure", "--span", "600"}, "--span cannot be combined with --pressure"},
        {{"--export", svg, "--span", "600", "--ribs", "5", "--stations", "0,600"},
         "--stations cannot be combined with --ribs"},
        {{"--export", svg, "--span", "600", "--tip-target-thickness", "9", "--tip-thickness", "8"},
         "--tip-target-thickness cannot be combined with --tip-thickness"},
        {{"--export", svg, "--span", "600", "--tip-target-camber", "1", "--tip-camber", "2"},
         "--tip-target-camber cannot be combined with --tip-camber"},
        // A hot wire's core is cut from the root and the tip alone.
        {{"--export", folder.Path("core.ngc"), "--span", "600", "--towers", "900", "--ribs", "5"},
         "--ribs applies to --info, .svg, .pdf and .dxf only"},
        {{"--export", folder.Path("core.ngc"), "--span", "600", "--towers", "900", "--datum", "5"},
         "--datum applies to .svg, .pdf and .dxf only"},
    };
    // Every other option of the wing means nothing without a span.
    for (const auto& [option, value] :
         {std::pair{"--ribs", "9"}, std::pair{"--stations", "0,600"}, std::pair{"--sweep", "3"},
          std::pair{"--washout", "2"}, std::pair{"--tip-thickness", "8"}, std::pair{"--tip-camber", "2"},
          std::pair{"--datum", "20"}, std::pair{"--tip-target-thickness", "9"},
          std::pair{"--tip-target-camber", "1"}}) {
        refusals.push_back(
            {{"--export", svg, "--chord", "200,150", option, value}, std::string(option) + " needs --span"});
    }
    for (const Refusal& refusal : refusals)
        ExpectRefused(refusal.arguments, 2, refusal.message + "\n" + std::string(kTryHelp));
    EXPECT_TRUE(folder.Entries().empty());
}

// A bad value, named with its option and what it may be, and nothing written.
TEST(WingOptions, BadValuesNamedWithTheirRange)
{
    TemporaryFolder folder;
    const std::string svg = folder.Path("wing.svg");
    const std::string pdf = folder.Path("wing.pdf");
    const std::string dxf = folder.Path("wing.dxf");
    const auto wing = [](const std::string& path, std::vector<std::string> extra) {
        std::vector<std::string> arguments{"--export", path, "--thickness", "12", "--camber", "4"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    };
    const std::string stations =
        "--stations: Please enter stations increasing from 0 at the root to the span, 600, at the tip.";
    const Refusal refusals[] = {
        {wing(svg, {"--span", "10"}), "--span: Please enter a number between 20 and 5000."},
        {wing(pdf, {"--span", "5001"}), "--span: Please enter a number between 20 and 5000."},
        {wing(dxf, {"--span", "wide"}), "--span: Please enter a number."},
        {wing(svg, {"--span", "600", "--ribs", "1"}), "--ribs: Please enter an integer between 2 and 1000."},
        {wing(pdf, {"--span", "600", "--ribs", "1001"}), "--ribs: Please enter an integer between 2 and 1000."},
        {wing(dxf, {"--span", "600", "--ribs", "2.5"}), "--ribs: Please enter an integer."},
        {wing(svg, {"--span", "600", "--stations", "0,300"}), stations},
        {wing(pdf, {"--span", "600", "--stations", "10,300,600"}), stations},
        {wing(dxf, {"--span", "600", "--stations", "0,300,300,600"}), stations},
        {wing(svg, {"--span", "600", "--stations", "0,400,300,600"}), stations},
        {wing(pdf, {"--span", "600", "--stations", "0"}), stations},
        {wing(dxf, {"--span", "600", "--stations", "0,-5,600"}),
         "--stations, item 2 '-5': Please enter a number between 0 and 5000."},
        {wing(svg, {"--span", "600", "--sweep", "50"}), "--sweep: Please enter a number between -45 and 45."},
        {wing(pdf, {"--span", "600", "--sweep", "-46:spar"}), "--sweep: Please enter a number between -45 and 45."},
        {wing(dxf, {"--span", "600", "--sweep", "5:tip"}),
         "--sweep: Please enter degrees, followed by :le for the leading edge or :spar for the spar line."},
        {wing(svg, {"--span", "600", "--sweep", ":spar"}), "--sweep: Please enter a number."},
        {wing(pdf, {"--span", "600", "--washout", "11"}), "--washout: Please enter a number between -10 and 10."},
        {wing(dxf, {"--span", "600", "--washout", "2deg"}), "--washout: Please enter a number."},
        {wing(svg, {"--span", "600", "--tip-thickness", "41"}),
         "--tip-thickness: Please enter a number between 0 and 40."},
        {wing(pdf, {"--span", "600", "--tip-camber", "-1"}), "--tip-camber: Please enter a number between 0 and 20."},
        {wing(dxf, {"--span", "600", "--datum", "-1"}), "--datum: Please enter a number between 0 and 500."},
        {wing(svg, {"--span", "600", "--tip-target-thickness", "101"}),
         "--tip-target-thickness: Please enter a number between 0 and 100."},
        {wing(pdf, {"--span", "600", "--tip-target-camber", "flat"}), "--tip-target-camber: Please enter a number."},
        // Out of the parameters' reach, as the root's targets are refused.
        {wing(dxf, {"--span", "600", "--tip-target-thickness", "31", "--tip-camber", "0"}),
         "--tip-target-thickness: out of reach: the parameters' ranges give a measured thickness from 0.00 % to "
         "30.15 % with --tip-camber 0"},
        {wing(svg, {"--span", "600", "--tip-target-thickness", "12", "--tip-target-camber", "10.5"}),
         "--tip-target-camber: out of reach: the parameters' ranges give a measured camber from 0.00 % to 8.93 % "
         "with a measured thickness of 12 %"},
        {wing(svg, {"--span", "600", "--datum", "501"}), "--datum: Please enter a number between 0 and 500."},
        // A list of chords that is neither one, the root's and the tip's, nor one per rib.
        {wing(pdf, {"--span", "600", "--ribs", "9", "--chord", "220,200,150"}),
         "--chord: Please enter one chord, the root's and the tip's, or one for each of the 9 ribs."},
        // A straight spar from 25 % of the root's chord to 25 % of the tip's
        // passes behind a rib much narrower than both.
        {wing(dxf, {"--span", "600", "--stations", "0,300,600", "--chord", "200,40,200"}),
         "--chord: the spar line, straight from the root to the tip, runs outside rib 2, of chord 40 mm"},
        // Every spar is straight from root to tip, not only the first: the
        // second's passes behind the narrow rib, and is named as it was given.
        {wing(dxf, {"--span", "600", "--stations", "0,300,600", "--chord", "200,60,200", "--spar", "25:6x3", "--spar",
                    "80:3x2"}),
         "--spar '80:3x2': the spar line, straight from the root to the tip, runs outside rib 2, of chord 60 mm"},
        {wing(svg, {"--span", "600", "--stations", "0,300,600", "--chord", "200,40,200", "--spar", "30:6x3"}),
         "--spar '30:6x3': the spar line, straight from the root to the tip, runs outside rib 2, of chord 40 mm"},
        // A notch that the root's rib takes and the thin tip's does not: the
        // rib is named by its number, as a wing's ribs are.
        {wing(pdf, {"--span", "600", "--chord", "220,150", "--tip-thickness", "6", "--spar", "25:6x6"}),
         "--spar '25:6x6': the notch cuts through rib 2, of chord 150 mm"},
        {wing(svg, {"--span", "600", "--ribs", "3", "--chord", "220", "--spar", "25:6x3", "--spar", "99.6:2x0.5:top"}),
         "--spar '99.6:2x0.5:top': the notch reaches past the ends of rib 1, of chord 220 mm"},
        // Inside the range, but more than the tip's rib holds.
        {wing(svg, {"--span", "600", "--chord", "200,20", "--inset", "2"}),
         "--inset: 2 mm inside the outline leaves nothing of rib 2, of chord 20 mm"},
    };
    for (const Refusal& refusal : refusals)
        ExpectRefused(refusal.arguments, 2, refusal.message + "\n");
    EXPECT_TRUE(folder.Entries().empty());
}

// A rib that its sheeting or a hole leaves nothing of is named as the builder
// finds it: a wing's by its number and chord, as its notches' are, one of a
// set by its chord alone; nothing is written in any template format.
TEST(WingOptions, RibsThatCannotBeCutAreNamedByNumberOnAWing)
{
    TemporaryFolder folder;
    struct Case {
        std::vector<std::string> options;
        std::string message;
    };
    const Case cases[] = {
        {{"--span", "600", "--ribs", "5", "--chord", "220,40", "--inset", "9"},
         "--inset: 9 mm inside the outline leaves nothing of rib 2, of chord 175 mm"},
        {{"--chord", "220,175,130,85,40", "--inset", "9"},
         "--inset: 9 mm inside the outline leaves nothing of the rib of chord 175 mm"},
        {{"--span", "600", "--ribs", "3", "--chord", "200,20", "--holes", "50"},
         "--holes, item 1 '50': the hole leaves less than 1 mm of rib 3, of chord 20 mm round it"},
        {{"--chord", "200,110,20", "--holes", "50"},
         "--holes, item 1 '50': the hole leaves less than 1 mm of the rib of chord 20 mm round it"},
        // The root's rib is the one at fault, and a wing's first.
        {{"--span", "600", "--ribs", "4", "--chord", "220,40", "--holes", "40,97"},
         "--holes, item 2 '97': the hole leaves less than 1 mm of rib 1, of chord 220 mm round it"},
    };
    for (const Case& c : cases)
        ExpectEveryTemplateRefused(folder, c.options, c.message);
}

} // namespace
