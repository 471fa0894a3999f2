#pragma once

#include <optional>

#include "cli/AirfoilChoice.h"
#include "cli/PictureSource.h"
#include "wing/Planform.h"

namespace korvan::cli {

// --info: what the airfoil measures, and its lift coefficient, on standard
// output; with a wing, its ribs after them.
struct InfoRequest {
    Airfoil airfoil;
    std::optional<korvan::wing::Planform> wing;

    static ToolResult<InfoRequest> From(const CommandLineOptions& line);
    ToolResult<int> CarryOut(PictureSource pictures) const;
};

} // namespace korvan::cli
