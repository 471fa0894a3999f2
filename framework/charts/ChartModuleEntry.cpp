// The charts module's entry point, which the windows module calls for every
// chart it renders (see ChartModule.h).
#include <optional>
#include <type_traits>
#include <utility>

#include "charts/ChartModule.h"

extern "C" __attribute__((visibility("default"))) bool KorvanRenderChart(const korvan::charts::LineChart& chart,
                                                                         korvan::charts::ChartFormat format, int dpi,
                                                                         std::string& picture)
{
    static_assert(std::is_same_v<decltype(&KorvanRenderChart), korvan::charts::ChartsEntry>);
    std::optional<std::string> rendered = korvan::charts::RenderChart(chart, format, dpi);
    if (!rendered)
        return false;
    picture = std::move(*rendered);
    return true;
}
