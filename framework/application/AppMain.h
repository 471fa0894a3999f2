#pragma once

namespace korvan::application {

// The windows: the framework runs the one application object from argc and
// argv as a main would, and returns the exit status. A windows module offers
// it first in its table of entry points (ProgramStart.h).
int RunWindows(int argc, char* argv[]);

} // namespace korvan::application
