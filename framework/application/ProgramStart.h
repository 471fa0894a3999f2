#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvan::application {

// What the program does from its command line without any window: the exit
// status, or nothing when the command line is for the windows.
using WindowlessWork = std::optional<int> (*)(const std::vector<std::string>& arguments);

// The function the windows module exports: it runs the application object from
// argc and argv as a main would, and returns the exit status.
inline constexpr const char* kWindowsEntryPoint = "KorvanWindowsMain";

// The program's main. What needs no window is done first, in a process that
// has not loaded the window system's libraries, which cost more than most such
// work; only a command line for the windows loads them, with the module at
// windowsModule, a path relative to the folder of the program's own file.
int StartProgram(int argc, char* argv[], WindowlessWork windowless, const char* windowsModule);

} // namespace korvan::application
