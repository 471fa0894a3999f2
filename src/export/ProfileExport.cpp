#include "ProfileExport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "PressurePlot.h"
#include "dialogs/NumberText.h"
#include "export/DxfRibs.h"
#include "export/RibTemplate.h"
#include "export/SvgSheet.h"
#include "export/TemplateSheets.h"
#include "profile/Pressure.h"
#include "profile/Profile.h"
#include "profile/ProfileDrawing.h"
#include "profile/ProfileGeometry.h"

namespace ProfileExport {
namespace {

struct Extension {
    std::string_view text;
    Format format;
};

constexpr std::array kExtensions{
    Extension{".dat", Format::Dat}, Extension{".svg", Format::Svg}, Extension{".png", Format::Png},
    Extension{".pdf", Format::Pdf}, Extension{".dxf", Format::Dxf}, Extension{".csv", Format::Csv},
};

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char s, char t) { return std::tolower(static_cast<unsigned char>(t)) == s; });
}

// Fixed notation, since not every coordinate reader takes exponents; negative
// zero, which the outline's last point has, is written as 0.
std::string Coordinate(double value)
{
    std::array<char, 512> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::variant<std::vector<RibTemplate>, RenderFailure> RibsFor(const AirfoilParameters& parameters,
                                                              const Options& options)
{
    std::vector<double> chords = options.chordsMm;
    if (chords.empty())
        chords.push_back(korvan::profile::Chord(parameters.dThickness, parameters.dCamber) * kDrawnMmPerModelUnit);
    std::vector<RibTemplate> ribs;
    for (double chord : chords) {
        std::optional<RibTemplate> rib =
            MakeRibTemplate(parameters, AirfoilName(parameters, options.designNote), chord, options.insetMm);
        if (!rib)
            return RenderFailure{RenderFailure::Reason::InsetLeavesNoRib, chord};
        ribs.push_back(std::move(*rib));
    }
    return ribs;
}

} // namespace

std::optional<Format> FormatOf(std::string_view path)
{
    for (const Extension& extension : kExtensions) {
        if (EndsWithIgnoringCase(path, extension.text))
            return extension.format;
    }
    return std::nullopt;
}

std::string AirfoilName(const AirfoilParameters& parameters)
{
    return "KORVAN Joukowski t=" + korvan::dialogs::FormatDouble(parameters.dThickness) +
           " c=" + korvan::dialogs::FormatDouble(parameters.dCamber);
}

std::string MillimetreText(double mm)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), mm, std::chars_format::fixed, 2);
    std::string text(buffer.data(), result.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string AirfoilName(const AirfoilParameters& parameters, const std::string& designNote)
{
    return designNote.empty() ? AirfoilName(parameters) : AirfoilName(parameters) + " " + designNote;
}

korvan::profile::Points SeligPoints(const AirfoilParameters& parameters)
{
    korvan::profile::Points points = korvan::profile::PointsFromTheCusp(parameters.dThickness, parameters.dCamber);
    const double left =
        std::min_element(points.begin(), points.end(), [](const auto& p, const auto& q) { return p.x < q.x; })->x;
    const double length = korvan::profile::TrailingEdge().x - left;
    for (korvan::profile::Point& p : points)
        p = {(p.x - left) / length, p.y / length};
    return points;
}

std::string SeligCoordinates(const AirfoilParameters& parameters, const std::string& designNote)
{
    std::string file = AirfoilName(parameters, designNote) + "\n";
    for (const korvan::profile::Point& p : SeligPoints(parameters))
        file += Coordinate(p.x) + " " + Coordinate(p.y) + "\n";
    return file;
}

std::string PressureTable(const AirfoilParameters& parameters)
{
    const korvan::profile::Points points = SeligPoints(parameters);
    const auto cp = korvan::profile::PressureCoefficients(parameters);
    std::string file = "x,y,cp\n";
    for (std::size_t k = 0; k < points.size(); ++k)
        file += Coordinate(points[k].x) + "," + Coordinate(points[k].y) + "," + Coordinate(cp[k]) + "\n";
    return file;
}

korvan::drawing::Drawing ViewDrawing(const AirfoilParameters& parameters)
{
    return [parameters](CDC* pDC) { korvan::profile::Draw(pDC, parameters.dThickness, parameters.dCamber); };
}

std::optional<std::string> Thumbnail(const AirfoilParameters& parameters, int size)
{
    return korvan::drawing::RenderSquarePng(ViewDrawing(parameters), kPictureWidth, kPictureHeight, size);
}

std::variant<std::string, RenderFailure> Render(Format format, const AirfoilParameters& parameters,
                                                const Options& options)
{
    if (options.pressure && (format == Format::Svg || format == Format::Png || format == Format::Pdf)) {
        const auto chartFormat = format == Format::Svg   ? korvan::charts::ChartFormat::Svg
                                 : format == Format::Png ? korvan::charts::ChartFormat::Png
                                                         : korvan::charts::ChartFormat::Pdf;
        std::optional<std::string> plot =
            RenderPressurePlot(parameters, AirfoilName(parameters, options.designNote), chartFormat, options.dpi);
        if (!plot)
            return RenderFailure{RenderFailure::Reason::TooLarge};
        return *plot;
    }
    if (format == Format::Dat)
        return SeligCoordinates(parameters, options.designNote);
    if (format == Format::Csv)
        return PressureTable(parameters);
    if (format == Format::Png) {
        std::optional<std::string> png =
            korvan::drawing::RenderPng(ViewDrawing(parameters), kPictureWidth, kPictureHeight, options.dpi);
        if (!png)
            return RenderFailure{RenderFailure::Reason::TooLarge};
        return *png;
    }
    auto ribs = RibsFor(parameters, options);
    if (const RenderFailure* failure = std::get_if<RenderFailure>(&ribs))
        return *failure;
    const auto& made = std::get<std::vector<RibTemplate>>(ribs);
    const std::string title = AirfoilName(parameters, options.designNote);
    if (format == Format::Svg)
        return SvgSheet(TemplateSheets::StackedSheet(made, options.lineWidthMm), title);
    if (format == Format::Pdf)
        return korvan::drawing::RenderPdfSheets(TemplateSheets::Pages(made, options.lineWidthMm), title);
    return DxfRibs(made);
}

} // namespace ProfileExport
