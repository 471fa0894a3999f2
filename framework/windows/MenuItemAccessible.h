#pragma once

namespace korvan::windows {

// Lets a screen reader read a menu command as a person reads it: the item's
// text up to its "\t" as the name, and the key written after the "\t" as the
// shortcut of its key binding, beside the mnemonic. Qt would read the whole
// text, key included, as the name. Installing it more than once changes nothing.
void InstallMenuItemAccessibility();

} // namespace korvan::windows
