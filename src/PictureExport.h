#pragma once

#include <string>
#include <vector>

#include "drawing/DrawingExport.h"
#include "export/PictureEntryPoints.h"
#include "profile/AirfoilParameters.h"

// The files that are drawn as the window draws: the view's picture, the
// templates' PDF and the pressure plots. They need the drawing layer, which
// only the windows module carries.
namespace PictureExport {

// The profile as the window draws it.
korvan::drawing::Drawing ViewDrawing(const AirfoilParameters& parameters);

using ProfileExport::RenderResult;

RenderResult<std::string> Png(const AirfoilParameters& parameters, int dpi);
RenderResult<std::string> Pdf(const std::vector<RibTemplate>& ribs, double lineWidthMm, const std::string& title);
RenderResult<std::string> PressurePlot(const AirfoilParameters& parameters, const std::string& name,
                                       ProfileExport::Format format, int dpi);
RenderResult<std::string> Thumbnail(const AirfoilParameters& parameters, int size);

inline constexpr EntryPoints kEntryPoints{&Png, &Pdf, &PressurePlot, &Thumbnail};

} // namespace PictureExport
