#pragma once

#include "cli/PictureSource.h"
#include "cli/ToolFailure.h"

namespace korvan::cli {

// --help: the help text of the options' table, on standard output.
struct HelpRequest {
    static ToolResult<HelpRequest> From(const CommandLineOptions& line);
    ToolResult<int> CarryOut(PictureSource pictures) const;
};

} // namespace korvan::cli
