#pragma once

#include <string>

#include "cli/AirfoilChoice.h"
#include "cli/PictureSource.h"

namespace korvan::cli {

// --thumbnail SIZE DOCUMENT PICTURE: the document's outline as a square
// picture, for a file manager's preview.
struct ThumbnailRequest {
    int size;
    Airfoil airfoil;
    std::string path;

    static ToolResult<ThumbnailRequest> From(const CommandLineOptions& line);
    ToolResult<int> CarryOut(PictureSource pictures) const;
};

} // namespace korvan::cli
