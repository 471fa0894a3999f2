#pragma once

#include "cli/PictureSource.h"
#include "cli/ToolFailure.h"

namespace korvan::cli {

// --version: "KORVAN 1.0.0.1" and the copyright line, from the program's
// version block, on standard output.
struct VersionRequest {
    static ToolResult<VersionRequest> From(const CommandLineOptions& line);
    ToolResult<int> CarryOut(PictureSource pictures) const;
};

} // namespace korvan::cli
