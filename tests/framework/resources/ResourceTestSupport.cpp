/*
 * Supplies the resource tests with input bytes and with a verdict on what a decoder made of them.
 * Input is either a file read whole or data built by hand with ByteWriter, whose wider writes all
 * come down to Byte or Repeat appending to one vector; DibBytes uses it to lay out a bitmap.
 * DecodeError picks the decoder for a type and hands its Result to ErrorOf, which returns the
 * failure message or, for images, checks the buffer sizes.
 */
#include "ResourceTestSupport.h"

#include <fstream>
#include <iterator>

#include "resources/AcceleratorTable.h"
#include "resources/Bitmap.h"
#include "resources/DialogTemplate.h"
#include "resources/IconGroup.h"
#include "resources/MenuTemplate.h"
#include "resources/StringBlock.h"
#include "resources/ToolbarTemplate.h"
#include "resources/VersionInfo.h"

namespace korvan::resources::test {

namespace {

std::optional<std::string> InconsistentDib(const Dib& dib)
{
    if (dib.rows.size() != dib.Stride() * static_cast<std::size_t>(dib.height))
        return std::string(kInconsistent) + "bitmap rows do not match its size";
    // An upper bound only: at 4 bits a pixel up to 16 entries pass, and a shorter palette is
    // accepted.
    if (dib.palette.size() > (1u << dib.bitCount))
        return std::string(kInconsistent) + "palette longer than the bit count allows";
    return std::nullopt;
}

template <class T> std::optional<std::string> ErrorOf(const Result<T>& result)
{
    if (!result)
        return result.Error().message;
    // The constexpr test drops the branch for other types, so T needs no image members unless it
    // is one.
    if constexpr (std::is_same_v<T, Dib>)
        return InconsistentDib(result.Value());
    if constexpr (std::is_same_v<T, IconImage>) {
        const IconImage& icon = result.Value();
        // The mask has a stride of its own but shares the image's height.
        if (icon.mask.size() != icon.MaskStride() * static_cast<std::size_t>(icon.image.height))
            return std::string(kInconsistent) + "icon mask does not match its size";
        return InconsistentDib(icon.image);
    }
    return std::nullopt;
}

} // namespace

std::vector<std::byte> LoadFixture(std::string_view name)
{
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream file(std::string(KORVAN_RESOURCE_FIXTURES) + "/" + std::string(name) + ".res", std::ios::binary);
    std::vector<std::byte> bytes;
    for (std::istreambuf_iterator<char> it(file), end; it != end; ++it)
        bytes.push_back(static_cast<std::byte>(*it));
    return bytes;
}

std::optional<std::string> DecodeError(ResourceType type, std::span<const std::byte> data)
{
    switch (type) {
    case ResourceType::Bitmap:
        return ErrorOf(DecodeBitmap(data));
    case ResourceType::Icon:
        return ErrorOf(DecodeIconImage(data));
    case ResourceType::Menu:
        return ErrorOf(DecodeMenu(data));
    case ResourceType::Dialog:
        return ErrorOf(DecodeDialog(data));
    case ResourceType::String:
        return ErrorOf(DecodeStringBlock(data));
    case ResourceType::Accelerator:
        return ErrorOf(DecodeAccelerators(data));
    case ResourceType::GroupIcon:
        return ErrorOf(DecodeIconGroup(data));
    case ResourceType::Version:
        return ErrorOf(DecodeVersionInfo(data));
    case ResourceType::Toolbar:
        return ErrorOf(DecodeToolbar(data));
    }
    // Reached for a type without a case above; returning a message keeps it from counting as
    // decoded.
    return "unknown resource type";
}

ByteWriter& ByteWriter::Byte(std::uint8_t value)
{
    bytes.push_back(static_cast<std::byte>(value));
    return *this;
}

ByteWriter& ByteWriter::Word(std::uint16_t value)
{
    // Low byte first: 0x1234 is stored as 34 12.
    return Byte(value & 0xFF).Byte(value >> 8);
}

ByteWriter& ByteWriter::Dword(std::uint32_t value)
{
    return Word(value & 0xFFFF).Word(value >> 16);
}

ByteWriter& ByteWriter::String(std::u16string_view text)
{
    for (char16_t unit : text)
        Word(unit);
    return Word(0);
}

ByteWriter& ByteWriter::Repeat(std::size_t count, std::uint8_t value)
{
    bytes.insert(bytes.end(), count, static_cast<std::byte>(value));
    return *this;
}

ByteWriter& ByteWriter::AlignToDword()
{
    // Counted from the start of bytes: 5 bytes get 3 more, while 8 get none because of the outer
    // remainder.
    return Repeat((4 - bytes.size() % 4) % 4, 0);
}

std::vector<std::byte> DibBytes(const DibSpec& spec)
{
    ByteWriter writer;
    const int heightField = spec.maskRows.empty() ? spec.height : 2 * spec.height;
    // The fields up to the palette add up to the 40 bytes stated first.
    writer.Dword(40).Dword(spec.width).Dword(heightField).Word(1).Word(spec.bitCount);
    writer.Dword(0).Dword(0).Dword(0).Dword(0).Dword(spec.palette.size()).Dword(0);
    // Stored blue first: 0x00FF8000 becomes 00 80 FF 00.
    for (std::uint32_t color : spec.palette)
        writer.Byte(color & 0xFF).Byte((color >> 8) & 0xFF).Byte((color >> 16) & 0xFF).Byte(0);
    // The image comes before the mask, each reversed on its own. Row sizes are not checked against
    // width and height, so a spec can describe a malformed bitmap.
    for (const auto* rows : {&spec.rows, &spec.maskRows}) {
        for (auto row = rows->rbegin(); row != rows->rend(); ++row) {
            for (std::uint8_t byte : *row)
                writer.Byte(byte);
        }
    }
    return writer.bytes;
}

} // namespace korvan::resources::test
