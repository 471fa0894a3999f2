/*
 * Decodes the bytes of a compiled dialog into a DialogTemplate. The header fields are read first,
 * in stored order, because the style read at the start decides whether a font follows the title.
 * The controls come after, one ReadItem call for each, sharing one ByteReader whose position and
 * failed state carry over from step to step. A read that does not fit turns into an Error before a
 * template is returned.
 */
#include "resources/DialogTemplate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "resources/ByteReader.h"

namespace korvan::resources {

namespace {

// An extended template starts with version 1 and this signature in place of the style.
constexpr std::uint32_t kExtendedSignature = 0xFFFF0001;

// In the standard form a non-zero size counts the size word itself.
constexpr std::uint16_t kCreationSizeWord = 2;

struct SystemClass {
    // Lower case, since the lookup compares it with a lower-cased copy.
    std::string_view name;
    std::uint16_t ordinal;
};

constexpr std::array kSystemClasses{
    SystemClass{"button", ControlClass::Button},       SystemClass{"edit", ControlClass::Edit},
    SystemClass{"static", ControlClass::Static},       SystemClass{"listbox", ControlClass::ListBox},
    SystemClass{"scrollbar", ControlClass::ScrollBar}, SystemClass{"combobox", ControlClass::ComboBox},
};

// A script may name a system class ("Button") where the compiler stores no
// ordinal; the system treats both alike, and so do the template's readers.
NameOrOrdinal WithSystemClassOrdinal(NameOrOrdinal windowClass)
{
    const auto* name = std::get_if<std::string>(&windowClass);
    if (name == nullptr)
        return windowClass;
    // The copy leaves the script's own spelling intact for a class that is not in the table.
    std::string lower(*name);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // UTF-8 bytes above 0x7F become where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const SystemClass& system : kSystemClasses) {
        if (lower == system.name)
            return system.ordinal;
    }
    return windowClass;
}

// A stored size of 6 means 4 bytes of data follow, and 2 means none. A failed size read yields 0
// and returns early with the reader's error kept.
void ReadCreationData(ByteReader& reader, DialogItemTemplate& item)
{
    const std::uint16_t size = reader.Word("a control's creation data size");
    if (size == 0)
        return;
    if (size < kCreationSizeWord) {
        reader.Fail("malformed: a control's creation data size of " + std::to_string(size) +
                    " is less than its own size word");
        return;
    }
    // The check above keeps this subtraction from going below zero.
    const auto bytes = reader.Bytes(size - kCreationSizeWord, "a control's creation data");
    item.creationData.assign(bytes.begin(), bytes.end());
}

DialogItemTemplate ReadItem(ByteReader& reader)
{
    // Controls start on a four-byte boundary, so one that ends at offset 30 is followed by one at
    // 32. Without this step the next style would be read from padding.
    reader.AlignToDword();
    DialogItemTemplate item;
    item.style = reader.Dword("a control's style");
    item.exStyle = reader.Dword("a control's extended style");
    item.x = reader.Short("a control's x");
    item.y = reader.Short("a control's y");
    item.cx = reader.Short("a control's width");
    item.cy = reader.Short("a control's height");
    item.id = reader.Word("a control's id");
    item.windowClass = WithSystemClassOrdinal(reader.StringOrOrdinal("a control's class"));
    item.title = reader.StringOrOrdinal("a control's title");
    ReadCreationData(reader, item);
    return item;
}

} // namespace

Result<DialogTemplate> DecodeDialog(std::span<const std::byte> data)
{
    ByteReader reader(data);
    DialogTemplate dialog;
    dialog.style = reader.Dword("the dialog's style");
    // Stored low byte first, the signature is 01 00 FF FF. It must be tested before the next read,
    // as the two forms lay out their fields differently.
    if (!reader.Failed() && dialog.style == kExtendedSignature)
        return Error{"unsupported: an extended (DIALOGEX) template; only the DIALOG form is read"};
    dialog.exStyle = reader.Dword("the dialog's extended style");
    const std::uint16_t count = reader.Word("the dialog's control count");
    dialog.x = reader.Short("the dialog's x");
    dialog.y = reader.Short("the dialog's y");
    dialog.cx = reader.Short("the dialog's width");
    dialog.cy = reader.Short("the dialog's height");
    dialog.menu = reader.StringOrOrdinal("the dialog's menu");
    dialog.windowClass = reader.StringOrOrdinal("the dialog's class");
    dialog.title = reader.String("the dialog's title");
    if (dialog.HasFont()) {
        dialog.pointSize = reader.Word("the dialog's point size");
        dialog.faceName = reader.String("the dialog's font name");
    }
    // Tested before the loop so that a header fault is reported without a control number and count
    // is not used after a failed read.
    if (reader.Failed())
        return Error{reader.Error()};
    for (std::uint16_t i = 0; i < count; ++i) {
        dialog.items.push_back(ReadItem(reader));
        // Tested after each control, so the message names the first one that failed, counted from
        // 1.
        if (reader.Failed())
            return Error{"control " + std::to_string(i + 1) + " of " + std::to_string(count) + ": " + reader.Error()};
    }
    return dialog;
}

} // namespace korvan::resources
