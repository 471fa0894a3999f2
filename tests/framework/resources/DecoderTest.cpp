/*
 * Checks what the resource decoders make of sound data and which exact message they give for
 * malformed data. Menus and dialogs from the shapes fixture are looked up by type, number and
 * language and then decoded, while the other tests assemble their bytes word by word. The small
 * builder functions take the values a case wants to get wrong and keep the rest plausible, so the
 * expected offsets can be worked out from their layout. The last test needs no resource and
 * compares the text conversion with Qt's.
 */
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "ResourceTestSupport.h"
#include "resources/ByteReader.h"
#include "resources/DialogTemplate.h"
#include "resources/IconGroup.h"
#include "resources/MenuTemplate.h"
#include "resources/ResourceFile.h"

using namespace korvan::resources;

namespace korvan::resources {
namespace {

using test::ByteWriter;
using test::DecodeError;
using test::LoadFixture;

// Parses the shapes fixture anew for each test, since GoogleTest creates a new fixture object
// every time.
class ShapesFixture : public ::testing::Test {
protected:
    std::span<const std::byte> Data(ResourceType type, std::uint16_t id) const
    {
        const ResourceEntry* entry = m_file.Value().Find(type, id, kLanguageUsEnglish);
        EXPECT_NE(entry, nullptr);
        // EXPECT_NE records the failure but does not stop, so a missing resource gives an empty
        // view instead of a dereferenced null pointer.
        return entry != nullptr ? entry->data : std::span<const std::byte>();
    }

    // Must stay declared before m_file: members are initialised in this order, and the parser
    // reads these bytes.
    std::vector<std::byte> m_bytes = LoadFixture("shapes");
    Result<ResourceFile> m_file = ResourceFile::Parse(m_bytes);
};

TEST_F(ShapesFixture, MenuKeepsNestingFlagsAndText)
{
    auto menu = DecodeMenu(Data(ResourceType::Menu, 1));
    ASSERT_TRUE(menu) << menu.Error().message;
    ASSERT_EQ(menu->items.size(), 2u);

    const MenuItemTemplate& popup = menu->items[0];
    EXPECT_TRUE(popup.IsPopup());
    EXPECT_EQ(popup.text, "Gr\u00f6\u00dfe");
    // A popup entry stores flags and text but no command word, so its command stays 0.
    EXPECT_EQ(popup.command, 0);
    ASSERT_EQ(popup.items.size(), 3u);
    EXPECT_EQ(popup.items[0].text, "&Plain");
    EXPECT_EQ(popup.items[0].command, 101);
    EXPECT_EQ(popup.items[2].text, "After");
    EXPECT_EQ(popup.items[2].command, 102);
    EXPECT_EQ(popup.items[2].flags, 0) << "the end mark stays out of the flags";

    const MenuItemTemplate& nested = popup.items[1];
    // An exact comparison: the popup bit is kept among the flags, and no other bit may appear
    // beside it.
    EXPECT_EQ(nested.flags, MenuFlag::Popup);
    ASSERT_EQ(nested.items.size(), 3u);
    EXPECT_EQ(nested.items[0].text, "\u03b1\u03b5");
    EXPECT_EQ(nested.items[0].command, 201);
    EXPECT_EQ(nested.items[0].flags, MenuFlag::Checked);
    // The separator counts as an item of its own, which is why this popup has three entries and
    // the grayed one is at index 2.
    EXPECT_TRUE(nested.items[1].IsSeparator());
    EXPECT_EQ(nested.items[2].flags, MenuFlag::Grayed);
    EXPECT_EQ(nested.items[2].command, 202);

    const MenuItemTemplate& top = menu->items[1];
    EXPECT_FALSE(top.IsPopup());
    EXPECT_FALSE(top.IsSeparator());
    EXPECT_EQ(top.text, "&Top");
    EXPECT_EQ(top.command, 103);
    EXPECT_EQ(top.flags, 0);
}

TEST_F(ShapesFixture, DialogWithoutFontAndWithNamedClasses)
{
    auto dialog = DecodeDialog(Data(ResourceType::Dialog, 2));
    ASSERT_TRUE(dialog) << dialog.Error().message;
    // A dialog without a font carries neither a point size nor a face name, so the name stays
    // empty and the controls follow directly.
    EXPECT_FALSE(dialog->HasFont());
    EXPECT_EQ(dialog->faceName, "");
    EXPECT_EQ(dialog->x, 1);
    // Positions are signed 16-bit values. Read as unsigned, -2 would come out as 65534.
    EXPECT_EQ(dialog->y, -2);
    EXPECT_EQ(dialog->cx, 30);
    EXPECT_EQ(dialog->cy, 40);
    EXPECT_EQ(dialog->windowClass, NameOrOrdinal("ShapeDialog"));
    // A dialog without a menu reads as an empty name and not as an ordinal.
    EXPECT_EQ(dialog->menu, NameOrOrdinal(""));
    ASSERT_EQ(dialog->items.size(), 2u);

    const DialogItemTemplate& custom = dialog->items[0];
    EXPECT_EQ(custom.windowClass, NameOrOrdinal("ShapeControl"));
    EXPECT_EQ(custom.title, NameOrOrdinal("custom"));
    EXPECT_EQ(custom.id, 9);
    EXPECT_EQ(custom.style, 0x50000000u);

    // The script names the system's button class; it reads as the class's ordinal.
    const DialogItemTemplate& button = dialog->items[1];
    EXPECT_EQ(button.windowClass, NameOrOrdinal(ControlClass::Button));
    EXPECT_EQ(button.x, -5);
    EXPECT_EQ(button.title, NameOrOrdinal(""));
}

TEST(DialogDecoder, ReadsCreationDataAndRealignsTheNextControl)
{
    // Layout: the dialog's fixed fields take 18 bytes, the empty menu and class bring that to 22,
    // and the title with its NUL to 26, padded to 28. The first control's creation data ends at
    // 58, the garbage byte sits at 58 and the second control starts at 60. A reader that forgot to
    // align, or took the size 6 as data without its own word, would start the second control in
    // the wrong place.
    ByteWriter w;
    w.Dword(0x80000000).Dword(0).Word(2).Word(0).Word(0).Word(50).Word(20);
    w.Word(0).Word(0).String(u"T");
    w.AlignToDword().Dword(0x50000000).Dword(0).Word(1).Word(2).Word(3).Word(4).Word(7);
    w.Word(0xFFFF).Word(ControlClass::Edit).Word(0);
    w.Word(6).Byte(1).Byte(2).Byte(3).Byte(4); // the size counts its own word
    w.Byte(0xEE).AlignToDword();               // garbage in the padding
    w.Dword(0x50010000).Dword(0x200).Word(5).Word(6).Word(7).Word(8).Word(8);
    w.Word(0xFFFF).Word(ControlClass::Button).String(u"B").Word(0);

    auto dialog = DecodeDialog(w.bytes);
    ASSERT_TRUE(dialog) << dialog.Error().message;
    EXPECT_EQ(dialog->title, "T");
    ASSERT_EQ(dialog->items.size(), 2u);
    // The stored size of 6 includes the size word, so 6 - 2 = 4 bytes of data remain.
    EXPECT_EQ(dialog->items[0].creationData,
              (std::vector<std::byte>{std::byte{1}, std::byte{2}, std::byte{3}, std::byte{4}}));
    EXPECT_EQ(dialog->items[0].windowClass, NameOrOrdinal(ControlClass::Edit));
    EXPECT_EQ(dialog->items[1].id, 8);
    EXPECT_EQ(dialog->items[1].exStyle, 0x200u);
    EXPECT_EQ(dialog->items[1].title, NameOrOrdinal("B"));
    EXPECT_TRUE(dialog->items[1].creationData.empty());
}

// Writes plain words with nothing added. Besides menus it also serves the accelerator, toolbar,
// dialog and string cases, whose data are words as well.
std::vector<std::byte> Menu(std::initializer_list<std::uint16_t> words)
{
    ByteWriter w;
    for (std::uint16_t word : words)
        w.Word(word);
    return w.bytes;
}

// Puts depth popups inside each other with one plain item in the innermost, which makes depth + 1
// levels. Each popup is the last entry of its level, so the End marks close the whole chain after
// the item x. A depth of 15 reaches the limit of 16 levels, and 16 goes over it.
std::vector<std::byte> NestedMenu(int depth)
{
    ByteWriter w;
    w.Word(0).Word(0);
    for (int i = 0; i < depth; ++i)
        w.Word(MenuFlag::Popup | MenuFlag::End).String(u"p");
    w.Word(MenuFlag::End).Word(1).String(u"x");
    return w.bytes;
}

// Writes one control whatever count says, so a larger count promises controls that are not there.
// The dialog part fills 24 bytes and the control 26, which ends the data at 50. With a creation
// size of 8, 6 more bytes are needed at 50; with a count of 3 and size 0, the second control's
// style is missed at the same offset.
std::vector<std::byte> SmallDialog(std::uint16_t count, std::uint16_t creationSize)
{
    ByteWriter w;
    w.Dword(0).Dword(0).Word(count).Word(0).Word(0).Word(10).Word(10).Word(0).Word(0).Word(0);
    w.AlignToDword().Dword(0).Dword(0).Word(0).Word(0).Word(1).Word(1).Word(1);
    w.Word(0xFFFF).Word(ControlClass::Static).Word(0).Word(creationSize);
    return w.bytes;
}

// A header of 40 bytes, a width of 4 pixels and 256 zero bytes for palette and pixels, 296 bytes
// in total. headerSize is only the value declared, so 400 asks for 360 bytes beyond the 40 where
// 256 exist. With height 200, 8 bits and one colour, the pixels start at 44 and need 4 * 200 = 800
// bytes, but 252 are left.
std::vector<std::byte> Bitmap(std::uint32_t headerSize, std::int32_t height, std::uint16_t planes,
                              std::uint16_t bitCount, std::uint32_t compression, std::uint32_t colors)
{
    ByteWriter w;
    w.Dword(headerSize).Dword(4).Dword(height).Word(planes).Word(bitCount).Dword(compression);
    w.Dword(0).Dword(0).Dword(0).Dword(colors).Dword(0);
    return w.Repeat(256, 0).bytes;
}

// Takes count and entries separately so that a directory can promise more images than it holds.
// The header has 6 bytes and an entry 14, so a second entry that is missing is looked for at 6 +
// 14 = 20. Image numbers run from 1.
std::vector<std::byte> IconGroupBytes(std::uint16_t type, std::uint16_t count, int entries, std::uint8_t side = 16)
{
    ByteWriter w;
    w.Word(0).Word(type).Word(count);
    for (int i = 0; i < entries; ++i)
        w.Byte(side).Byte(side).Byte(16).Byte(0).Word(1).Word(4).Dword(296).Word(i + 1);
    return w.bytes;
}

TEST(IconGroupDecoder, ReadsTheDirectory)
{
    auto group = DecodeIconGroup(IconGroupBytes(1, 2, 2, 0));
    ASSERT_TRUE(group) << group.Error().message;
    ASSERT_EQ(group->entries.size(), 2u);
    // The second entry is examined because its values come out right only if the first was stepped
    // over by its exact size. Its image number 2 tells the two apart.
    const IconDirectoryEntry& second = group->entries[1];
    EXPECT_EQ(second.width, 256) << "a stored 0 stands for 256";
    EXPECT_EQ(second.height, 256);
    EXPECT_EQ(second.colorCount, 16);
    EXPECT_EQ(second.planes, 1);
    EXPECT_EQ(second.bitCount, 4);
    EXPECT_EQ(second.bytesInResource, 296u);
    EXPECT_EQ(second.imageId, 2);
}

TEST(Decoders, RefuseMalformedDataNamingTheFault)
{
    // The expected error is the complete message, so a change of wording or offset in a decoder
    // has to be repeated here.
    struct Case {
        const char* name;
        ResourceType type;
        std::vector<std::byte> bytes;
        std::string error;
    };
    // Offsets count bytes, two to a word. The menu without an end mark has 6 words, so the next
    // flags are missed at 12; the toolbar's third command is missed at 8 + 2 * 2 = 12. The icon's
    // mask case stores height 64, which is an image of 32 rows with a mask of 32 rows. Its header
    // and two colours end at 48, the image takes 32 rows of 4 bytes, 128 in all, and the mask then
    // needs 128 at 176, where 296 - 176 = 120 are left.
    const Case cases[] = {
        {"menu, extended header", ResourceType::Menu, Menu({1, 4, 0, 0}),
         "unsupported: menu header version 1; only the standard menu form (version 0) is read"},
        {"menu, deep popups", ResourceType::Menu, NestedMenu(16), "malformed: popups nested deeper than 16 levels"},
        {"menu, text without NUL", ResourceType::Menu, Menu({0, 0, MenuFlag::End, 5, 'A'}),
         "truncated: a menu item's text at offset 8 has no terminating NUL before the end of the data"},
        {"menu, no end mark", ResourceType::Menu, Menu({0, 0, 0, 5, 'A', 0}),
         "truncated: a menu item's flags needs 2 bytes at offset 12, only 0 left"},
        {"menu, popup text cut", ResourceType::Menu, Menu({0, 0, MenuFlag::Popup}),
         "truncated: a menu item's text at offset 6 has no terminating NUL before the end of the data"},
        {"accelerators, no last entry", ResourceType::Accelerator, Menu({1, 'C', 100, 0}),
         "truncated: an accelerator's flags needs 2 bytes at offset 8, only 0 left "
         "(the table ends without its last entry)"},
        {"accelerators, empty",
         ResourceType::Accelerator,
         {},
         "truncated: an accelerator's flags needs 2 bytes at offset 0, only 0 left "
         "(the table ends without its last entry)"},
        {"toolbar, version 2", ResourceType::Toolbar, Menu({2, 16, 15, 0}),
         "unsupported: toolbar format version 2, expected 1"},
        {"toolbar, fewer commands than counted", ResourceType::Toolbar, Menu({1, 16, 15, 5, 100, 101}),
         "truncated: a toolbar entry's command needs 2 bytes at offset 12, only 0 left"},
        {"dialog, extended", ResourceType::Dialog, Menu({1, 0xFFFF, 0, 0}),
         "unsupported: an extended (DIALOGEX) template; only the DIALOG form is read"},
        {"dialog, creation size below its word", ResourceType::Dialog, SmallDialog(1, 1),
         "control 1 of 1: malformed: a control's creation data size of 1 is less than its own size word"},
        {"dialog, creation data cut", ResourceType::Dialog, SmallDialog(1, 8),
         "control 1 of 1: truncated: a control's creation data needs 6 bytes at offset 50, only 0 left"},
        {"dialog, fewer controls than counted", ResourceType::Dialog, SmallDialog(3, 0),
         "control 2 of 3: truncated: a control's style needs 4 bytes at offset 50, only 0 left"},
        {"dialog, font name cut", ResourceType::Dialog, Menu({0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 'M'}),
         "truncated: the dialog's font name at offset 26 has no terminating NUL before the end of the data"},
        {"bitmap, core header", ResourceType::Bitmap, Bitmap(12, 4, 1, 4, 0, 0),
         "malformed: a bitmap header of 12 bytes, expected at least 40"},
        {"bitmap, top-down", ResourceType::Bitmap, Bitmap(40, -4, 1, 4, 0, 0),
         "unsupported: a bitmap of 4 by -4 pixels; only bottom-up bitmaps of positive size are read"},
        {"bitmap, two planes", ResourceType::Bitmap, Bitmap(40, 4, 2, 4, 0, 0), "malformed: a bitmap of 2 planes"},
        {"bitmap, true colour", ResourceType::Bitmap, Bitmap(40, 4, 1, 24, 0, 0),
         "unsupported: 24 bits a pixel; only palette bitmaps of 1, 4 or 8 bits are read"},
        {"bitmap, compressed", ResourceType::Bitmap, Bitmap(40, 4, 1, 4, 2, 0),
         "unsupported: a compressed bitmap (compression 2)"},
        {"bitmap, palette too long", ResourceType::Bitmap, Bitmap(40, 4, 1, 4, 0, 17),
         "malformed: a palette of 17 colours for 4 bits a pixel"},
        {"bitmap, header longer than the data", ResourceType::Bitmap, Bitmap(400, 4, 1, 4, 0, 0),
         "truncated: the rest of the bitmap header needs 360 bytes at offset 40, only 256 left"},
        {"bitmap, pixels cut", ResourceType::Bitmap, Bitmap(40, 200, 1, 8, 0, 1),
         "truncated: the bitmap's pixels needs 800 bytes at offset 44, only 252 left"},
        {"icon image, odd height", ResourceType::Icon, Bitmap(40, 5, 1, 4, 0, 0),
         "malformed: an icon image of odd height 5; it must be twice the image's height"},
        {"icon image, mask cut", ResourceType::Icon, Bitmap(40, 64, 1, 1, 0, 2),
         "truncated: the icon's mask needs 128 bytes at offset 176, only 120 left"},
        {"icon group, cursor", ResourceType::GroupIcon, IconGroupBytes(2, 1, 1),
         "malformed: an icon header of type 2 (reserved word 0); an icon has type 1 and reserved word 0"},
        {"icon group, no images", ResourceType::GroupIcon, IconGroupBytes(1, 0, 0),
         "malformed: an icon without images"},
        {"icon group, fewer entries than counted", ResourceType::GroupIcon, IconGroupBytes(1, 2, 1),
         "truncated: an icon entry's width needs 1 bytes at offset 20, only 0 left"},
        {"string block, fewer than sixteen", ResourceType::String, Menu({0, 0, 1, 'A'}),
         "truncated: a string's length needs 2 bytes at offset 8, only 0 left"},
        {"string block, text cut", ResourceType::String, Menu({3, 'A'}),
         "truncated: a string's text needs 6 bytes at offset 2, only 2 left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A buffer of exactly the case's size, so that a sanitizer sees any read past it.
        const std::vector<std::byte> exact(c.bytes);
        // A case that decodes without an error fails as well, since DecodeError then gives no
        // message to equal the expected one.
        EXPECT_EQ(DecodeError(c.type, exact), c.error);
    }
}

TEST(Decoders, AcceptTheDeepestNestingAllowed)
{
    // Fifteen popups and the item inside them make 16 levels, the deepest the decoder accepts; the
    // case with 16 popups is refused above.
    auto menu = DecodeMenu(NestedMenu(15));
    ASSERT_TRUE(menu) << menu.Error().message;
    const MenuItemTemplate* item = &menu->items.front();
    // Fifteen steps down, one for each popup, lead from the outermost popup to the item x.
    for (int depth = 1; depth < 16; ++depth)
        item = &item->items.front();
    EXPECT_EQ(item->text, "x");
}

} // namespace
} // namespace korvan::resources

// The resources' texts are UTF-16; what the program reads of them must be what
// the window system reads: every code unit, pairs, and halves of pairs alone.
TEST(Decoders, ReadTextsAsTheWindowSystemDoes)
{
    std::vector<std::u16string> cases = {
        u"",
        u"plain",
        u"\u00E9t\u00E9 \u20AC \uFFFF",
        u"\U0001F6E9 pair",
        std::u16string(1, u'\xD800') + u"lone high",
        u"lone low " + std::u16string(1, u'\xDFFF'),
        std::u16string(1, u'\xDC00') + std::u16string(1, u'\xD800'),
        std::u16string(1, u'\xD83D'),
    };
    // Ascending order places 0xDBFF directly before 0xDC00, so these two form a valid pair while
    // the other surrogates stand alone. The counter is wider than 16 bits because a char16_t would
    // wrap from 0xFFFF to 0 and the loop would not end.
    std::u16string everyUnit;
    for (char32_t c = 1; c <= 0xFFFF; ++c)
        everyUnit += static_cast<char16_t>(c);
    cases.push_back(everyUnit);
    for (const std::u16string& text : cases) {
        std::vector<std::byte> bytes;
        // Splits each unit into bytes with the low one first, as the resources store their text:
        // U+20AC becomes AC 20.
        for (char16_t unit : text) {
            bytes.push_back(static_cast<std::byte>(unit & 0xFF));
            bytes.push_back(static_cast<std::byte>(unit >> 8));
        }
        // Qt's conversion is the reference, including what it puts in place of a lone surrogate.
        // The size is passed along, so the length does not depend on a terminating NUL.
        const std::string expected =
            QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toUtf8().toStdString();
        EXPECT_EQ(korvan::resources::Utf16ToUtf8(bytes), expected) << text.size() << " units";
    }
}
