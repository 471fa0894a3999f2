#pragma once

#include "cli/AirfoilChoice.h"
#include "cli/PictureSource.h"

namespace korvan::cli {

// --info: what the airfoil measures, and its lift coefficient, on standard output.
struct InfoRequest {
    Airfoil airfoil;
    // The trailing edge opened to trailingEdgeMm at chordMm; the cusp at 0.
    double trailingEdgeMm = 0.0;
    double chordMm = 0.0;

    static ToolResult<InfoRequest> From(const CommandLineOptions& line);
    ToolResult<int> CarryOut(PictureSource pictures) const;
};

} // namespace korvan::cli
