#pragma once

#include <span>
#include <string>

#include "cli/ActionRows.h"
#include "cli/CommandLineOptions.h"

namespace korvan::cli {

// The text of --help: how the tool is called, a line for each form of
// actions, then a paragraph for each of rows' options, then how it measures.
// The manual page is written from it.
std::string HelpText(std::span<const OptionRow> rows = OptionRows(), std::span<const ActionRow> actions = ActionRows());

} // namespace korvan::cli
