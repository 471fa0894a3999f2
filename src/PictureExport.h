#pragma once

#include <string>
#include <vector>

#include "drawing/DrawingExport.h"
#include "export/PictureEntryPoints.h"
#include "profile/AirfoilParameters.h"

// The files that are drawn as the window draws: the view's picture, the
// templates' PDF and the pressure plots. They need the drawing layer, which
// only the windows module carries.
namespace korvan::app::PictureExport {

// The profile as the window draws it.
korvan::drawing::Drawing ViewDrawing(const profile::AirfoilParameters& parameters);

using exports::ProfileExport::RenderResult;

RenderResult<std::string> Png(const profile::AirfoilParameters& parameters, int dpi);
RenderResult<std::string> Pdf(const std::vector<drawing::PaperSheet>& pages, const std::string& title);
RenderResult<std::string> PressurePlot(const profile::AirfoilParameters& parameters, const std::string& name,
                                       exports::ProfileExport::Format format, int dpi);
RenderResult<std::string> Thumbnail(const profile::AirfoilParameters& parameters, int size);

inline constexpr exports::PictureExport::EntryPoints kEntryPoints{&Png, &Pdf, &PressurePlot, &Thumbnail};

} // namespace korvan::app::PictureExport
