#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLineOptions.h"
#include "cli/ToolFailure.h"
#include "export/RibTemplate.h"
#include "profile/AirfoilParameters.h"
#include "wing/Planform.h"

namespace korvan::cli {

// More ribs than a wing has; each is a page, or a picture's height, of its own.
inline constexpr int kMaxRibs = 1000;

struct WingChoice {
    korvan::wing::Planform planform;
    // What the tip's parameters were chosen for, when targets chose them.
    std::string tipDesignNote;
};

// The half wing the command line names, its root section root, on the chords
// of --chord (none: the view's chord for every rib), its ribs turned about the
// first of spars; nothing without --span.
ToolResult<std::optional<WingChoice>> WingOf(const CommandLineOptions& line, const profile::AirfoilParameters& root,
                                             const std::vector<double>& chordsMm,
                                             const std::vector<exports::SparNotch>& spars);

} // namespace korvan::cli
