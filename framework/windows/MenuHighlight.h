#pragma once

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace korvan::windows {

// Tells select what an open popup menu highlights, as the status line's prompts
// need it: an item, disabled ones included, or null for a separator or for
// nothing but the popup's own title. Qt reports only the enabled items it makes
// active, so the rest is read from the menu's own events.
void FollowMenuHighlight(QMenu& menu, std::function<void(QAction*)> select);

// The menu bar taken up from the keyboard (Alt) highlights a popup's title:
// titleSelected runs then, and left runs when the bar gives the keyboard back
// with no popup open. Following a bar a second time changes nothing.
void FollowMenuBarKeyboard(QMenuBar& bar, std::function<void()> titleSelected, std::function<void()> left);

} // namespace korvan::windows
