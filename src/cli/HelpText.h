#pragma once

#include <span>
#include <string>

#include "cli/CommandLineOptions.h"

namespace korvan::cli {

// The text of --help: how the tool is called, then a paragraph for each of
// rows' options, then how it measures. The manual page is written from it.
std::string HelpText(std::span<const OptionRow> rows = OptionRows());

} // namespace korvan::cli
