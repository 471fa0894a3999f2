#pragma once

#include <memory>

class QApplication;

namespace korvan::application {

// The window system's application object. When no display can be reached
// (DISPLAY unset, or naming a server that does not answer), Qt would abort
// with its plugin message; instead the process ends here with status 1 and
// one line on standard error that names the problem and the window-less
// commands. Qt's messages from a start that succeeds are passed on as usual.
std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv, const char* programName);

} // namespace korvan::application
