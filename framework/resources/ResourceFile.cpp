/*
 * Splits a compiled resource file into its entries and looks them up by type, number and language.
 * Parse calls ReadEntry until the data ends, checks that the first entry is the empty marker and
 * stores the ones after it. Find then searches the stored entries in file order.
 */
#include "resources/ResourceFile.h"

#include "resources/ByteReader.h"

namespace korvan::resources {

namespace {

// DataSize and HeaderSize, then the fields after the type and the name.
constexpr std::size_t kSizeFieldsLength = 8;
// Data version 4, memory flags 2, language 2, version 4 and characteristics 4 bytes.
constexpr std::size_t kTrailingFieldsLength = 16;

bool IsOrdinal(const NameOrOrdinal& value, std::uint16_t ordinal)
{
    // A name stored as text does not match, even if its text is the number's digits.
    const auto* number = std::get_if<std::uint16_t>(&value);
    return number != nullptr && *number == ordinal;
}

Result<ResourceEntry> ReadEntry(ByteReader& file)
{
    const std::size_t start = file.Offset();
    const std::uint32_t dataSize = file.Dword("the entry's data size");
    const std::uint32_t headerSize = file.Dword("the entry's header size");
    if (file.Failed())
        return Error{file.Error()};
    // The least size is 8 + 16 = 24. The check also keeps the subtraction below from wrapping
    // around.
    if (headerSize < kSizeFieldsLength + kTrailingFieldsLength) {
        return Error{"malformed: the entry at offset " + std::to_string(start) + " declares a header of " +
                     std::to_string(headerSize) + " bytes, too short for its fields"};
    }
    // A reader of its own keeps the type and name strings from running into the data, and leaves
    // the file at the data even when the header has bytes left over.
    ByteReader header = file.Sub(headerSize - kSizeFieldsLength, "the entry's header");
    ResourceEntry entry;
    entry.type = header.StringOrOrdinal("the entry's type");
    entry.name = header.StringOrOrdinal("the entry's name");
    header.AlignToDword();
    header.Dword("the entry's data version");
    header.Word("the entry's memory flags");
    entry.language = header.Word("the entry's language");
    header.Dword("the entry's version");
    header.Dword("the entry's characteristics");
    if (header.Failed())
        return Error{header.Error()};
    entry.data = file.Bytes(dataSize, "the entry's data");
    // The next entry starts on a four-byte boundary. Padding missing after the last entry is
    // accepted, and the reader then stands at the end.
    file.AlignToDword();
    if (file.Failed())
        return Error{file.Error()};
    return entry;
}

bool IsLeadingMarker(const ResourceEntry& entry)
{
    return entry.data.empty() && IsOrdinal(entry.type, 0) && IsOrdinal(entry.name, 0);
}

} // namespace

Result<ResourceFile> ResourceFile::Parse(std::span<const std::byte> bytes)
{
    if (bytes.empty())
        return Error{"not a compiled resource file: the data is empty"};
    ByteReader file(bytes);
    ResourceFile result;
    // Ends because each entry that is read successfully consumes at least its 24 header bytes.
    for (std::size_t index = 0; !file.AtEnd(); ++index) {
        auto entry = ReadEntry(file);
        if (!entry)
            return Error{"resource entry " + std::to_string(index) + ": " + entry.Error().message};
        if (index == 0 && !IsLeadingMarker(entry.Value()))
            return Error{"not a compiled resource file: it does not start with the empty marker entry"};
        if (index > 0)
            result.m_entries.push_back(std::move(entry).Value());
    }
    return result;
}

// An exact language match wins, then the first neutral entry, then the first in any language; null
// means no entry has this type and number. The pointer refers into m_entries, so it must not
// outlive this object.
const ResourceEntry* ResourceFile::Find(ResourceType type, std::uint16_t id, LanguageId language) const
{
    const ResourceEntry* neutral = nullptr;
    const ResourceEntry* any = nullptr;
    for (const ResourceEntry& entry : m_entries) {
        if (!IsOrdinal(entry.type, static_cast<std::uint16_t>(type)) || !IsOrdinal(entry.name, id))
            continue;
        // Returns at once, while the fallbacks wait for the end of the loop, since an exact match
        // may come after them.
        if (entry.language == language)
            return &entry;
        if (entry.language == kLanguageNeutral && neutral == nullptr)
            neutral = &entry;
        if (any == nullptr)
            any = &entry;
    }
    return neutral != nullptr ? neutral : any;
}

} // namespace korvan::resources
