/*
 * Decodes an icon's directory: a six-byte header, then one 14-byte entry for each image. The
 * header is checked before the entries are read, and a failure in either part returns an Error
 * instead of a partial group.
 */
#include "resources/IconGroup.h"

#include "resources/ByteReader.h"

namespace korvan::resources {

namespace {

constexpr std::uint16_t kIconType = 1;

int ImageSide(std::uint8_t stored)
{
    // One byte cannot hold 256, so 0 stands for it; 48 stays 48.
    return stored == 0 ? 256 : stored;
}

IconDirectoryEntry ReadEntry(ByteReader& reader)
{
    IconDirectoryEntry entry;
    entry.width = ImageSide(reader.Byte("an icon entry's width"));
    entry.height = ImageSide(reader.Byte("an icon entry's height"));
    entry.colorCount = reader.Byte("an icon entry's colour count");
    // Read only to move past it; otherwise the plane count would start one byte early.
    reader.Byte("an icon entry's reserved byte");
    entry.planes = reader.Word("an icon entry's plane count");
    entry.bitCount = reader.Word("an icon entry's bit count");
    entry.bytesInResource = reader.Dword("an icon entry's image size");
    entry.imageId = reader.Word("an icon entry's image number");
    return entry;
}

} // namespace

Result<IconGroup> DecodeIconGroup(std::span<const std::byte> data)
{
    ByteReader reader(data);
    const std::uint16_t reserved = reader.Word("the icon header's reserved word");
    const std::uint16_t type = reader.Word("the icon header's type");
    const std::uint16_t count = reader.Word("the icon header's image count");
    // Comes before the value checks, since failed reads give zeros and a cut-off header would be
    // reported as one of the wrong type.
    if (reader.Failed())
        return Error{reader.Error()};
    if (reserved != 0 || type != kIconType)
        return Error{"malformed: an icon header of type " + std::to_string(type) + " (reserved word " +
                     std::to_string(reserved) + "); an icon has type 1 and reserved word 0"};
    if (count == 0)
        return Error{"malformed: an icon without images"};
    IconGroup group;
    // Stops at the first failed entry; that entry is still appended, but the check below discards
    // the group.
    for (std::uint16_t i = 0; i < count && !reader.Failed(); ++i)
        group.entries.push_back(ReadEntry(reader));
    if (reader.Failed())
        return Error{reader.Error()};
    return group;
}

} // namespace korvan::resources
