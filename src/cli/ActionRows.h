#pragma once

#include <span>
#include <string_view>

#include "cli/CommandLineOptions.h"

namespace korvan::cli {

// One action of the tool: the option that asks for it and how the tool is
// called for it, everything --help's usage lines know of it.
struct ActionRow {
    Option option;
    // Each way of calling the tool for it, the words after "korvan"; --help
    // writes one line for each, continued under its third word.
    std::span<const std::string_view> forms;
    // It takes only a sound command line, which the tool checks before it
    // looks for this action and those after it.
    bool checked = true;
};

// The tool's actions, in the order in which a command line is looked at for
// them; --help shows their forms in the order of their options' rows.
std::span<const ActionRow> ActionRows();

} // namespace korvan::cli
