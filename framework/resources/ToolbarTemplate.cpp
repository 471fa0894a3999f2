/*
 * Decodes a toolbar resource: a four-word header of version, image size and entry count, then one
 * command word for each entry.
 */
#include "resources/ToolbarTemplate.h"

#include "resources/ByteReader.h"

namespace korvan::resources {

namespace {

constexpr std::uint16_t kFormatVersion = 1;

} // namespace

Result<ToolbarTemplate> DecodeToolbar(std::span<const std::byte> data)
{
    ByteReader reader(data);
    const std::uint16_t version = reader.Word("the toolbar's version");
    ToolbarTemplate toolbar;
    toolbar.imageWidth = reader.Word("the toolbar's image width");
    toolbar.imageHeight = reader.Word("the toolbar's image height");
    const std::uint16_t count = reader.Word("the toolbar's entry count");
    // Tested before the version, so that a truncated header is reported as such and not as an
    // unsupported version.
    if (reader.Failed())
        return Error{reader.Error()};
    if (version != kFormatVersion)
        return Error{"unsupported: toolbar format version " + std::to_string(version) + ", expected 1"};
    // Stopping at the first failed read keeps a large count over short data from filling the list
    // with useless entries.
    for (std::uint16_t i = 0; i < count && !reader.Failed(); ++i)
        toolbar.commands.push_back(reader.Word("a toolbar entry's command"));
    if (reader.Failed())
        return Error{reader.Error()};
    return toolbar;
}

} // namespace korvan::resources
