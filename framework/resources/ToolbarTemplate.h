#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "resources/ResourceError.h"

namespace korvan::resources {

// The toolbar resource: the size of each button image in the toolbar bitmap of
// the same number, and the buttons' commands, 0 standing for a separator.
struct ToolbarTemplate {
    std::uint16_t imageWidth = 0;
    std::uint16_t imageHeight = 0;
    std::vector<std::uint16_t> commands;
};

Result<ToolbarTemplate> DecodeToolbar(std::span<const std::byte> data);

} // namespace korvan::resources
