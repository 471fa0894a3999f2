#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "resources/ResourceTypes.h"

namespace korvan::resources {

// Converts UTF-16LE bytes to UTF-8. An odd last byte is ignored and unpaired
// surrogates become U+FFFD, so any bytes give some text.
std::string Utf16ToUtf8(std::span<const std::byte> bytes);

// Reads the little-endian fields of compiled resource data. Every read is checked
// against the end of the data. The first read that does not fit marks the reader
// failed and records a message naming the field; from then on every read returns
// zero or empty, so a decoder reads on and tests Failed() wherever a loop or a
// decision depends on what it read. Offsets in messages count from the start of
// the resource, also in a Sub() reader.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> data, std::size_t origin = 0);

    std::uint8_t Byte(std::string_view what);
    std::uint16_t Word(std::string_view what);
    std::int16_t Short(std::string_view what);
    std::uint32_t Dword(std::string_view what);
    std::span<const std::byte> Bytes(std::uint64_t count, std::string_view what);

    // A NUL-terminated UTF-16LE string, as UTF-8 without the NUL.
    std::string String(std::string_view what);
    // 0x0000 for none, 0xFFFF and an ordinal, or a NUL-terminated string.
    NameOrOrdinal StringOrOrdinal(std::string_view what);
    // A reader over the next count bytes; this one moves past them. It starts
    // failed when this one is.
    ByteReader Sub(std::uint64_t count, std::string_view what);

    // Moves to the next multiple of four from the start of the resource, or to
    // the end when the data stops before it: padding after the last field may
    // be missing without harm.
    void AlignToDword();

    // Records a fault the decoder found in values that were read in full.
    void Fail(std::string message);

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    bool AtEnd() const { return m_position == m_data.size(); }
    std::size_t Remaining() const { return m_data.size() - m_position; }
    std::size_t Offset() const { return m_origin + m_position; }

private:
    bool Take(std::uint64_t count, std::string_view what);

    std::span<const std::byte> m_data;
    std::size_t m_origin = 0;
    std::size_t m_position = 0;
    std::string m_error;
};

} // namespace korvan::resources
