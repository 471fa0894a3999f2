#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ResourceTypes.h"

namespace korvan::resources::test {

// The bytes of a compiled fixture script (tests/framework/resources/fixtures).
std::vector<std::byte> LoadFixture(std::string_view name);

// Decodes data as a resource of that type; the error message, or nothing when
// it decodes. A decoded bitmap or icon image must also hold exactly the pixels
// its size asks for, so that reading any pixel stays inside it; when it does
// not, the message starts with kInconsistent.
inline constexpr std::string_view kInconsistent = "INCONSISTENT: ";
std::optional<std::string> DecodeError(ResourceType type, std::span<const std::byte> data);

// Builds little-endian resource data by hand, for shapes no script produces.
class ByteWriter {
public:
    ByteWriter& Byte(std::uint8_t value);
    ByteWriter& Word(std::uint16_t value);
    ByteWriter& Dword(std::uint32_t value);
    // NUL-terminated UTF-16LE.
    ByteWriter& String(std::u16string_view text);
    ByteWriter& Repeat(std::size_t count, std::uint8_t value);
    ByteWriter& AlignToDword();

    std::vector<std::byte> bytes;
};

// A bitmap resource of 1, 4 or 8 bits a pixel. rows are given top row first,
// each already packed and padded; the writer stores them bottom-up. With a
// mask (rows top first too) the height field is doubled, as icon images have it.
struct DibSpec {
    int width = 0;
    int height = 0;
    int bitCount = 4;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<std::vector<std::uint8_t>> maskRows;
};
std::vector<std::byte> DibBytes(const DibSpec& spec);

} // namespace korvan::resources::test
