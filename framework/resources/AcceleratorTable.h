#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "resources/ResourceError.h"

namespace korvan::resources {

// Entry flags as the accelerator resource stores them.
namespace AcceleratorFlag {
inline constexpr std::uint16_t VirtualKey = 0x01;
inline constexpr std::uint16_t NoInvert = 0x02;
inline constexpr std::uint16_t Shift = 0x04;
inline constexpr std::uint16_t Control = 0x08;
inline constexpr std::uint16_t Alt = 0x10;
// Marks the last entry; the decoder keeps it out of the entries' flags.
inline constexpr std::uint16_t Last = 0x80;
} // namespace AcceleratorFlag

struct Accelerator {
    std::uint16_t flags = 0;
    std::uint16_t key = 0; // a virtual-key code with VirtualKey, else a character
    std::uint16_t command = 0;

    friend bool operator==(const Accelerator&, const Accelerator&) = default;
};

struct AcceleratorTable {
    std::vector<Accelerator> entries; // in stored order
};

Result<AcceleratorTable> DecodeAccelerators(std::span<const std::byte> data);

} // namespace korvan::resources
