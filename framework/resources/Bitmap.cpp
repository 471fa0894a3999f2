/*
 * Decodes palette bitmaps and icon images from resource bytes and answers questions about single
 * pixels. Both decoders share ReadHeaderAndPalette and then read the rows from the same
 * ByteReader, so the order of reads is the order of the data. The reader remembers its first
 * error, which lets a group of reads be checked once. Rows stay bottom-up as stored, and the pixel
 * methods turn y around.
 */
#include "resources/Bitmap.h"

#include <algorithm>

#include "resources/ByteReader.h"

namespace korvan::resources {

namespace {

// The bytes of the fixed fields read below, the size field included: 4 + 4 + 4 + 2 + 2 + 4 + 12 +
// 4 + 4.
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

std::size_t RowStride(int width, int bitCount)
{
    // Rounds the row's bits up to whole 32-bit units: 10 pixels of 4 bits are 40 bits, (40 + 31) /
    // 32 = 2 units, 8 bytes. The cast comes first so that the product is not computed as an int.
    return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
}

bool IsPaletteDepth(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8;
}

// The header and the palette; on return height is the header's, rows still unread.
Result<Dib> ReadHeaderAndPalette(ByteReader& reader)
{
    const std::uint32_t headerSize = reader.Dword("the bitmap header's size");
    Dib dib;
    dib.width = static_cast<std::int32_t>(reader.Dword("the bitmap's width"));
    dib.height = static_cast<std::int32_t>(reader.Dword("the bitmap's height"));
    const std::uint16_t planes = reader.Word("the bitmap's plane count");
    dib.bitCount = reader.Word("the bitmap's bit count");
    const std::uint32_t compression = reader.Dword("the bitmap's compression");
    reader.Bytes(12, "the bitmap's image size and resolution");
    const std::uint32_t colorsUsed = reader.Dword("the bitmap's colour count");
    reader.Dword("the bitmap's important colour count");
    // Must precede the checks on values, or the zeros of a truncated header would be reported as
    // an unsupported bitmap.
    if (reader.Failed())
        return Error{reader.Error()};
    if (headerSize < kInfoHeaderSize)
        return Error{"malformed: a bitmap header of " + std::to_string(headerSize) + " bytes, expected at least 40"};
    // The sizes were cast to signed, so a height stored as negative, which marks a top-down
    // bitmap, is turned away here.
    if (dib.width <= 0 || dib.height <= 0)
        return Error{"unsupported: a bitmap of " + std::to_string(dib.width) + " by " + std::to_string(dib.height) +
                     " pixels; only bottom-up bitmaps of positive size are read"};
    if (planes != 1)
        return Error{"malformed: a bitmap of " + std::to_string(planes) + " planes"};
    if (!IsPaletteDepth(dib.bitCount))
        return Error{"unsupported: " + std::to_string(dib.bitCount) +
                     " bits a pixel; only palette bitmaps of 1, 4 or 8 bits are read"};
    if (compression != kUncompressed)
        return Error{"unsupported: a compressed bitmap (compression " + std::to_string(compression) + ")"};
    // The depth is known to be 1, 4 or 8 by now, giving 2, 16 or 256 colours. The check on
    // colorsUsed keeps the palette's allocation within that.
    const std::uint32_t maxColors = 1u << dib.bitCount;
    if (colorsUsed > maxColors)
        return Error{"malformed: a palette of " + std::to_string(colorsUsed) + " colours for " +
                     std::to_string(dib.bitCount) + " bits a pixel"};
    // Skips what a longer header adds. The subtraction cannot wrap, as smaller headers were
    // refused above.
    reader.Bytes(headerSize - kInfoHeaderSize, "the rest of the bitmap header");
    // A count of zero stands for the full palette of the depth.
    dib.palette.resize(colorsUsed != 0 ? colorsUsed : maxColors);
    for (PaletteColor& color : dib.palette) {
        // Colours are stored as blue, green, red and a fourth byte that is dropped.
        color.blue = reader.Byte("a palette colour");
        color.green = reader.Byte("a palette colour");
        color.red = reader.Byte("a palette colour");
        reader.Byte("a palette colour");
    }
    if (reader.Failed())
        return Error{reader.Error()};
    return dib;
}

std::vector<std::uint8_t> ReadRows(ByteReader& reader, std::size_t stride, int height, std::string_view what)
{
    // The reader checks the length before anything is allocated, so a huge size in the header
    // yields an empty vector and a failed reader.
    const auto bytes = reader.Bytes(static_cast<std::uint64_t>(stride) * height, what);
    std::vector<std::uint8_t> rows(bytes.size());
    std::transform(bytes.begin(), bytes.end(), rows.begin(),
                   [](std::byte b) { return std::to_integer<std::uint8_t>(b); });
    return rows;
}

} // namespace

std::size_t Dib::Stride() const
{
    return RowStride(width, bitCount);
}

std::uint8_t Dib::PixelIndex(int x, int y) const
{
    ASSERT(x >= 0 && x < width && y >= 0 && y < height && "pixel outside the bitmap");
    const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
    const std::uint8_t byte = rows[static_cast<std::size_t>(height - 1 - y) * Stride() + bit / 8];
    // The leftmost pixel lies in a byte's highest bits. With 4 bits a pixel, x = 3 starts at bit
    // 12, that is byte 1, and the shift 8 - 4 - 4 = 0 picks the low half.
    const int shift = 8 - bitCount - static_cast<int>(bit % 8);
    return static_cast<std::uint8_t>((byte >> shift) & ((1 << bitCount) - 1));
}

std::size_t IconImage::MaskStride() const
{
    return RowStride(image.width, 1);
}

bool IconImage::IsTransparent(int x, int y) const
{
    ASSERT(x >= 0 && x < image.width && y >= 0 && y < image.height && "pixel outside the icon");
    // Relies on the height already being halved by DecodeIconImage. For x = 10 it tests byte 1
    // shifted right by 5.
    const std::uint8_t byte = mask[static_cast<std::size_t>(image.height - 1 - y) * MaskStride() + x / 8];
    return ((byte >> (7 - x % 8)) & 1) != 0;
}

bool IconImage::IsOpaque() const
{
    // Compares whole bytes, the padding at the end of each row included.
    return std::all_of(mask.begin(), mask.end(), [](std::uint8_t b) { return b == 0; });
}

Result<Dib> DecodeBitmap(std::span<const std::byte> data)
{
    ByteReader reader(data);
    auto header = ReadHeaderAndPalette(reader);
    if (!header)
        return header;
    Dib dib = std::move(header).Value();
    dib.rows = ReadRows(reader, dib.Stride(), dib.height, "the bitmap's pixels");
    if (reader.Failed())
        return Error{reader.Error()};
    return dib;
}

Result<IconImage> DecodeIconImage(std::span<const std::byte> data)
{
    ByteReader reader(data);
    auto header = ReadHeaderAndPalette(reader);
    if (!header)
        return Error{header.Error().message};
    IconImage icon{std::move(header).Value(), {}};
    if (icon.image.height % 2 != 0)
        return Error{"malformed: an icon image of odd height " + std::to_string(icon.image.height) +
                     "; it must be twice the image's height"};
    // Comes before both reads, which use the halved height: a stored height of 64 means 32 rows of
    // image, then 32 rows of mask.
    icon.image.height /= 2;
    icon.image.rows = ReadRows(reader, icon.image.Stride(), icon.image.height, "the icon's image");
    icon.mask = ReadRows(reader, icon.MaskStride(), icon.image.height, "the icon's mask");
    if (reader.Failed())
        return Error{reader.Error()};
    return icon;
}

} // namespace korvan::resources
