#include "application/ProgramStart.h"

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

#include "core/TrustedModule.h"

namespace korvan::application {

namespace {

// What StartProgram was started with: the name that messages begin with and
// where the module lies.
std::string g_programName;
const char* g_windowsModule = nullptr;

const WindowsEntryPoints* LoadWindowsModule()
{
    const char* name = g_programName.c_str();
    // The module beside the program's own file, never one found through the
    // command line or the environment.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "%s: cannot find the program's own file: %s\n", name, error.message().c_str());
        return nullptr;
    }
    const std::filesystem::path module = self.parent_path() / g_windowsModule;
    // A copy of the program, or a link to it, may stand in a folder that
    // others can write to; what it would load from there is refused.
    std::string why;
    void* handle = core::LoadTrustedModule(module.string(), why);
    if (handle == nullptr) {
        std::fprintf(stderr, "%s: cannot load the windows: %s\n", name, why.c_str());
        return nullptr;
    }
    const auto entryPoints = reinterpret_cast<WindowsEntryPointsFunction>(dlsym(handle, kWindowsEntryPoints));
    const WindowsEntryPoints* table = entryPoints != nullptr ? entryPoints() : nullptr;
    if (table == nullptr) {
        std::fprintf(stderr, "%s: %s has no %s\n", name, module.c_str(), kWindowsEntryPoints);
        return nullptr;
    }
    // The module stays loaded until the process ends: its objects live that long.
    return table;
}

} // namespace

const WindowsEntryPoints* WindowsModule()
{
    static const WindowsEntryPoints* const table = LoadWindowsModule();
    return table;
}

int StartProgram(int argc, char* argv[], WindowlessWork windowless, const char* windowsModule)
{
    // Beyond the file-size limit a write fails and the save says so; by
    // default the process would be killed there, with every unsaved edit.
    std::signal(SIGXFSZ, SIG_IGN);
    g_programName = std::filesystem::path(argc > 0 ? argv[0] : "").filename().string();
    g_windowsModule = windowsModule;
    if (auto code = windowless(std::vector<std::string>(argv + 1, argv + argc)))
        return *code;
    const WindowsEntryPoints* windows = WindowsModule();
    return windows != nullptr ? windows->runWindows(argc, argv) : 1;
}

} // namespace korvan::application
