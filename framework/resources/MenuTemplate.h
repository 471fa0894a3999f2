#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "resources/ResourceError.h"

namespace korvan::resources {

// Item flags as the menu resource stores them.
namespace MenuFlag {
inline constexpr std::uint16_t Grayed = 0x0001;
inline constexpr std::uint16_t Disabled = 0x0002;
inline constexpr std::uint16_t Checked = 0x0008;
inline constexpr std::uint16_t Popup = 0x0010;
// Marks the last item of a level; the decoder keeps it out of the items' flags.
inline constexpr std::uint16_t End = 0x0080;
} // namespace MenuFlag

struct MenuItemTemplate {
    std::uint16_t flags = 0;
    std::uint16_t command = 0;           // 0 for popups and separators
    std::string text;                    // with its "&" access-key marks and "\t" key names
    std::vector<MenuItemTemplate> items; // a popup's items

    bool IsPopup() const { return (flags & MenuFlag::Popup) != 0; }
    bool IsSeparator() const { return !IsPopup() && command == 0 && text.empty(); }
};

struct MenuTemplate {
    std::vector<MenuItemTemplate> items;
};

Result<MenuTemplate> DecodeMenu(std::span<const std::byte> data);

} // namespace korvan::resources
