// RenderChart in the windows module: the charts module beside it does the
// work, loaded the first time a chart is asked for and kept to the end.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "charts/ChartModule.h"
#include "core/TrustedModule.h"

namespace korvan::charts {

namespace {

// The charts module's entry point, or nullptr, said once, when it cannot be had.
ChartsEntry LoadChartsEntry()
{
    // At the same place beside the program's own file as the windows module,
    // never one found through the environment.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string why = error ? "/proc/self/exe: " + error.message() : std::string();
    const std::filesystem::path module = self.parent_path() / KORVAN_CHARTS_MODULE;
    void* handle = error ? nullptr : core::LoadTrustedModule(module.string(), why);
    const auto entry = handle == nullptr ? nullptr : reinterpret_cast<ChartsEntry>(dlsym(handle, kChartsEntryPoint));
    if (handle != nullptr && entry == nullptr)
        why = module.string() + ": no " + kChartsEntryPoint;
    if (entry == nullptr)
        std::fprintf(stderr, "%s: cannot load the charts: %s\n", self.filename().c_str(), why.c_str());
    return entry;
}

} // namespace

std::optional<std::string> RenderChart(const LineChart& chart, ChartFormat format, int dpi)
{
    static const ChartsEntry entry = LoadChartsEntry();
    std::string picture;
    if (entry == nullptr || !entry(chart, format, dpi, picture))
        return std::nullopt;
    return picture;
}

} // namespace korvan::charts
