#pragma once

#include <QMainWindow>

class QMdiArea;

// The program's main window as a bare Qt program builds it: the menus of a
// document window with their items and key texts, the toolbar's buttons with
// their icons, the status bar's message and lock-key panes, an MDI area whose
// document windows each draw the outline. Only what shows is there; no item
// does anything.
class FloorWindow : public QMainWindow {
public:
    FloorWindow();

    // Shows the window where the program's first opens, then count document
    // windows placed as the program places new ones; returns the first one's view.
    QWidget* ShowWithDocuments(int count);

private:
    QMdiArea* m_area;
};
