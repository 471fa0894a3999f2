/*
 * Cuts the tooltip out of a command's string by narrowing a view and copying the result.
 */
#include "bars/ToolbarTooltip.h"

namespace korvan::bars {

namespace {

constexpr std::size_t kStringBufferLength = 255;
constexpr std::size_t kMaxTooltipLength = 79;

} // namespace

std::string TooltipFromCommandString(std::string_view text)
{
    // Cut before the search, so a newline beyond this length does not count.
    text = text.substr(0, kStringBufferLength);
    const std::size_t start = text.find('\n');
    if (start == std::string_view::npos)
        return {};
    std::string_view tip = text.substr(start + 1);
    tip = tip.substr(0, tip.find('\n'));
    return std::string(tip.substr(0, kMaxTooltipLength));
}

} // namespace korvan::bars
