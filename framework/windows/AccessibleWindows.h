#pragma once

class QMdiArea;
class QWidget;

namespace korvan::windows {

// A top-level widget of our own, such as the help window or a floating bar, is
// a window to a screen reader, named by its caption or accessible name, rather
// than a nameless pane.
void ShowAsWindowToScreenReaders(QWidget& window);

// A screen reader finds the area's scroll bars beside its document windows
// while they are shown; Qt's own reading of the area lists only the windows.
void ShowScrollBarsToScreenReaders(QMdiArea& area);

} // namespace korvan::windows
