#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "resources/ResourceError.h"

namespace korvan::resources {

// One image of an icon as the icon's directory describes it; its pixels are
// the icon image resource numbered imageId.
struct IconDirectoryEntry {
    int width = 0; // a stored 0 means 256
    int height = 0;
    int colorCount = 0;
    int planes = 0;
    int bitCount = 0;
    std::uint32_t bytesInResource = 0;
    std::uint16_t imageId = 0;
};

// An icon resource: the directory of its images.
struct IconGroup {
    std::vector<IconDirectoryEntry> entries;
};

Result<IconGroup> DecodeIconGroup(std::span<const std::byte> data);

} // namespace korvan::resources
