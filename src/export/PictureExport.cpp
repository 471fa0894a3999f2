/*
 * Hands the profile, the rib templates and the pressure plot to the drawing layer. ViewDrawing
 * makes the one drawing that Png and Thumbnail both pass on with the same picture width and
 * height, so the two show the same view and differ only in how it is scaled.
 */
#include "PictureExport.h"

#include "ProfileDrawing.h"
#include "export/PressurePlot.h"
#include "export/TemplateSheets.h"

using namespace korvan::app;
using namespace korvan::drawing;
using namespace korvan::profile;

namespace korvan::exports::PictureExport {

using ProfileExport::Format;

korvan::drawing::Drawing ViewDrawing(const AirfoilParameters& parameters)
{
    // The parameters are captured by value, so the drawing stays valid after the caller's own are
    // gone.
    return [parameters](CDC* pDC) { DrawProfile(pDC, parameters.dThickness, parameters.dCamber); };
}

std::optional<std::string> Png(const AirfoilParameters& parameters, int dpi)
{
    return korvan::drawing::RenderPng(ViewDrawing(parameters), ProfileExport::kPictureWidth,
                                      ProfileExport::kPictureHeight, dpi);
}

std::optional<std::string> Pdf(const std::vector<RibTemplate>& ribs, double lineWidthMm, const std::string& title)
{
    return korvan::drawing::RenderPdfSheets(TemplateSheets::Pages(ribs, lineWidthMm), title);
}

std::optional<std::string> PressurePlot(const AirfoilParameters& parameters, const std::string& name, Format format,
                                        int dpi)
{
    // A format that is neither Svg nor Png comes out as Pdf, so the caller passes one of these
    // three.
    const auto chartFormat = format == Format::Svg   ? korvan::charts::ChartFormat::Svg
                             : format == Format::Png ? korvan::charts::ChartFormat::Png
                                                     : korvan::charts::ChartFormat::Pdf;
    return ProfileExport::RenderPressurePlot(parameters, name, chartFormat, dpi);
}

std::optional<std::string> Thumbnail(const AirfoilParameters& parameters, int size)
{
    return korvan::drawing::RenderSquarePng(ViewDrawing(parameters), ProfileExport::kPictureWidth,
                                            ProfileExport::kPictureHeight, size);
}

} // namespace korvan::exports::PictureExport
