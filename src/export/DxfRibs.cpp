#include "export/DxfRibs.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <vector>

#include "export/PlanView.h"
#include "text/NumberText.h"

namespace korvan::exports {

namespace {

using korvan::drawing::PaperPath;
using korvan::drawing::PaperSheet;
using korvan::profile::Point;

constexpr int kInsunitsMillimetres = 4;
constexpr int kColourByLayer = 256;
constexpr int kColourRed = 1;
constexpr int kColourWhite = 7;
constexpr int kColourGrey = 8;
constexpr int kLineweightByLayer = -1;
constexpr int kLineweightDefault = -3;
constexpr int kClosed = 1;
constexpr double kTitleMm = 5.0;
constexpr double kNoteMm = 3.5;
constexpr double kTextGapMm = 8.0;
constexpr double kLineSpacing = 1.6;
constexpr double kRibGapMm = 15.0;
// ezdxf, without a font at hand, measures a character as wide as the text is
// high, and LibreCAD's stroke font is narrower: measured so, no line runs past
// its rib in either.
constexpr double kLetterWidth = 1.0;
// The plan is laid out as on paper, where its pen is thin.
constexpr double kPlanPenMm = 0.1;

const char* const kStyle = "Standard";

// dxflib's writers take its file writer, which would leave a half-written file
// behind a failure; this one keeps the text so that the caller can replace the
// file whole. Its file is never opened: an empty name opens nothing. Reals go
// out with the shortest digits that read back as the same double, rather than
// the file writer's fixed few.
class MemoryWriter : public DL_WriterA {
public:
    MemoryWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    void dxfReal(int gc, double value) const override { Put(gc, korvan::text::FormatShortest(value)); }
    void dxfInt(int gc, int value) const override { Put(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override
    {
        Put(gc, korvan::text::FormatHex(static_cast<unsigned int>(value), 1, korvan::text::HexLetters::Upper));
    }
    void dxfString(int gc, const char* value) const override { Put(gc, value); }
    void dxfString(int gc, const std::string& value) const override { Put(gc, value); }

    const std::string& Text() const { return m_text; }

private:
    // Appends one DXF pair, the group code padded to three columns and the value on the next line:
    // code 9 goes out as two blanks and "9".
    void Put(int gc, std::string_view value) const
    {
        const std::string code = std::to_string(gc);
        m_text.append(code.size() < 3 ? 3 - code.size() : 0, ' ');
        m_text += code;
        m_text += '\n';
        m_text += value;
        m_text += '\n';
    }

    // Mutable because the writer functions it overrides are const.
    mutable std::string m_text;
};

DL_Attributes On(const std::string& layer)
{
    // Colour, line weight and line type all defer to the layer, so an entity's look is changed in
    // the layer table of WriteTables.
    return DL_Attributes(layer, kColourByLayer, kLineweightByLayer, "BYLAYER", 1.0);
}

bool IsWing(const std::vector<RibTemplate>& ribs)
{
    return !ribs.empty() && ribs.front().board.has_value();
}

void WriteTables(DL_Dxf& dxf, MemoryWriter& dw, bool wing)
{
    dw.sectionTables();
    dxf.writeVPort(dw);

    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();

    struct Layer {
        const char* name;
        int colour;
    };
    // The cut line in the colour that laser software most often takes for a cut.
    std::vector<Layer> layers{Layer{"0", kColourWhite}, Layer{"PROFILE", kColourWhite}, Layer{"CUT", kColourRed},
                              Layer{"CHORD", kColourGrey}, Layer{"TEXT", kColourWhite}};
    if (wing) {
        layers.push_back(Layer{"DATUM", kColourWhite});
        layers.push_back(Layer{"PLAN", kColourWhite});
    }
    dw.tableLayers(static_cast<int>(layers.size()));
    for (const Layer& layer : layers) {
        dxf.writeLayer(dw, DL_LayerData(layer.name, 0),
                       DL_Attributes("", layer.colour, kLineweightDefault, "CONTINUOUS", 1.0));
    }
    dw.tableEnd();

    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData(kStyle, 0, 0.0, 1.0, 0.0, 0, kNoteMm, "txt", ""));
    dw.tableEnd();

    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1.0, 1.0, 1.0, 1.0, 1.0);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
}

void WriteBlocks(DL_Dxf& dxf, MemoryWriter& dw)
{
    dw.sectionBlocks();
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, name);
    }
    dw.sectionEnd();
}

void WriteText(DL_Dxf& dxf, MemoryWriter& dw, Point at, double height, const std::string& text)
{
    dxf.writeText(dw, DL_TextData(at.x, at.y, 0.0, at.x, at.y, 0.0, height, 1.0, 0, 0, 0, text, kStyle, 0.0),
                  On("TEXT"));
}

// Text on a rib, broken between words so that each line fits the rib's width;
// smaller when one word alone would not fit.
struct Lines {
    double height = 0.0;
    std::vector<std::string> lines;
};

Lines Wrapped(const std::string& text, double height, double width)
{
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    Lines wrapped{height, {}};
    for (const std::string& word : words)
        wrapped.height = std::min(wrapped.height, width / (static_cast<double>(word.size()) * kLetterWidth));
    const auto fits = [&](std::size_t letters) {
        return static_cast<double>(letters) * wrapped.height * kLetterWidth <= width;
    };
    for (const std::string& word : words) {
        if (!wrapped.lines.empty() && fits(wrapped.lines.back().size() + 1 + word.size()))
            wrapped.lines.back() += " " + word;
        else
            wrapped.lines.push_back(word);
    }
    return wrapped;
}

// Writes the text's lines downwards from the baseline y and returns the last
// line's baseline.
double WriteLines(DL_Dxf& dxf, MemoryWriter& dw, double left, double y, const Lines& text)
{
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        if (i > 0)
            y -= kLineSpacing * text.height;
        WriteText(dxf, dw, {left, y}, text.height, text.lines[i]);
    }
    return y;
}

void WritePolygon(DL_Dxf& dxf, MemoryWriter& dw, const std::vector<Point>& polygon, double dy, const std::string& layer)
{
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(polygon.size()), 0, 0, kClosed), On(layer));
    for (const Point& p : polygon)
        dxf.writeVertex(dw, DL_VertexData(p.x, p.y + dy));
    dxf.writePolylineEnd(dw);
}

// Writes the rib with its leading edge at (0, top - the outline's height
// above it) and returns where the next rib's top goes.
double WriteRib(DL_Dxf& dxf, MemoryWriter& dw, const RibTemplate& rib, double top)
{
    const auto [low, high] =
        std::minmax_element(rib.polygon.begin(), rib.polygon.end(), [](Point p, Point q) { return p.y < q.y; });
    const auto [left, right] =
        std::minmax_element(rib.polygon.begin(), rib.polygon.end(), [](Point p, Point q) { return p.x < q.x; });
    const double dy = top - high->y;
    // No wider than the chord, which a builder reads the rib's size by, nor
    // than the rib, whose box a laser's job takes.
    const double width = std::min(right->x - left->x, rib.chordMm);

    WritePolygon(dxf, dw, rib.polygon, dy, "PROFILE");
    for (const std::vector<Point>& line : rib.cutLines)
        WritePolygon(dxf, dw, line, dy, "CUT");

    dxf.writeLine(
        dw,
        DL_LineData(rib.leadingEdge.x, rib.leadingEdge.y + dy, 0.0, rib.trailingEdge.x, rib.trailingEdge.y + dy, 0.0),
        On("CHORD"));
    double bottom = low->y;
    for (const auto& line : BoardLines(rib)) {
        dxf.writeLine(dw, DL_LineData(line[0].x, line[0].y + dy, 0.0, line[1].x, line[1].y + dy, 0.0), On("DATUM"));
        bottom = std::min({bottom, line[0].y, line[1].y});
    }

    const Lines title = Wrapped(rib.title, kTitleMm, width);
    double y = WriteLines(dxf, dw, left->x, bottom + dy - kTextGapMm - title.height, title);
    for (const std::string& note : rib.notes) {
        const Lines lines = Wrapped(note, kNoteMm, width);
        y = WriteLines(dxf, dw, left->x, y - kLineSpacing * lines.height, lines);
    }
    return y - kRibGapMm;
}

// The plan of the ribs' wing on the layer PLAN, its top at top: the sheet's y
// runs down, the drawing's up.
void WritePlan(DL_Dxf& dxf, MemoryWriter& dw, const std::vector<RibTemplate>& ribs, double top)
{
    std::vector<korvan::wing::Rib> wingRibs;
    for (const RibTemplate& rib : ribs)
        wingRibs.push_back(rib.board->rib);
    const PaperSheet plan = korvan::exports::PlanView(wingRibs, kPlanPenMm);
    const auto at = [top](korvan::drawing::PaperPoint p) { return Point{p.x, top - p.y}; };
    for (const auto& group : plan.groups) {
        for (const PaperPath& path : group.paths) {
            if (path.closed) {
                dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(path.points.size()), 0, 0, kClosed), On("PLAN"));
                for (const auto& p : path.points)
                    dxf.writeVertex(dw, DL_VertexData(at(p).x, at(p).y));
                dxf.writePolylineEnd(dw);
                continue;
            }
            for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
                const Point from = at(path.points[i]);
                const Point to = at(path.points[i + 1]);
                dxf.writeLine(dw, DL_LineData(from.x, from.y, 0.0, to.x, to.y, 0.0), On("PLAN"));
            }
        }
        for (const auto& text : group.texts) {
            const Point p = at(text.baselineStart);
            dxf.writeText(
                dw, DL_TextData(p.x, p.y, 0.0, p.x, p.y, 0.0, text.heightMm, 1.0, 0, 0, 0, text.text, kStyle, 0.0),
                On("PLAN"));
        }
    }
}

} // namespace

std::string DxfRibs(const std::vector<RibTemplate>& ribs)
{
    DL_Dxf dxf;
    MemoryWriter dw;
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, kInsunitsMillimetres);
    dw.sectionEnd();
    WriteTables(dxf, dw, IsWing(ribs));
    WriteBlocks(dxf, dw);

    dw.sectionEntities();
    double top = 0.0;
    for (const RibTemplate& rib : ribs)
        top = WriteRib(dxf, dw, rib, top);
    if (IsWing(ribs))
        WritePlan(dxf, dw, ribs, top);
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return dw.Text();
}

} // namespace korvan::exports
