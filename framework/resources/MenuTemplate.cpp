/*
 * Decodes a compiled menu into a tree of items. DecodeMenu checks the header and starts ReadLevel
 * at depth 1; ReadLevel calls itself for each popup, with one ByteReader shared by all levels.
 */
#include "resources/MenuTemplate.h"

#include "resources/ByteReader.h"

namespace korvan::resources {

namespace {

// Deeper nesting than this is no menu anyone can use; refusing it keeps
// crafted data from exhausting the stack.
constexpr int kMaxDepth = 16;

void ReadLevel(ByteReader& reader, std::vector<MenuItemTemplate>& items, int depth)
{
    if (depth > kMaxDepth) {
        reader.Fail("malformed: popups nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return;
    }
    while (!reader.Failed()) {
        MenuItemTemplate item;
        const std::uint16_t flags = reader.Word("a menu item's flags");
        item.flags = flags & ~MenuFlag::End;
        // A popup stores no command word, so reading one here would consume the start of its text.
        if (!item.IsPopup())
            item.command = reader.Word("a menu item's command");
        item.text = reader.String("a menu item's text");
        // The popup's items follow its text directly, so they are read before this level's End
        // flag is acted on. Flags of 0x90 mean a popup that is also the last item: its children
        // are read, then this level ends.
        if (item.IsPopup())
            ReadLevel(reader, item.items, depth + 1);
        items.push_back(std::move(item));
        if ((flags & MenuFlag::End) != 0)
            return;
    }
}

} // namespace

Result<MenuTemplate> DecodeMenu(std::span<const std::byte> data)
{
    ByteReader reader(data);
    const std::uint16_t version = reader.Word("the menu header's version");
    const std::uint16_t headerSize = reader.Word("the menu header's size");
    if (!reader.Failed() && version != 0)
        return Error{"unsupported: menu header version " + std::to_string(version) +
                     "; only the standard menu form (version 0) is read"};
    // Skips as many extra header bytes as the header declares; 0 skips none.
    reader.Bytes(headerSize, "the menu header");
    MenuTemplate menu;
    ReadLevel(reader, menu.items, 1);
    if (reader.Failed())
        return Error{reader.Error()};
    return menu;
}

} // namespace korvan::resources
