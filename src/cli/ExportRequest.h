#pragma once

#include <string>
#include <vector>

#include "cli/AirfoilChoice.h"
#include "cli/PictureSource.h"
#include "export/ProfileExport.h"

namespace korvan::cli {

// --export FILE: the airfoil in the file's format, chosen by its extension.
// The text formats are written here; the pictures are drawn by the windows
// module once everything else about the request was found sound.
struct ExportRequest {
    std::string path;
    exports::ProfileExport::Format format;
    Airfoil airfoil;
    exports::ProfileExport::Options options;
    // Each --spar as given, to name the one whose notch a rib cannot take.
    std::vector<std::string> spars;

    static ToolResult<ExportRequest> From(const CommandLineOptions& line);
    ToolResult<int> CarryOut(PictureSource pictures) const;
};

} // namespace korvan::cli
