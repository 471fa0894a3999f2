#pragma once

#include <vector>

#include "cli/CommandLineOptions.h"
#include "cli/ToolFailure.h"
#include "export/HotWireCut.h"

namespace korvan::cli {

// What a hot wire's program needs beyond the sections.
struct HotWireChoice {
    exports::HotWireOptions wire;
    double coreLengthMm = 0.0;
};

// The machine and the cut the command line names for .ngc, each value checked
// against its row and against the others: the core between the towers, a
// root and a tip among the chords.
ToolResult<HotWireChoice> HotWireOf(const CommandLineOptions& line, const std::vector<double>& chordsMm);

} // namespace korvan::cli
