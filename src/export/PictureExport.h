#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/DrawingExport.h"
#include "export/PictureEntryPoints.h"
#include "profile/AirfoilParameters.h"

// The files that are drawn as the window draws: the view's picture, the
// templates' PDF and the pressure plots. They need the drawing layer, which
// only the windows module carries.
namespace korvan::exports::PictureExport {

// The profile as the window draws it.
korvan::drawing::Drawing ViewDrawing(const profile::AirfoilParameters& parameters);

std::optional<std::string> Png(const profile::AirfoilParameters& parameters, int dpi);
std::optional<std::string> Pdf(const std::vector<RibTemplate>& ribs, double lineWidthMm, const std::string& title);
std::optional<std::string> PressurePlot(const profile::AirfoilParameters& parameters, const std::string& name,
                                        ProfileExport::Format format, int dpi);
std::optional<std::string> Thumbnail(const profile::AirfoilParameters& parameters, int size);

inline constexpr EntryPoints kEntryPoints{&Png, &Pdf, &PressurePlot, &Thumbnail};

} // namespace korvan::exports::PictureExport
