#pragma once

#include <optional>
#include <vector>

#include "cli/CommandLineOptions.h"
#include "cli/ToolFailure.h"
#include "profile/AirfoilParameters.h"
#include "wing/Planform.h"

namespace korvan::cli {

// The half wing the command line names, its root section root, on the chords
// of --chord (none: the view's chord for every rib); nothing without --span.
ToolResult<std::optional<korvan::wing::Planform>> WingOf(const CommandLineOptions& line, const AirfoilParameters& root,
                                                         const std::vector<double>& chordsMm);

} // namespace korvan::cli
