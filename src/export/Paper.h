#pragma once

#include <optional>
#include <string_view>

// The paper sizes a home printer takes.
namespace korvan::exports {

enum class Paper {
    A4,
    A3,
    Letter,
};

// A page's size, in millimetres.
struct PageSize {
    double widthMm = 0.0;
    double heightMm = 0.0;
};

// The paper with its long side across.
PageSize Landscape(Paper paper);
// The paper with its long side down.
PageSize Portrait(Paper paper);

// "A4", "A3", "Letter".
std::string_view PaperName(Paper paper);
// The paper that name is, in any letter case; nothing for another.
std::optional<Paper> PaperNamed(std::string_view name);

} // namespace korvan::exports
