#pragma once

#include "core/Types.h"

namespace korvan::windows {

// A help context number is the base of what help is asked on plus its number.
inline constexpr core::DWORD kHelpCommandBase = 0x10000; // + the command
inline constexpr core::DWORD kHelpWindowBase = 0x20000;  // + the frame's resource number
inline constexpr core::DWORD kHelpMessageBase = 0x30000; // + the message's string number
inline constexpr core::DWORD kHelpHitTestBase = 0x40000; // + the hit-test code of a window part

} // namespace korvan::windows
