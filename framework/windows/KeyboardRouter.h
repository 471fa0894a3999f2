#pragma once

namespace korvan::windows {

// Translates key presses through the main frame's accelerator table before
// normal key handling, for the main window and every document window. Nothing
// is translated while a modal dialog or a menu is open, except F1, which asks
// for help on the open message box or dialog, or the highlighted menu item.
void InstallKeyboardRouter();

} // namespace korvan::windows
