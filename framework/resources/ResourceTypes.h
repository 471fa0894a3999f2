#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace korvan::resources {

// The resource types the reader knows, by their numbers in compiled resources.
enum class ResourceType : std::uint16_t {
    Bitmap = 2,
    Icon = 3,
    Menu = 4,
    Dialog = 5,
    String = 6,
    Accelerator = 9,
    GroupIcon = 14,
    Version = 16,
    Toolbar = 241,
};

std::string_view ResourceTypeName(ResourceType type);

using LanguageId = std::uint16_t;
inline constexpr LanguageId kLanguageNeutral = 0;
inline constexpr LanguageId kLanguageUsEnglish = 1033;

// How compiled resources store a type, a name, a dialog's menu and class, or a
// control's class and title: either a string or a 16-bit number. An absent one
// is an empty string.
using NameOrOrdinal = std::variant<std::string, std::uint16_t>;

} // namespace korvan::resources
