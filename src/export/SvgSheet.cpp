/*
 * Turns a sheet of paper groups into SVG text by joining strings. SvgSheet writes the document's
 * head and then appends what GroupElement returns for each group in sheet order, so later groups
 * paint over earlier ones. GroupElement takes its path data from PathData, and ids and words pass
 * through Escaped on the way into the markup.
 */
#include "export/SvgSheet.h"

#include "text/NumberText.h"

namespace korvan::exports {

namespace {

using korvan::drawing::PaperGroup;
using korvan::drawing::PaperPath;
using korvan::drawing::PaperPoint;
using korvan::drawing::PaperText;
using korvan::text::FormatShortest;

std::string Colour(unsigned int rgb)
{
    constexpr int kDigits = 6;
    return "#" + korvan::text::FormatHex(rgb & 0xFFFFFFu, kDigits, korvan::text::HexLetters::Lower);
}

// Goes through the text once, so the ampersand of an entity just written isn't escaped again.
// Apostrophes stay as they are, because attributes here stand in double quotes.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string Coordinates(PaperPoint p)
{
    return FormatShortest(p.x) + " " + FormatShortest(p.y);
}

std::string PathData(const PaperPath& path)
{
    std::string data;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        // A cubic path is one start and then three points per segment, so C goes before points 1,
        // 4, 7 and so on, and the number of points must be 3n + 1.
        if (i == 0)
            data += "M ";
        else if (path.kind == PaperPath::Kind::Lines)
            data += " L ";
        else if (i % 3 == 1)
            data += " C ";
        else
            data += " ";
        data += Coordinates(path.points[i]);
    }
    if (path.closed)
        data += " Z";
    return data;
}

std::string GroupElement(const PaperGroup& group)
{
    std::string svg;
    // Built from the group's id, so two groups with the same id in one sheet would share a clip id
    // as well.
    const std::string clipId = Escaped(group.id) + "-clip";
    if (const auto& clip = group.clip) {
        svg += "<clipPath id=\"" + clipId + "\"><rect x=\"" + FormatShortest(clip->left) + "\" y=\"" +
               FormatShortest(clip->top) + "\" width=\"" + FormatShortest(clip->width) + "\" height=\"" +
               FormatShortest(clip->height) + "\"/></clipPath>\n";
    }
    svg += "<g id=\"" + Escaped(group.id) + "\"";
    if (group.clip)
        svg += " clip-path=\"url(#" + clipId + ")\"";
    if (!group.paths.empty()) {
        svg +=
            " fill=\"none\" stroke=\"" + Colour(group.rgb) + "\" stroke-width=\"" + FormatShortest(group.penMm) + "\"";
        // Dashes keep SVG's default butt ends: round ones would reach half a pen into the gap on
        // either side.
        if (group.dashMm)
            svg += " stroke-dasharray=\"" + FormatShortest(*group.dashMm) + " " + FormatShortest(*group.dashMm) + "\"";
        else
            svg += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    }
    svg += ">\n";
    for (const PaperPath& path : group.paths)
        svg += "<path d=\"" + PathData(path) + "\"/>\n";
    for (const PaperText& text : group.texts) {
        // Text sets its own fill and stroke because a group with paths puts fill "none" and a
        // stroke colour on the g element, which the text would otherwise inherit.
        svg += "<text x=\"" + FormatShortest(text.baselineStart.x) + "\" y=\"" + FormatShortest(text.baselineStart.y) +
               "\" font-family=\"sans-serif\" font-size=\"" + FormatShortest(text.heightMm) + "\" fill=\"" +
               Colour(group.rgb) + "\" stroke=\"none\">" + Escaped(text.text) + "</text>\n";
    }
    return svg + "</g>\n";
}

} // namespace

std::string SvgSheet(const korvan::drawing::PaperSheet& sheet, const std::string& title)
{
    const std::string width = FormatShortest(sheet.widthMm);
    const std::string height = FormatShortest(sheet.heightMm);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "mm\" height=\"" + height +
           "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    svg += "<title>" + Escaped(title) + "</title>\n";
    for (const PaperGroup& group : sheet.groups)
        svg += GroupElement(group);
    return svg + "</svg>\n";
}

} // namespace korvan::exports
