#pragma once

#include <vector>

#include "cli/CommandLineOptions.h"
#include "cli/ToolFailure.h"
#include "export/HotWireCut.h"

namespace korvan::cli {

// The machine and the cut the command line names for .ngc, each value checked
// against its row and against the others: the core, as long as the span,
// between the towers, a root and a tip among the chords.
ToolResult<exports::HotWireOptions> HotWireOf(const CommandLineOptions& line, const std::vector<double>& chordsMm);

} // namespace korvan::cli
