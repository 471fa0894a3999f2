#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvan::application {

// What every windows module offers first in its table of entry points: the
// windows, run from argc and argv as a main would run them, to their exit
// status. A program's module offers what else only it can do in a table of
// the program's own that derives from this one.
struct WindowsEntryPoints {
    int (*runWindows)(int argc, char* argv[]);
};

// The one function the windows module exports: its table, which lives as long
// as the module.
inline constexpr const char* kWindowsEntryPoints = "KorvanWindowsEntryPoints";
using WindowsEntryPointsFunction = const WindowsEntryPoints* (*)();

// What the program does from its command line without the windows: the exit
// status, or nothing when the command line is for the windows.
using WindowlessWork = std::optional<int> (*)(const std::vector<std::string>& arguments);

// The program's main. What needs no window is done first, in a process that
// has not loaded the window system's libraries, which cost more than most such
// work; the windows module, at windowsModule, a path relative to the folder of
// the program's own file, is loaded only when the work asks for it or the
// command line is for the windows.
int StartProgram(int argc, char* argv[], WindowlessWork windowless, const char* windowsModule);

// The windows module's table, loaded at the first call of the program that
// StartProgram runs, after the module was found fit to load, and kept until
// the process ends; nothing, once standard error was told why, when it cannot
// be loaded.
const WindowsEntryPoints* WindowsModule();

} // namespace korvan::application
