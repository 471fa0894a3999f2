#include "PictureExport.h"

#include "ProfileDrawing.h"
#include "export/PressurePlot.h"
#include "export/TemplateSheets.h"

namespace PictureExport {

using ProfileExport::Format;
using ProfileExport::RenderFailure;

korvan::drawing::Drawing ViewDrawing(const AirfoilParameters& parameters)
{
    return [parameters](CDC* pDC) { DrawProfile(pDC, parameters.dThickness, parameters.dCamber); };
}

std::optional<std::string> Thumbnail(const AirfoilParameters& parameters, int size)
{
    return korvan::drawing::RenderSquarePng(ViewDrawing(parameters), ProfileExport::kPictureWidth,
                                            ProfileExport::kPictureHeight, size);
}

std::variant<std::string, RenderFailure> Render(Format format, const AirfoilParameters& parameters,
                                                const ProfileExport::Options& options)
{
    if (options.pressure) {
        const auto chartFormat = format == Format::Svg   ? korvan::charts::ChartFormat::Svg
                                 : format == Format::Png ? korvan::charts::ChartFormat::Png
                                                         : korvan::charts::ChartFormat::Pdf;
        std::optional<std::string> plot = ProfileExport::RenderPressurePlot(
            parameters, ProfileExport::AirfoilName(parameters, options.designNote), chartFormat, options.dpi);
        if (!plot)
            return RenderFailure{RenderFailure::Reason::TooLarge};
        return *plot;
    }
    if (format == Format::Png) {
        std::optional<std::string> png = korvan::drawing::RenderPng(
            ViewDrawing(parameters), ProfileExport::kPictureWidth, ProfileExport::kPictureHeight, options.dpi);
        if (!png)
            return RenderFailure{RenderFailure::Reason::TooLarge};
        return *png;
    }
    auto ribs = ProfileExport::RibsFor(parameters, options);
    if (const RenderFailure* failure = std::get_if<RenderFailure>(&ribs))
        return *failure;
    return korvan::drawing::RenderPdfSheets(
        TemplateSheets::Pages(std::get<std::vector<RibTemplate>>(ribs), options.lineWidthMm),
        ProfileExport::AirfoilName(parameters, options.designNote));
}

} // namespace PictureExport
