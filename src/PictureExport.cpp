/*
 * Turns drawings and charts into the contents of a file, held in a string. Png and Thumbnail both
 * start from ViewDrawing, so they show the same profile from the same picture size and differ in
 * how it is scaled. Every rendering passes through Drawn, which makes a missing string a TooLarge
 * failure.
 */
#include "PictureExport.h"

#include <optional>
#include <utility>

#include "PressurePlot.h"
#include "ProfileDrawing.h"

using namespace korvan::drawing;
using namespace korvan::exports;
using namespace korvan::profile;

namespace korvan::app::PictureExport {

using exports::ProfileExport::Format;
using exports::ProfileExport::RenderFailure;

namespace {

// The drawing layer has a picture for whatever fits in memory.
RenderResult<std::string> Drawn(std::optional<std::string> content)
{
    if (!content)
        return RenderFailure{RenderFailure::Reason::TooLarge};
    return std::move(*content);
}

} // namespace

korvan::drawing::Drawing ViewDrawing(const AirfoilParameters& parameters)
{
    // Captured by value, so the drawing can still run when the caller's parameters are gone.
    return [parameters](CDC* pDC) { DrawProfile(pDC, parameters.dThickness, parameters.dCamber); };
}

RenderResult<std::string> Png(const AirfoilParameters& parameters, int dpi)
{
    return Drawn(korvan::drawing::RenderPng(ViewDrawing(parameters), ProfileExport::kPictureWidth,
                                            ProfileExport::kPictureHeight, dpi));
}

RenderResult<std::string> Pdf(const std::vector<PaperSheet>& pages, const std::string& title)
{
    return Drawn(korvan::drawing::RenderPdfSheets(pages, title));
}

RenderResult<std::string> PressurePlot(const AirfoilParameters& parameters, const std::string& name, Format format,
                                       int dpi)
{
    // Any format but Svg and Png comes out as Pdf, Dat and Dxf too, so whether the format is a
    // picture has to be settled before the call.
    const auto chartFormat = format == Format::Svg   ? korvan::charts::ChartFormat::Svg
                             : format == Format::Png ? korvan::charts::ChartFormat::Png
                                                     : korvan::charts::ChartFormat::Pdf;
    return Drawn(korvan::charts::RenderChart(PressureChart(parameters, name), chartFormat, dpi));
}

RenderResult<std::string> Thumbnail(const AirfoilParameters& parameters, int size)
{
    return Drawn(korvan::drawing::RenderSquarePng(ViewDrawing(parameters), ProfileExport::kPictureWidth,
                                                  ProfileExport::kPictureHeight, size));
}

} // namespace korvan::app::PictureExport
