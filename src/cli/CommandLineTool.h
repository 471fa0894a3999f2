#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/PictureSource.h"

namespace korvan::cli {

// The program's work without windows: --export, --info, --thumbnail, --help
// and --version. When any argument starts with "--", the whole command line is
// the tool's: it carries it out, writing to standard output and standard
// error, and returns the exit status (0 done, 1 a file could not be read or
// written, 2 a wrong option or value). Otherwise it returns nothing and the
// program starts its windows as usual, with the platform's switches untouched.
std::optional<int> RunCommandLineTool(const std::vector<std::string>& arguments, PictureSource pictures);

} // namespace korvan::cli
