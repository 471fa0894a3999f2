#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "resources/ResourceError.h"

namespace korvan::resources {

// One block of the string table. Block n holds the sixteen strings with ids
// 16 (n - 1) to 16 n - 1; a string the script leaves out is stored empty.
struct StringBlock {
    std::array<std::string, 16> strings;
};

constexpr std::uint16_t StringBlockId(std::uint16_t stringId)
{
    return static_cast<std::uint16_t>((stringId >> 4) + 1);
}

constexpr std::size_t StringBlockIndex(std::uint16_t stringId)
{
    return stringId & 15;
}

Result<StringBlock> DecodeStringBlock(std::span<const std::byte> data);

} // namespace korvan::resources
