/*
 * Writes a paper sheet as SVG text: the document, then one element per group, its paths before its
 * texts. The viewBox repeats the numbers of the size in millimetres, so the sheet's coordinates go
 * in unchanged.
 */
#include "export/SvgSheet.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace {

using korvan::drawing::PaperGroup;
using korvan::drawing::PaperPath;
using korvan::drawing::PaperPoint;
using korvan::drawing::PaperText;

// Given no format, to_chars writes the shortest digits that read back to the same double, with a
// point in any locale. It may choose an exponent, which SVG accepts.
std::string Number(double value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0);
    return std::string(buffer.data(), result.ptr);
}

// The mask keeps the text at seven characters, which fill the buffer together with the closing
// zero. 0 is padded to #000000.
std::string Colour(unsigned int rgb)
{
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "#%06x", rgb & 0xFFFFFFu);
    return buffer.data();
}

// Goes through the text once, so the ampersand of an entity just written is not escaped again.
// Quotes matter because a group's id stands inside an attribute.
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
    return Number(p.x) + " " + Number(p.y);
}

std::string PathData(const PaperPath& path)
{
    std::string data;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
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
    std::string svg = "<g id=\"" + Escaped(group.id) + "\"";
    if (!group.paths.empty()) {
        svg += " fill=\"none\" stroke=\"" + Colour(group.rgb) + "\" stroke-width=\"" + Number(group.penMm) + "\"";
        // Dashes keep SVG's default butt ends, since round caps would reach into the gaps.
        if (group.dashMm)
            svg += " stroke-dasharray=\"" + Number(*group.dashMm) + " " + Number(*group.dashMm) + "\"";
        else
            svg += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    }
    svg += ">\n";
    for (const PaperPath& path : group.paths)
        svg += "<path d=\"" + PathData(path) + "\"/>\n";
    // Each text sets its own fill and switches the stroke off, because it would otherwise inherit
    // the paths' styling from the group.
    for (const PaperText& text : group.texts) {
        svg += "<text x=\"" + Number(text.baselineStart.x) + "\" y=\"" + Number(text.baselineStart.y) +
               "\" font-family=\"sans-serif\" font-size=\"" + Number(text.heightMm) + "\" fill=\"" + Colour(group.rgb) +
               "\" stroke=\"none\">" + Escaped(text.text) + "</text>\n";
    }
    return svg + "</g>\n";
}

} // namespace

std::string SvgSheet(const korvan::drawing::PaperSheet& sheet, const std::string& title)
{
    const std::string width = Number(sheet.widthMm);
    const std::string height = Number(sheet.heightMm);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "mm\" height=\"" + height +
           "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    svg += "<title>" + Escaped(title) + "</title>\n";
    for (const PaperGroup& group : sheet.groups)
        svg += GroupElement(group);
    return svg + "</svg>\n";
}
