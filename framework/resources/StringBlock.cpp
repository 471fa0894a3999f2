/*
 * Decodes a string table block into its sixteen UTF-8 strings, or fails as a whole when the data
 * runs short.
 */
#include "resources/StringBlock.h"

#include "resources/ByteReader.h"

namespace korvan::resources {

Result<StringBlock> DecodeStringBlock(std::span<const std::byte> data)
{
    ByteReader reader(data);
    StringBlock block;
    for (std::string& text : block.strings) {
        // The length counts UTF-16 units without a terminator, so a length of 5 takes 10 bytes.
        const std::size_t length = reader.Word("a string's length");
        text = Utf16ToUtf8(reader.Bytes(2 * length, "a string's text"));
    }
    if (reader.Failed())
        return Error{reader.Error()};
    return block;
}

} // namespace korvan::resources
