#pragma once

#include <vector>

#include "cli/CommandLineOptions.h"
#include "cli/ToolFailure.h"
#include "export/RibTemplate.h"

namespace korvan::cli {

// Each --spar given, POS:WxD[:SIDE], in the order given; a wrong one is told
// with its text and the part of it that is wrong, and the range of that part.
ToolResult<std::vector<exports::SparNotch>> ReadSpars(const CommandLineOptions& line);

} // namespace korvan::cli
