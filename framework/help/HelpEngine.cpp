/*
 * Runs the application's single help window. A request is logged, its file read, and the window
 * made or reused, filled, shown and raised; the outcome is then written back into the log entry.
 * The log and the window outlast the call, which is what the query functions read.
 */
#include "help/HelpEngine.h"

#include <QApplication>
#include <QPointer>

#include "core/Diagnostics.h"
#include "help/HelpFile.h"
#include "help/HelpWindow.h"

namespace korvan::help {

using namespace korvan::core;

namespace {

std::vector<HelpRequest> g_requests;
// Becomes null by itself when the window is destroyed, so the next request makes a new one.
QPointer<HelpWindow> g_window;

HelpWindow& WindowFor(QWidget* owner)
{
    if (g_window == nullptr)
        g_window = new HelpWindow;
    if (owner != nullptr)
        g_window->setWindowIcon(owner->window()->windowIcon());
    // A modal dialog blocks windows that are not its children, so help is attached to the active
    // one. The help window is excluded because it cannot be its own parent.
    QWidget* modal = QApplication::activeModalWidget();
    g_window->StayAbove(modal == g_window ? nullptr : modal);
    return *g_window;
}

bool Open(const std::string& helpFilePath, unsigned int nCmd, unsigned long dwData, QWidget* owner)
{
    // Read before the window is touched: on failure an open help window keeps its earlier page.
    auto file = ReadHelpFile(helpFilePath);
    if (!file) {
        TRACE("Help file not used: %s\n", file.Error().message.c_str());
        return false;
    }
    HelpWindow& window = WindowFor(owner);
    window.SetHelpFile(std::move(file).Value());
    if (nCmd == HELP_FINDER)
        window.ShowTopicList();
    else
        window.ShowContext(dwData);
    // A window already on screen stays where the user put it.
    if (!window.isVisible())
        window.FitScreen(owner != nullptr ? owner->window()->screen() : nullptr);
    window.show();
    window.raise();
    window.activateWindow();
    return true;
}

bool Carry(const std::string& helpFilePath, unsigned int nCmd, unsigned long dwData, QWidget* owner)
{
    switch (nCmd) {
    case HELP_CONTEXT:
    case HELP_FINDER:
        return Open(helpFilePath, nCmd, dwData, owner);
    case HELP_QUIT:
        // Deleting null does nothing, so quitting succeeds without a window too.
        delete g_window;
        return true;
    default:
        return false;
    }
}

} // namespace

bool WinHelp(const std::string& helpFilePath, unsigned int nCmd, unsigned long dwData, QWidget* owner)
{
    g_requests.push_back({nCmd, dwData, helpFilePath, false});
    const bool succeeded = Carry(helpFilePath, nCmd, dwData, owner);
    g_requests.back().succeeded = succeeded;
    return succeeded;
}

const std::vector<HelpRequest>& HelpRequests()
{
    return g_requests;
}

std::optional<HelpRequest> LastHelpRequest()
{
    if (g_requests.empty())
        return std::nullopt;
    return g_requests.back();
}

std::optional<HelpWindowState> CurrentHelpWindow()
{
    if (g_window == nullptr || !g_window->isVisible())
        return std::nullopt;
    return g_window->State();
}

} // namespace korvan::help
