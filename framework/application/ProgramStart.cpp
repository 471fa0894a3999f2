#include "application/ProgramStart.h"

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

#include "core/TrustedModule.h"

namespace korvan::application {

int StartProgram(int argc, char* argv[], WindowlessWork windowless, const char* windowsModule)
{
    // Beyond the file-size limit a write fails and the save says so; by
    // default the process would be killed there, with every unsaved edit.
    std::signal(SIGXFSZ, SIG_IGN);
    if (auto code = windowless(std::vector<std::string>(argv + 1, argv + argc)))
        return *code;

    const std::string name = std::filesystem::path(argc > 0 ? argv[0] : "").filename().string();
    // The module beside the program's own file, never one found through the
    // command line or the environment.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "%s: cannot find the program's own file: %s\n", name.c_str(), error.message().c_str());
        return 1;
    }
    const std::filesystem::path module = self.parent_path() / windowsModule;
    // A copy of the program, or a link to it, may stand in a folder that
    // others can write to; what it would load from there is refused.
    std::string why;
    void* handle = core::LoadTrustedModule(module.string(), why);
    if (handle == nullptr) {
        std::fprintf(stderr, "%s: cannot load the windows: %s\n", name.c_str(), why.c_str());
        return 1;
    }
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kWindowsEntryPoint));
    if (entry == nullptr) {
        std::fprintf(stderr, "%s: %s has no %s\n", name.c_str(), module.c_str(), kWindowsEntryPoint);
        return 1;
    }
    // The module stays loaded until the process ends: its objects live that long.
    return entry(argc, argv);
}

} // namespace korvan::application
