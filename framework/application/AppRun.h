#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvan::application {

class CWinApp;

// What the entry point does for the application object before InitInstance:
// its name (string AFX_IDS_APP_TITLE, else the program file's name), the
// program file, the help file, the arguments, and the idle updates. From then
// on, exit() leaves the document templates to the system rather than let the
// application object's destructor delete them after Qt.
void PrepareApplication(CWinApp& app, const std::string& programPath, const std::vector<std::string>& arguments);

// InitInstance; when it fails, the main window is destroyed and ExitInstance
// runs, as at the end of a run. Returns nothing when the event loop should
// run, else the process's exit status: ExitInstance's code, or 1 for a start
// that failed rather than ended with the command line's work done.
std::optional<int> StartApplication(CWinApp& app);

// The end of a run: the main window (if still there) goes, ExitInstance runs,
// then the document templates with their menus and every object waiting for
// deletion are deleted. Returns ExitInstance's code.
int EndApplication(CWinApp& app);

// The help file beside the program: its path with the extension replaced by ".HLP".
std::string HelpFilePathFor(const std::string& programPath);

} // namespace korvan::application
