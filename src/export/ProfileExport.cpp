#include "ProfileExport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "dialogs/NumberText.h"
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
    Extension{".dat", Format::Dat},
    Extension{".svg", Format::Svg},
    Extension{".png", Format::Png},
    Extension{".pdf", Format::Pdf},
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

std::string Caption(const AirfoilParameters& parameters, double chordMm)
{
    return AirfoilName(parameters) + ", chord " + Millimetres(chordMm) + " mm; print at actual size (100 %)";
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

std::string SeligCoordinates(const AirfoilParameters& parameters)
{
    const auto points = korvan::profile::PointsFromTheCusp(parameters.dThickness, parameters.dCamber);
    const double left = std::min_element(points.begin(), points.end(), [](const auto& p, const auto& q) {
                            return p.x < q.x;
                        })->x;
    const double length = korvan::profile::TrailingEdge().x - left;
    std::string file = AirfoilName(parameters) + "\n";
    for (const korvan::profile::Point& p : points)
        file += Coordinate((p.x - left) / length) + " " + Coordinate(p.y / length) + "\n";
    return file;
}

korvan::drawing::Drawing ViewDrawing(const AirfoilParameters& parameters)
{
    return [parameters](CDC* pDC) { korvan::profile::Draw(pDC, parameters.dThickness, parameters.dCamber); };
}

std::optional<std::string> Render(Format format, const AirfoilParameters& parameters, const Options& options)
{
    const korvan::drawing::Drawing drawing = ViewDrawing(parameters);
    switch (format) {
    case Format::Dat:
        return SeligCoordinates(parameters);
    case Format::Png:
        return korvan::drawing::RenderPng(drawing, kPictureWidth, kPictureHeight, options.dpi);
    case Format::Svg: {
        const PaperScale paper = PaperScaleFor(parameters, options.chordMm);
        return korvan::drawing::RenderSvg(drawing, paper.scale, AirfoilName(parameters), Caption(parameters, paper.chordMm));
    }
    case Format::Pdf: {
        const PaperScale paper = PaperScaleFor(parameters, options.chordMm);
        return korvan::drawing::RenderPdf(drawing, paper.scale, AirfoilName(parameters), Caption(parameters, paper.chordMm));
    }
    }
    return std::nullopt;
}

}  // namespace korvan::profileExport
