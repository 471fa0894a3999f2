#pragma once

#include <optional>

#include "cli/AirfoilChoice.h"
#include "cli/PictureSource.h"
#include "wing/Planform.h"

namespace korvan::cli {

// --info: what the airfoil measures, and its lift coefficient, on standard
// output; then the ribs of a half wing whose root section it is.
struct InfoRequest {
    Airfoil airfoil;
    // The trailing edge opened to trailingEdgeMm at chordMm; the cusp at 0.
    double trailingEdgeMm = 0.0;
    double chordMm = 0.0;
    std::optional<korvan::wing::Planform> wing = std::nullopt;

    static ToolResult<InfoRequest> From(const CommandLineOptions& line);
    ToolResult<int> CarryOut(PictureSource pictures) const;
};

} // namespace korvan::cli
