#pragma once

#include <optional>
#include <string>
#include <variant>

#include "drawing/DrawingExport.h"
#include "export/ProfileExport.h"
#include "profile/AirfoilParameters.h"

// The files that are drawn as the window draws: the view's picture, the
// templates' PDF and the pressure plots. They need the drawing layer, which
// only the windowed program carries.
namespace PictureExport {

// The profile as the window draws it.
korvan::drawing::Drawing ViewDrawing(const AirfoilParameters& parameters);

// The view's picture as a PNG of size by size pixels, the outline centred.
std::optional<std::string> Thumbnail(const AirfoilParameters& parameters, int size);

// The content of a file that ProfileExport::IsPicture says is a picture.
std::variant<std::string, ProfileExport::RenderFailure>
Render(ProfileExport::Format format, const AirfoilParameters& parameters, const ProfileExport::Options& options);

inline constexpr ProfileExport::PictureRenderer kRenderer{&Render, &Thumbnail};

} // namespace PictureExport
