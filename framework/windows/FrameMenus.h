#pragma once

#include <functional>

#include "core/Types.h"
#include "windows/MenuItemAccessible.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace korvan::commands {
class CCmdTarget;
} // namespace korvan::commands

namespace korvan::windows {

class CMenu;

// What a menu item under the pointer is.
enum class MenuItemKind { Command, PopupTitle };

// What a frame hears from the popups of its menu bar.
struct MenuListener {
    std::function<void(QMenu*)> opening;
    std::function<void()> closed;
    std::function<void(core::UINT nID, MenuItemKind kind)> highlighted;
    std::function<void(core::UINT nID)> chosen;
    // What an item of a closed popup would show: asked by screen readers.
    MenuItemStateQuery closedState;
};

// Connects every popup of menu, at every depth, to listener for as long as owner lives.
void ListenToMenu(const CMenu& menu, QWidget* owner, const MenuListener& listener);
// Shows menu's popups in window's menu bar (a null menu empties it), and tells
// listener when the bar, taken up from the keyboard, highlights a popup's title
// and when it gives the keyboard back.
void ShowMenu(QMainWindow& window, const CMenu* menu, const MenuListener& listener);
// Brings popup's items up to date through target's update handlers; with
// autoEnable an item no handler speaks for is enabled exactly when the route
// has its command. Items of the window list and system commands are left alone.
void UpdateMenuItems(QMenu& popup, commands::CCmdTarget& target, bool autoEnable);
// What UpdateMenuItems would give item, worked out without changing it or its menu.
MenuItemState QueryMenuItem(const QAction& item, commands::CCmdTarget& target, bool autoEnable);

} // namespace korvan::windows
