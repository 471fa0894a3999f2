#pragma once

#include <string>

#include "core/Types.h"

namespace korvan::commands {
class CCmdTarget;
} // namespace korvan::commands

namespace korvan::windows {
class CWnd;
} // namespace korvan::windows

namespace korvan::core {

// Help commands, with the platform's values.
inline constexpr unsigned int HELP_CONTEXT = 1;
inline constexpr unsigned int HELP_QUIT = 2;
inline constexpr unsigned int HELP_FINDER = 11;

// The few things windows, dialogs and documents ask of the application. The
// application object is its face and puts itself here when it is made, so that
// the floors below it never include the application's own floor.
class ApplicationFace {
public:
    // The main window, or null before it is made and after it is gone.
    virtual windows::CWnd* GetMainWindow() const = 0;
    // The main window is being destroyed.
    virtual void ForgetMainWindow() = 0;
    // The name message boxes are captioned with; empty when it has none.
    virtual const std::string& GetApplicationName() const = 0;
    // Help from the help file (HELP_CONTEXT, HELP_FINDER, HELP_QUIT).
    virtual void WinHelp(DWORD dwData, UINT nCmd) = 0;
    // The last target of every command route, after the frames.
    virtual commands::CCmdTarget& GetLastCommandTarget() = 0;
    // The main window is closing: its documents are asked to save, then closed.
    virtual bool SaveAllModified() = 0;
    virtual void CloseAllDocuments() = 0;

protected:
    ~ApplicationFace() = default;
};

// The application's face, or null while there is no application object.
ApplicationFace* GetApplicationFace();
void SetApplicationFace(ApplicationFace* pFace);

} // namespace korvan::core
