#pragma once

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QObject;

namespace korvan::windows {

// Lets a screen reader read a menu command as a person reads it: the item's
// text up to its "\t" as the name, and the key written after the "\t" as the
// shortcut of its key binding, beside the mnemonic. Qt would read the whole
// text, key included, as the name. Installing it more than once changes nothing.
void InstallMenuItemAccessibility();

// Marks a menu item an update handler has checked once: unchecked it is drawn
// as a plain item, without a box, but it stays a check item to a screen reader.
inline constexpr char kCheckItemProperty[] = "korvanCheckItem";

// What an item will show when its menu next opens; an unset part keeps the item's own.
struct MenuItemState {
    std::optional<bool> enabled;
    std::optional<bool> checked;
};
using MenuItemStateQuery = std::function<MenuItemState(const QAction& item)>;
// The items of a menu get their state only as the menu opens, but a screen
// reader reads them closed too: while menu is closed, query answers for its
// items, for as long as owner lives.
void AnswerForClosedMenu(QMenu& menu, QObject* owner, MenuItemStateQuery query);

} // namespace korvan::windows
