/*
 * Decodes the 8-byte entries of an accelerator resource in order until one carries the Last flag.
 */
#include "resources/AcceleratorTable.h"

#include "resources/ByteReader.h"

namespace korvan::resources {

Result<AcceleratorTable> DecodeAccelerators(std::span<const std::byte> data)
{
    ByteReader reader(data);
    AcceleratorTable table;
    while (true) {
        const std::uint16_t flags = reader.Word("an accelerator's flags");
        const std::uint16_t key = reader.Word("an accelerator's key");
        const std::uint16_t command = reader.Word("an accelerator's command");
        reader.Word("an accelerator's padding");
        // One check serves all four reads, as a failed reader returns zeros. Empty data fails here
        // too, so a decoded table has at least one entry.
        if (reader.Failed())
            return Error{reader.Error() + " (the table ends without its last entry)"};
        table.entries.push_back({static_cast<std::uint16_t>(flags & ~AcceleratorFlag::Last), key, command});
        if ((flags & AcceleratorFlag::Last) != 0)
            return table;
    }
}

} // namespace korvan::resources
