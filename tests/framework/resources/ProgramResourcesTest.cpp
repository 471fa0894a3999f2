// The resources embedded in the program and the framework, read through the
// application's library as the frames, dialogs and status line will read them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <tuple>

#include "ResourceTestSupport.h"
#include "resources/IconGroup.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourceModules.h"

using namespace korvan::resources;

namespace korvan::resources {

// GoogleTest finds this overload by argument-dependent lookup, so it stands in the same namespace
// as the accelerator type and outside the unnamed one. Without it, a failed comparison of tables
// would show the entries as raw bytes.
void PrintTo(const Accelerator& a, std::ostream* os)
{
    *os << "{flags " << a.flags << ", key " << a.key << ", command " << a.command << "}";
}

namespace {

// 1032 is 0x0408 in hexadecimal, that is primary language 8 with sublanguage 1 in the upper bits.
constexpr LanguageId kGreek = 1032;

// Tests that must know which module supplied a resource do not use this. They build a library over
// a single module instead.
const ResourceLibrary& App()
{
    return ApplicationResources();
}

// The fatal ASSERT macros only compile in functions that return void, so a failed parse is
// recorded with EXPECT_TRUE and its message goes to the test output. The entries of the returned
// file point into the given bytes, so these must outlive it.
ResourceFile ParseOrDie(std::span<const std::byte> bytes)
{
    auto file = ResourceFile::Parse(bytes);
    EXPECT_TRUE(file) << file.Error().message;
    return std::move(file).Value();
}

// Walks the raw entries of both modules instead of looking them up, so an entry that no lookup
// would return is decoded as well.
TEST(ProgramResources, EveryEmbeddedEntryDecodes)
{
    for (auto bytes : {ProgramModuleBytes(), FrameworkModuleBytes()}) {
        const ResourceFile module = ParseOrDie(bytes);
        // An empty module would let the loop below pass without checking anything.
        ASSERT_FALSE(module.Entries().empty());
        for (const ResourceEntry& entry : module.Entries()) {
            // Type and name each hold either a number or a string, and get_if gives null for the
            // string case. Both pointers are asserted before the trace text dereferences them.
            const auto* type = std::get_if<std::uint16_t>(&entry.type);
            const auto* id = std::get_if<std::uint16_t>(&entry.name);
            ASSERT_TRUE(type != nullptr && id != nullptr) << "entries are numbered";
            SCOPED_TRACE("type " + std::to_string(*type) + ", id " + std::to_string(*id));
            // DecodeError gives no value when the data decodes, so a failure prints the decoder's
            // message under the type and id traced above.
            EXPECT_EQ(test::DecodeError(static_cast<ResourceType>(*type), entry.data), std::nullopt);
        }
    }
}

// Strings are stored in blocks of sixteen: id / 16 + 1 is the block and id % 16 the slot. String
// 57345 is thus slot 1 of block 3585, while 128 and 129 share block 9. The ids are spread so that
// many blocks are read, among them neighbours in one block.
TEST(ProgramResources, StringsFromManyBlocks)
{
    // LoadString returns the stored text whole, newlines included. In the command strings the
    // newline parts the status line prompt from the short tooltip, and string 129 packs seven
    // fields this way, some of them empty, so splitting is left to the caller.
    const std::map<unsigned int, std::string> expected = {
        {128, "KORVAN"},
        {129, "\nKORVAN\nKORVAN\n\n\nKORVAN.Document\nKORVAN Document"},
        {32771, "Draws the geometry of the airfoil"},
        {57344, "KORVAN"},
        {57345, "For Help, press F1"},
        {57346, "Select an object on which to get Help"},
        {57600, "Create a new document\nNew"},
        {57604, "Save the active document with a new name\nSave As"},
        {57616, "Open this document"},
        {57631, "Open this document"},
        {57634, "Copy the selection and put it on the Clipboard\nCopy"},
        {57643, "Undo the last action\nUndo"},
        {57651, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {57669, "Display help for clicked on buttons, menus and windows\nHelp"},
        {57681, "Switch back to the previous window pane\nPrevious Pane"},
        {59137, "CAP"},
        {59139, "SCRL"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
        {61184, "Change the window size"},
        {61190, "Close the active window and prompts to save the documents"},
        {61202, "Restore the window to normal size"},
        {61215, "Activate this window"},
    };
    for (const auto& [id, text] : expected)
        EXPECT_EQ(App().LoadString(id), text) << "string " << id;
}

// An unused slot must read as no value, not as an empty text. String 130 lies in block 9 beside
// the existing 128 and 129, so its block is found but its slot is empty. 57632 and 61216 each
// follow directly on the last string of a block, and 57607 is a toolbar command without a text.
TEST(ProgramResources, MissingStringsHaveNoValue)
{
    for (unsigned int id : {0u, 1u, 100u, 130u, 57607u, 57632u, 61216u, 65535u})
        EXPECT_EQ(App().LoadString(id), std::nullopt) << "string " << id;
}

TEST(ProgramResources, FrameworkStringsComeAfterTheProgramsOwn)
{
    // Each library here holds one module, which shows where a string really comes from; the
    // application's library alone could not tell.
    const ResourceLibrary programOnly({ParseOrDie(ProgramModuleBytes())});
    const ResourceLibrary frameworkOnly({ParseOrDie(FrameworkModuleBytes())});
    const std::map<unsigned int, std::string> frameworkStrings = {
        {61699, "Save changes to %1?"},
        {61744, "Please enter an integer."},
        {61745, "Please enter a number."},
        {61746, "Please enter an integer between %1 and %2."},
        {61747, "Please enter a number between %1 and %2."},
    };
    // Found through the application but not in the program alone, so the text must come from the
    // framework's module. The %1 and %2 placeholders come back unfilled.
    for (const auto& [id, text] : frameworkStrings) {
        EXPECT_EQ(App().LoadString(id), text) << "string " << id;
        EXPECT_EQ(programOnly.LoadString(id), std::nullopt) << "string " << id;
    }
    // The same check the other way round: the status line's idle text belongs to the program and
    // is absent from the framework.
    EXPECT_EQ(frameworkOnly.LoadString(57345), std::nullopt);
    EXPECT_EQ(App().LoadString(57345), "For Help, press F1");
}

// The menu as indented lines: a popup's text, "-" for a separator, else
// "text = command", with "(grayed)" for the stored grey state.
void Outline(const std::vector<MenuItemTemplate>& items, int depth, std::string& out)
{
    // Items are written depth first, each popup's children right after it and indented by two more
    // spaces, so the text shows order and nesting together.
    for (const MenuItemTemplate& item : items) {
        out += std::string(2 * depth, ' ');
        std::string text = item.text;
        // Tabs are spelled out as a backslash and a t to keep the shortcut visible in the outline.
        // The replacement holds no tab itself, so every pass removes one and the loop ends.
        for (std::size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t'))
            text.replace(tab, 1, "\\t");
        // Separators are tested first and show neither text nor command, so those two values are
        // not checked for them.
        if (item.IsSeparator())
            out += "-";
        else if (item.IsPopup())
            out += text;
        else
            out += text + " = " + std::to_string(item.command);
        // Popup is already visible from the missing command and Grayed has its own mark. Any other
        // stored flag is printed as a number, so an unexpected one breaks the comparison instead
        // of passing unnoticed.
        const std::uint16_t otherFlags = item.flags & ~(MenuFlag::Popup | MenuFlag::Grayed);
        if ((item.flags & MenuFlag::Grayed) != 0)
            out += " (grayed)";
        if (otherFlags != 0)
            out += " (flags " + std::to_string(otherFlags) + ")";
        out += "\n";
        // An item without children has an empty list, which ends the recursion.
        Outline(item.items, depth + 1, out);
    }
}

// A menu that fails to load yields its error message in place of the outline, so the caller's
// comparison fails and prints the reason.
std::string MenuOutline(std::uint16_t id)
{
    auto menu = App().LoadMenu(id);
    if (!menu)
        return menu.Error().message;
    std::string out;
    Outline(menu->items, 0, out);
    return out;
}

TEST(ProgramResources, MainFrameMenu)
{
    // One comparison covers texts, order, nesting, commands and the grey state. The greyed recent
    // file entry uses 57616, the first of the commands 57616 to 57631 whose strings read "Open
    // this document".
    EXPECT_EQ(MenuOutline(128), "&File\n"
                                "  &New\\tCtrl+N = 57600\n"
                                "  &Open...\\tCtrl+O = 57601\n"
                                "  -\n"
                                "  Recent File = 57616 (grayed)\n"
                                "  -\n"
                                "  E&xit = 57665\n"
                                "&View\n"
                                "  &Toolbar = 59392\n"
                                "  &Status Bar = 59393\n"
                                "&Help\n"
                                "  &Help Topics = 57667\n"
                                "  -\n"
                                "  &About KORVAN... = 57664\n");
}

TEST(ProgramResources, DocumentMenu)
{
    // Command 32771 of the Profile menu also has a status line string and the accelerator Ctrl+D,
    // though the menu text does not show that shortcut. The three tests have to change together if
    // the number does.
    EXPECT_EQ(MenuOutline(129), "&File\n"
                                "  &New\\tCtrl+N = 57600\n"
                                "  &Open...\\tCtrl+O = 57601\n"
                                "  &Close = 57602\n"
                                "  &Save\\tCtrl+S = 57603\n"
                                "  Save &As... = 57604\n"
                                "  -\n"
                                "  Recent File = 57616 (grayed)\n"
                                "  -\n"
                                "  E&xit = 57665\n"
                                "&Edit\n"
                                "  &Undo\\tCtrl+Z = 57643\n"
                                "  -\n"
                                "  Cu&t\\tCtrl+X = 57635\n"
                                "  &Copy\\tCtrl+C = 57634\n"
                                "  &Paste\\tCtrl+V = 57637\n"
                                "&View\n"
                                "  &Toolbar = 59392\n"
                                "  &Status Bar = 59393\n"
                                "&Profile\n"
                                "  &Draw Airfoil = 32771\n"
                                "&Window\n"
                                "  &New Window = 57648\n"
                                "  &Cascade = 57650\n"
                                "  &Tile = 57651\n"
                                "  &Arrange Icons = 57649\n"
                                "&Help\n"
                                "  &Help Topics = 57667\n"
                                "  -\n"
                                "  &About KORVAN... = 57664\n");
}

TEST(ProgramResources, AcceleratorTable)
{
    // Every expected entry carries these two flags; the constants below add one modifier each.
    constexpr std::uint16_t kKey = AcceleratorFlag::VirtualKey | AcceleratorFlag::NoInvert;
    constexpr std::uint16_t kCtrl = kKey | AcceleratorFlag::Control;
    constexpr std::uint16_t kShift = kKey | AcceleratorFlag::Shift;
    constexpr std::uint16_t kAlt = kKey | AcceleratorFlag::Alt;
    // With the virtual key flag a letter is given by its capital character and other keys by their
    // code. The vectors are compared entry by entry, so the stored order counts too. Several
    // commands have two keys: 57634 appears under Ctrl with 'C' and under Ctrl with 0x2D.
    const std::vector<Accelerator> expected = {
        {kCtrl, 'C', 57634},  {kCtrl, 'D', 32771},   {kCtrl, 'N', 57600}, {kCtrl, 'O', 57601},
        {kCtrl, 'S', 57603},  {kCtrl, 'V', 57637},   {kAlt, 0x08, 57643}, {kShift, 0x2E, 57635},
        {kKey, 0x70, 57670},  {kShift, 0x70, 57669}, {kKey, 0x75, 57680}, {kShift, 0x75, 57681},
        {kCtrl, 0x2D, 57634}, {kShift, 0x2D, 57637}, {kCtrl, 'X', 57635}, {kCtrl, 'Z', 57643},
    };
    auto table = App().LoadAccelerators(128);
    ASSERT_TRUE(table) << table.Error().message;
    EXPECT_EQ(table->entries, expected);
    // Menus exist as 128 and 129, but accelerators only as 128, so a window with menu 129 must not
    // ask for a table of the same number.
    EXPECT_FALSE(App().LoadAccelerators(129)) << "one table serves every window";
}

TEST(ProgramResources, ToolbarMatchesItsBitmap)
{
    auto toolbar = App().LoadToolbar(128);
    ASSERT_TRUE(toolbar) << toolbar.Error().message;
    EXPECT_EQ(toolbar->imageWidth, 16);
    EXPECT_EQ(toolbar->imageHeight, 15);
    // A zero stands for a separator between button groups, not for a command.
    EXPECT_EQ(toolbar->commands,
              (std::vector<std::uint16_t>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 0, 57664, 57669}));

    auto bitmap = App().LoadBitmap(128);
    ASSERT_TRUE(bitmap) << bitmap.Error().message;
    // Separators own no image in the bitmap strip. Of the twelve entries three are zero, which
    // leaves nine images of 16 pixels, or a width of 144. A button added without its picture would
    // break this equation.
    const auto images = std::count_if(toolbar->commands.begin(), toolbar->commands.end(),
                                      [](std::uint16_t command) { return command != 0; });
    EXPECT_EQ(bitmap->width, images * toolbar->imageWidth);
    EXPECT_EQ(bitmap->height, toolbar->imageHeight);
}

TEST(ProgramResources, ToolbarBitmapHasTheStandardPaletteOnALightGreyGround)
{
    auto bitmap = App().LoadBitmap(128);
    ASSERT_TRUE(bitmap) << bitmap.Error().message;
    EXPECT_EQ(bitmap->width, 144);
    EXPECT_EQ(bitmap->height, 15);
    EXPECT_EQ(bitmap->bitCount, 4);
    // Four bits per pixel address sixteen colours. The order matters as much as the values,
    // because pixels store palette indices: light grey is index 7 and dark grey index 8.
    const std::vector<PaletteColor> standard = {
        {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
        {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
    };
    EXPECT_EQ(bitmap->palette, standard);

    // The map gets its own ordering by red, then green, then blue. As the comparator's type is a
    // plain function pointer, the lambda has to be passed to the constructor; a
    // default-constructed map would call a null pointer.
    std::map<PaletteColor, int, bool (*)(const PaletteColor&, const PaletteColor&)> counts(
        [](const PaletteColor& a, const PaletteColor& b) {
            return std::tie(a.red, a.green, a.blue) < std::tie(b.red, b.green, b.blue);
        });
    // Pixels are counted by colour, not by index, so the result does not depend on the palette's
    // order. The call to at() throws if a pixel's index lies outside the palette.
    for (int y = 0; y < bitmap->height; ++y) {
        for (int x = 0; x < bitmap->width; ++x)
            ++counts[bitmap->palette.at(bitmap->PixelIndex(x, y))];
    }
    // The ground is taken to be the colour with the most pixels among the 144 * 15 = 2160.
    const auto ground = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(ground->first, (PaletteColor{192, 192, 192}));
}

// One expected control. The tables below fill it by position, so a change in the order of the
// fields must be carried into every row.
struct ControlRow {
    NameOrOrdinal windowClass;
    NameOrOrdinal title;
    std::uint16_t id;
    std::int16_t x, y, cx, cy;
    std::uint32_t style;
};

void ExpectControls(const DialogTemplate& dialog, const std::vector<ControlRow>& rows)
{
    // Stops before the loop could index past the shorter list. A fatal failure in a helper leaves
    // only the helper, and the calling test goes on.
    ASSERT_EQ(dialog.items.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i + 1));
        const DialogItemTemplate& item = dialog.items[i];
        const ControlRow& row = rows[i];
        EXPECT_EQ(item.windowClass, row.windowClass);
        EXPECT_EQ(item.title, row.title);
        EXPECT_EQ(item.id, row.id);
        // Position and size are compared as one array, so a failure prints all four numbers side
        // by side.
        EXPECT_EQ((std::array{item.x, item.y, item.cx, item.cy}), (std::array{row.x, row.y, row.cx, row.cy}));
        EXPECT_EQ(item.style, row.style);
        // The rows have no columns for these two, because every control of both dialogs is
        // expected to have no extended style and no creation data.
        EXPECT_EQ(item.exStyle, 0u);
        EXPECT_TRUE(item.creationData.empty());
    }
}

TEST(ProgramResources, AboutBox)
{
    auto dialog = App().LoadDialog(100);
    ASSERT_TRUE(dialog) << dialog.Error().message;
    EXPECT_EQ(dialog->style, 0x80C800C0u);
    EXPECT_EQ(dialog->exStyle, 0u);
    EXPECT_EQ((std::array{dialog->x, dialog->y, dialog->cx, dialog->cy}), (std::array<std::int16_t, 4>{0, 0, 235, 55}));
    EXPECT_EQ(dialog->menu, NameOrOrdinal(""));
    EXPECT_EQ(dialog->windowClass, NameOrOrdinal(""));
    EXPECT_EQ(dialog->title, "About KORVAN");
    EXPECT_EQ(dialog->pointSize, 8);
    EXPECT_EQ(dialog->faceName, "MS Sans Serif");

    auto version = App().LoadVersionInfo();
    ASSERT_TRUE(version) << version.Error().message;
    ASSERT_EQ(version->stringTables.size(), 1u);
    const std::string* copyright = version->stringTables[0].Find("LegalCopyright");
    // Find returns null for an absent key, and the pointer is dereferenced just below and again in
    // the control table.
    ASSERT_NE(copyright, nullptr);
    // Keeps two blank texts from counting as a match.
    EXPECT_FALSE(copyright->empty());

    const NameOrOrdinal kStatic = ControlClass::Static;
    // The first control's title is a number, not a text, and the explicit std::uint16_t selects
    // that form. The id 65535 is -1 in sixteen bits and is shared by the three static controls, so
    // it cannot tell them apart.
    ExpectControls(dialog.Value(), {
                                       {kStatic, std::uint16_t{128}, 65535, 11, 17, 20, 20, 0x50000003},
                                       {kStatic, "KORVAN Version 1.0", 65535, 40, 10, 119, 8, 0x50020080},
                                       {kStatic, *copyright, 65535, 40, 25, 119, 8, 0x50020000},
                                       {ControlClass::Button, "OK", 1, 178, 7, 50, 14, 0x50030001},
                                   });
}

TEST(ProgramResources, ParametersDialogIsFoundUnderGreekWhateverTheLanguage)
{
    // Covers the exact language, the neutral one and others the dialog is not stored in. Asked in
    // 1031, for instance, the lookup finds neither that variant nor a neutral one and takes the
    // Greek entry.
    for (LanguageId language : {kLanguageUsEnglish, kGreek, kLanguageNeutral, LanguageId{1031}, LanguageId{1036}}) {
        SCOPED_TRACE("asked in " + std::to_string(language));
        auto found = App().Find(ResourceType::Dialog, 130, language);
        ASSERT_TRUE(found) << found.Error().message;
        // The entry reports the language it is stored under, not the one that was asked for.
        EXPECT_EQ(found->entry->language, kGreek);
        EXPECT_TRUE(App().LoadDialog(130, language));
    }
    // The counterpart: the About box is stored in US English, so the result above is not simply
    // the same for every dialog.
    EXPECT_EQ(App().Find(ResourceType::Dialog, 100)->entry->language, kLanguageUsEnglish);
}

TEST(ProgramResources, ParametersDialog)
{
    // No language is given, so this load already depends on the fallback to the Greek variant.
    auto dialog = App().LoadDialog(130);
    ASSERT_TRUE(dialog) << dialog.Error().message;
    EXPECT_EQ(dialog->style, 0x80C800C0u);
    EXPECT_EQ((std::array{dialog->x, dialog->y, dialog->cx, dialog->cy}),
              (std::array<std::int16_t, 4>{0, 0, 283, 134}));
    EXPECT_EQ(dialog->title, "Airfoil Characteristics");
    EXPECT_EQ(dialog->pointSize, 8);
    EXPECT_EQ(dialog->faceName, "MS Sans Serif");

    const NameOrOrdinal kButton = ControlClass::Button;
    const NameOrOrdinal kStatic = ControlClass::Static;
    const NameOrOrdinal kEdit = ControlClass::Edit;
    // Rows follow the template's order, which Windows also uses for moving between controls with
    // Tab. Labels 1000 to 1002 belong to fields 1003 to 1005, each field starting 6 units above
    // its label: 41 against 47, 66 against 72, 90 against 96.
    ExpectControls(dialog.Value(), {
                                       {kButton, "OK", 1, 226, 7, 50, 14, 0x50010001},
                                       {kButton, "Cancel", 2, 226, 24, 50, 14, 0x50010000},
                                       {kStatic, "Thickness Ratio (% of chord)", 1000, 7, 47, 92, 8, 0x50020000},
                                       {kStatic, "Camber (% of chord)", 1001, 7, 72, 64, 8, 0x50020000},
                                       {kStatic, "Angle of Incidence (degrees)", 1002, 7, 96, 92, 8, 0x50020000},
                                       {kEdit, "", 1003, 117, 41, 87, 14, 0x50810080},
                                       {kEdit, "", 1004, 117, 66, 87, 14, 0x50810080},
                                       {kEdit, "", 1005, 117, 90, 87, 14, 0x50810080},
                                   });
}

TEST(ProgramResources, VersionBlock)
{
    auto version = App().LoadVersionInfo();
    ASSERT_TRUE(version) << version.Error().message;
    const FixedFileInfo& fixed = version->fixed;
    // Each half of a version packs two 16-bit numbers, the higher one first. 0x00010000 and
    // 0x00000001 therefore read 1, 0, 0, 1, the same as the FileVersion and ProductVersion strings
    // below.
    EXPECT_EQ(fixed.fileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed.fileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed.productVersionMS, 0x00010000u);
    EXPECT_EQ(fixed.productVersionLS, 0x00000001u);
    EXPECT_EQ(fixed.fileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed.fileFlags, 0x1u);
    EXPECT_EQ(fixed.fileOS, 0x4u);
    EXPECT_EQ(fixed.fileType, 0x1u);
    EXPECT_EQ(fixed.fileSubtype, 0u);
    EXPECT_EQ(fixed.fileDateMS, 0u);
    EXPECT_EQ(fixed.fileDateLS, 0u);

    ASSERT_EQ(version->stringTables.size(), 1u);
    const VersionStringTable& table = version->stringTables[0];
    // The key joins language and code page as hexadecimal digits: 0409 is US English and 04B0 is
    // 1200, the same pair as the translation entry at the end of this test.
    EXPECT_EQ(table.key, "040904B0");
    // The keys are collected in stored order, so a missing, extra or moved string shows up here
    // even if its value is not compared below.
    std::vector<std::string> keys;
    for (const VersionString& string : table.strings)
        keys.push_back(string.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"CompanyName", "FileDescription", "FileVersion", "InternalName",
                                              "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName",
                                              "ProductVersion"}));
    // LegalCopyright is left out of the values; the About box test compares it with the dialog.
    const std::map<std::string, std::string> values = {
        {"CompanyName", ""},
        {"FileDescription", "KORVAN MFC Application"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "KORVAN"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "KORVAN.EXE"},
        {"ProductName", "KORVAN Application"},
        {"ProductVersion", "1, 0, 0, 1"},
    };
    for (const auto& [key, value] : values) {
        const std::string* stored = table.Find(key);
        // Separates an absent key from one stored with an empty value, and ends the test before
        // the null pointer is read.
        ASSERT_NE(stored, nullptr) << key;
        EXPECT_EQ(*stored, value) << key;
    }
    EXPECT_EQ(table.Find("Comments"), nullptr);

    ASSERT_EQ(version->translations.size(), 1u);
    EXPECT_EQ(version->translations[0].language, 0x0409);
    EXPECT_EQ(version->translations[0].codePage, 1200);
}

TEST(ProgramResources, IconsHoldOpaqueImagesOf32And16Pixels)
{
    for (std::uint16_t id : {128, 129}) {
        SCOPED_TRACE("icon " + std::to_string(id));
        // The directory is decoded directly as well, because LoadIcon returns only the images and
        // the two are to be compared.
        auto group = DecodeIconGroup(App().Find(ResourceType::GroupIcon, id)->entry->data);
        ASSERT_TRUE(group) << group.Error().message;
        auto images = App().LoadIcon(id);
        ASSERT_TRUE(images) << images.Error().message;
        // Both sizes are asserted first, since the loop uses one index for images and directory
        // entries, relying on LoadIcon keeping the directory's order.
        ASSERT_EQ(images->size(), 2u);
        ASSERT_EQ(group->entries.size(), 2u);
        std::vector<int> sides;
        for (std::size_t i = 0; i < images->size(); ++i) {
            const IconImage& image = (*images)[i];
            const IconDirectoryEntry& entry = group->entries[i];
            sides.push_back(image.image.width);
            EXPECT_EQ(image.image.width, entry.width);
            EXPECT_EQ(image.image.height, entry.height);
            EXPECT_EQ(image.image.width, image.image.height);
            EXPECT_EQ(image.image.bitCount, 4);
            EXPECT_EQ(entry.bitCount, 4);
            EXPECT_EQ(image.image.palette.size(), 16u);
            EXPECT_TRUE(image.IsOpaque());
        }
        // Sorted before comparing, so either size may come first in the group.
        std::sort(sides.begin(), sides.end());
        EXPECT_EQ(sides, (std::vector<int>{16, 32}));
    }
}

TEST(ProgramResources, MissingResourcesAreNamedInTheError)
{
    // Number 130 exists as a dialog and 100 too, but not as a menu or an icon, so the type is part
    // of the lookup. The message names the language asked for, which is 1033 when the caller gives
    // none.
    auto menu = App().LoadMenu(130);
    ASSERT_FALSE(menu);
    EXPECT_EQ(menu.Error().message, "menu 130 (language 1033) not found");
    auto icon = App().LoadIcon(100, kGreek);
    ASSERT_FALSE(icon);
    EXPECT_EQ(icon.Error().message, "icon 100 (language 1032) not found");
}

} // namespace
} // namespace korvan::resources
