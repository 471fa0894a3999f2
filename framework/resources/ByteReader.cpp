/*
 * Reads little-endian numbers and UTF-16 strings from a span of bytes it does not own. Reads are
 * checked against the data's end, and the first failure is kept: later reads return zero or an
 * empty value and do not advance, so callers may read several fields and check Failed once.
 * Messages give positions through Offset, which Sub passes on as the nested reader's origin.
 */
#include "resources/ByteReader.h"

#include <algorithm>

namespace korvan::resources {

std::string Utf16ToUtf8(std::span<const std::byte> bytes)
{
    const auto unit = [&](std::size_t i) -> char32_t {
        return std::to_integer<unsigned>(bytes[2 * i]) | std::to_integer<unsigned>(bytes[2 * i + 1]) << 8;
    };
    // An odd last byte is ignored.
    const std::size_t count = bytes.size() / 2;
    std::string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        char32_t c = unit(i);
        // Joins a surrogate pair, and ++i consumes its second half: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. The test against count comes first, so the unit after
        // the last is not read.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = '?'; // half of a pair, as the window system's own conversion writes it
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            // The lead byte carries the top bits and each further byte six more: U+00E9 becomes C3
            // A9.
            text += static_cast<char>(0xC0 | c >> 6);
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | c >> 12);
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | c >> 18);
            text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

ByteReader::ByteReader(std::span<const std::byte> data, std::size_t origin) : m_data(data), m_origin(origin) {}

// Only checks; the caller advances m_position. The count is 64 bits wide so that large sizes are
// compared before being narrowed.
bool ByteReader::Take(std::uint64_t count, std::string_view what)
{
    if (Failed())
        return false;
    if (count <= Remaining())
        return true;
    Fail("truncated: " + std::string(what) + " needs " + std::to_string(count) + " bytes at offset " +
         std::to_string(Offset()) + ", only " + std::to_string(Remaining()) + " left");
    return false;
}

std::uint8_t ByteReader::Byte(std::string_view what)
{
    if (!Take(1, what))
        return 0;
    return std::to_integer<std::uint8_t>(m_data[m_position++]);
}

std::uint16_t ByteReader::Word(std::string_view what)
{
    if (!Take(2, what))
        return 0;
    const unsigned low = std::to_integer<unsigned>(m_data[m_position]);
    const unsigned high = std::to_integer<unsigned>(m_data[m_position + 1]);
    m_position += 2;
    return static_cast<std::uint16_t>(low | high << 8);
}

std::int16_t ByteReader::Short(std::string_view what)
{
    return static_cast<std::int16_t>(Word(what));
}

std::uint32_t ByteReader::Dword(std::string_view what)
{
    if (!Take(4, what))
        return 0;
    std::uint32_t value = 0;
    // Starts from the highest byte, so 78 56 34 12 gives 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::to_integer<std::uint32_t>(m_data[m_position + i]);
    m_position += 4;
    return value;
}

std::span<const std::byte> ByteReader::Bytes(std::uint64_t count, std::string_view what)
{
    if (!Take(count, what))
        return {};
    const auto bytes = m_data.subspan(m_position, static_cast<std::size_t>(count));
    m_position += bytes.size();
    return bytes;
}

std::string ByteReader::String(std::string_view what)
{
    if (Failed())
        return {};
    // Moves by whole units, so a zero high byte followed by a zero low byte of the next unit is
    // not taken for the end. The terminator is consumed but not returned.
    for (std::size_t end = m_position; end + 1 < m_data.size(); end += 2) {
        if (m_data[end] == std::byte{0} && m_data[end + 1] == std::byte{0}) {
            const auto text = m_data.subspan(m_position, end - m_position);
            m_position = end + 2;
            return Utf16ToUtf8(text);
        }
    }
    Fail("truncated: " + std::string(what) + " at offset " + std::to_string(Offset()) +
         " has no terminating NUL before the end of the data");
    return {};
}

NameOrOrdinal ByteReader::StringOrOrdinal(std::string_view what)
{
    if (Failed())
        return {};
    const std::size_t start = m_position;
    const std::uint16_t first = Word(what);
    // A first word of zero is an empty string, its terminator already consumed; 0xFFFF announces
    // an ordinal in the next word. Otherwise the word is the string's first character, so the
    // reader steps back.
    if (first == 0x0000)
        return std::string();
    if (first == 0xFFFF)
        return Word(what);
    m_position = start;
    return String(what);
}

ByteReader ByteReader::Sub(std::uint64_t count, std::string_view what)
{
    // Taken before Bytes moves the position on.
    const std::size_t origin = Offset();
    ByteReader sub(Bytes(count, what), origin);
    // A reader that has failed gives a failed nested one, but an error in the nested reader does
    // not come back to this one.
    sub.m_error = m_error;
    return sub;
}

void ByteReader::AlignToDword()
{
    // Padding is counted from Offset: 6 needs 2 bytes, 8 needs none. It stops at the data's end
    // without an error, so the last item may lack its padding.
    const std::size_t padding = (4 - Offset() % 4) % 4;
    m_position = std::min(m_position + padding, m_data.size());
}

void ByteReader::Fail(std::string message)
{
    if (!Failed())
        m_error = std::move(message);
}

} // namespace korvan::resources
