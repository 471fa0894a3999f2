#pragma once

#include <optional>

namespace korvan::windows {

// The state of the keyboard indicator of that name ("Caps Lock", ...) on an X
// display, or nothing when the server does not tell. Apart from the rest
// because X11's headers define macros that clash with Qt's names.
std::optional<bool> ReadX11Indicator(void* display, const char* indicatorName);

} // namespace korvan::windows
