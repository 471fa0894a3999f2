#pragma once

#include <functional>
#include <memory>
#include <string>

class QApplication;

namespace korvan::application {

// The window system's application object. When no display can be reached
// (DISPLAY unset, or naming a server that does not answer), Qt would abort
// with its plugin message; instead the process ends here with status 1 and
// one line on standard error that names the problem and the window-less
// commands. Qt's messages from a start that succeeds are passed on as usual.
std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv, const char* programName);

// From now on, the end of the connection to the display ends the process with
// status 1 and one line on standard error: "<program>: lost the display ...; "
// and what keepWork, called just before, says it did. Qt would call exit()
// there, whose handlers destroy windows on a display that is gone; the process
// ends at once instead. keepWork must touch no window.
void EndRunWhenDisplayIsLost(std::function<std::string()> keepWork);

} // namespace korvan::application
