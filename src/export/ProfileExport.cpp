#include "ProfileExport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "PressurePlot.h"
#include "dialogs/NumberText.h"
#include "profile/Profile.h"
#include "profile/ProfileDrawing.h"
#include "profile/ProfileGeometry.h"
#include "profile/Pressure.h"

namespace ProfileExport {
namespace {

struct Extension {
    std::string_view text;
    Format format;
};

constexpr std::array kExtensions{
    Extension{".dat", Format::Dat},
    Extension{".svg", Format::Svg},
    Extension{".png", Format::Png},
    Extension{".pdf", Format::Pdf},
    Extension{".csv", Format::Csv},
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
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string Millimetres(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    return std::string(buffer.data(), result.ptr);
}

struct PaperScale {
    double scale;
    double chordMm;
};

PaperScale PaperScaleFor(const AirfoilParameters& parameters, std::optional<double> chordMm)
{
    const double drawnChordMm = korvan::profile::Chord(parameters.dThickness, parameters.dCamber) * kDrawnMmPerModelUnit;
    if (!chordMm)
        return {1.0, drawnChordMm};
    return {*chordMm / drawnChordMm, *chordMm};
}

std::string Caption(const AirfoilParameters& parameters, const std::string& designNote, double chordMm)
{
    return AirfoilName(parameters, designNote) + ", chord " + Millimetres(chordMm) + " mm; print at actual size (100 %)";
}

}  // namespace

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

std::string AirfoilName(const AirfoilParameters& parameters, const std::string& designNote)
{
    return designNote.empty() ? AirfoilName(parameters) : AirfoilName(parameters) + " " + designNote;
}

korvan::profile::Points SeligPoints(const AirfoilParameters& parameters)
{
    korvan::profile::Points points = korvan::profile::PointsFromTheCusp(parameters.dThickness, parameters.dCamber);
    const double left = std::min_element(points.begin(), points.end(), [](const auto& p, const auto& q) {
                            return p.x < q.x;
                        })->x;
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

std::optional<std::string> Render(Format format, const AirfoilParameters& parameters, const Options& options)
{
    if (options.pressure && (format == Format::Svg || format == Format::Png || format == Format::Pdf)) {
        const auto chartFormat = format == Format::Svg   ? korvan::charts::ChartFormat::Svg
                                 : format == Format::Png ? korvan::charts::ChartFormat::Png
                                                         : korvan::charts::ChartFormat::Pdf;
        return RenderPressurePlot(parameters, AirfoilName(parameters, options.designNote), chartFormat, options.dpi);
    }
    const korvan::drawing::Drawing drawing = ViewDrawing(parameters);
    switch (format) {
    case Format::Dat:
        return SeligCoordinates(parameters, options.designNote);
    case Format::Csv:
        return PressureTable(parameters);
    case Format::Png:
        return korvan::drawing::RenderPng(drawing, kPictureWidth, kPictureHeight, options.dpi);
    case Format::Svg: {
        const PaperScale paper = PaperScaleFor(parameters, options.chordMm);
        return korvan::drawing::RenderSvg(drawing, paper.scale, AirfoilName(parameters, options.designNote), Caption(parameters, options.designNote, paper.chordMm));
    }
    case Format::Pdf: {
        const PaperScale paper = PaperScaleFor(parameters, options.chordMm);
        return korvan::drawing::RenderPdf(drawing, paper.scale, AirfoilName(parameters, options.designNote), Caption(parameters, options.designNote, paper.chordMm));
    }
    }
    return std::nullopt;
}

}  // namespace ProfileExport
