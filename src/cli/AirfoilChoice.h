#pragma once

#include <optional>
#include <string>

#include "cli/CommandLineOptions.h"
#include "cli/ToolFailure.h"
#include "profile/AirfoilParameters.h"

namespace korvan::cli {

// The parameters to draw, and what they were chosen for when targets chose them.
struct Airfoil {
    profile::AirfoilParameters parameters;
    std::string designNote;
};

// The options that name targets and the parameters they take the place of.
struct TargetOptions {
    Option thicknessTarget;
    Option camberTarget;
    Option thickness;
    Option camber;
};

// The airfoil that meets the targets given to options, nominal's parameters
// where none is given; a target out of reach is named with its option.
ToolResult<Airfoil> AirfoilForTargets(const CommandLineOptions& line, const profile::AirfoilParameters& nominal,
                                      const TargetOptions& options);

// The airfoil the command line names: its parameters, checked in the dialog's
// order, the targets after them; then, if one is named, the document's.
ToolResult<Airfoil> AirfoilOf(const CommandLineOptions& line);

// The airfoil of the document at path.
ToolResult<Airfoil> ReadDocument(const std::string& path);

// Writing over the document that is read would lose it, under whichever of its
// names or links the output goes: the failure that says so, or nothing.
std::optional<ToolFailure> OutputOverDocument(const std::string& output, const std::string& document);

} // namespace korvan::cli
