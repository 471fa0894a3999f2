#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "resources/ResourceError.h"
#include "resources/ResourceTypes.h"

namespace korvan::resources {

// The system's control classes, as a control's class ordinal names them.
namespace ControlClass {
inline constexpr std::uint16_t Button = 0x80;
inline constexpr std::uint16_t Edit = 0x81;
inline constexpr std::uint16_t Static = 0x82;
inline constexpr std::uint16_t ListBox = 0x83;
inline constexpr std::uint16_t ScrollBar = 0x84;
inline constexpr std::uint16_t ComboBox = 0x85;
} // namespace ControlClass

// The style bit that makes a template carry its font.
inline constexpr std::uint32_t kDialogStyleSetFont = 0x40;

// Positions and sizes are in dialog units.
struct DialogItemTemplate {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t cx = 0;
    std::int16_t cy = 0;
    std::uint16_t id = 0;
    NameOrOrdinal windowClass; // a ControlClass ordinal, also where the script names one, or a class name
    NameOrOrdinal title;       // text, or a resource number (an icon control's icon)
    std::vector<std::byte> creationData;
};

struct DialogTemplate {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t cx = 0;
    std::int16_t cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::string title;
    std::uint16_t pointSize = 0; // with the font style only
    std::string faceName;
    std::vector<DialogItemTemplate> items; // in template order

    bool HasFont() const { return (style & kDialogStyleSetFont) != 0; }
};

// Reads the standard (DIALOG) form; an extended (DIALOGEX) template is refused.
Result<DialogTemplate> DecodeDialog(std::span<const std::byte> data);

} // namespace korvan::resources
