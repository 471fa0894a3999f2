#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ApplicationFace.h"
#include "help/HelpWindowState.h"

class QWidget;

// The help engine: one help window for the application, showing the topics of
// the help file (its form is described in help/HelpFile.h).

namespace korvan::help {

// HELP_FINDER opens the help window on the list of topics; HELP_CONTEXT on the
// topic mapped to dwData, or on a page saying that none is; HELP_QUIT closes the
// window. The file is read afresh on every call. Returns false, and opens
// nothing, when the file is missing, unreadable or malformed, or the command is
// none of these; HELP_QUIT always succeeds. owner is the window asking, whose
// icon and screen the help window takes.
bool WinHelp(const std::string& helpFilePath, unsigned int nCmd, unsigned long dwData, QWidget* owner);

// Every call, in order, whether it succeeded or not.
struct HelpRequest {
    unsigned int command = 0;
    unsigned long data = 0;
    std::string helpFilePath;
    bool succeeded = false;
};
const std::vector<HelpRequest>& HelpRequests();
std::optional<HelpRequest> LastHelpRequest();

// What the help window shows; nothing while no help window is open.
std::optional<HelpWindowState> CurrentHelpWindow();

} // namespace korvan::help
