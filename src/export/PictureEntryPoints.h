#pragma once

#include <string>
#include <vector>

#include "drawing/PaperSheet.h"
#include "export/ProfileExport.h"
#include "export/RibTemplate.h"
#include "profile/AirfoilParameters.h"

namespace korvan::exports::PictureExport {

// What only the windows module draws, of a request the command line has
// already checked: each the content of the file, or a failure that it is too
// large, when the picture does not fit in memory.
struct EntryPoints {
    // What a 600 x 300 window shows, at dpi.
    ProfileExport::RenderResult<std::string> (*png)(const profile::AirfoilParameters& parameters, int dpi);
    // The template's pages; title names the document.
    ProfileExport::RenderResult<std::string> (*pdf)(const std::vector<drawing::PaperSheet>& pages,
                                                    const std::string& title);
    // The pressure along the profile, as .svg, .png (at dpi) or .pdf, under name.
    ProfileExport::RenderResult<std::string> (*pressurePlot)(const profile::AirfoilParameters& parameters,
                                                             const std::string& name, ProfileExport::Format format,
                                                             int dpi);
    // The view's picture as a PNG of size by size pixels, the outline centred.
    ProfileExport::RenderResult<std::string> (*thumbnail)(const profile::AirfoilParameters& parameters, int size);
};

} // namespace korvan::exports::PictureExport
