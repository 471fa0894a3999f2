/*
 * Builds a window from fixed tables of menus and buttons, then fills its MDI area with views that
 * each draw one curve. The constructor puts the menus, toolbar, status bar and area in place, but
 * creates no document windows. ShowWithDocuments adds those after showing the window, because
 * their size and offsets come from the area's laid-out viewport. Each view holds its own outline,
 * computed before it is first painted.
 */
#include "FloorWindow.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <vector>

#include "FloorOutline.h"

namespace {

// A tab in an item's text makes Qt show what follows in the key column; it registers no shortcut.
struct Menu {
    const char* title;
    std::vector<const char*> items; // nullptr for a separator
};

const std::vector<Menu> kMenus = {
    {"&File",
     {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", nullptr, "Recent File", nullptr,
      "E&xit"}},
    {"&Edit", {"&Undo\tCtrl+Z", nullptr, "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}},
    {"&View", {"&Toolbar", "&Status Bar"}},
    {"&Profile", {"&Draw Airfoil"}},
    {"&Window", {"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}},
    {"&Help", {"&Help Topics", nullptr, "&About KORVAN..."}},
};

// The toolbar's buttons by their tooltips, nullptr for a separator; the
// images are the program's own strip, one 16 x 15 image a button.
const std::vector<const char*> kButtons = {
    "New", "Open", "Save", nullptr, "Cut", "Copy", "Paste", nullptr, "Print", nullptr, "About", "Help",
};
constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 15;

class OutlineView : public QWidget {
public:
    // Computed once with the default thickness of 10 and camber of 0, so a repaint only strokes a
    // finished path.
    OutlineView() : m_outline(floor_outline::Compute())
    {
        // Qt fills the view with the palette's Base colour before paintEvent runs, so that method
        // draws only the curve.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Smooth, as the program's views draw.
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The mapping scales the pen too: at 96 dpi its 4 units become 4 * 96 / 254, about 1.5
        // pixels.
        painter.setWorldTransform(floor_outline::Mapping(logicalDpiX(), logicalDpiY()));
        painter.setPen(floor_outline::Pen());
        painter.drawPath(m_outline.path);
    }

private:
    floor_outline::Outline m_outline;
};

} // namespace

FloorWindow::FloorWindow() : m_area(new QMdiArea)
{
    setWindowTitle("Floor - Curve1");
    for (const Menu& menu : kMenus) {
        QMenu* popup = menuBar()->addMenu(menu.title);
        for (const char* item : menu.items) {
            if (item == nullptr)
                popup->addSeparator();
            else
                popup->addAction(item);
        }
    }

    QToolBar* toolbar = addToolBar("Standard");
    toolbar->setIconSize(QSize(kButtonWidth, kButtonHeight));
    const QImage strip(":/Toolbar.bmp");
    // Counts images, not table entries, since separators have none in the strip: "Cut" is the
    // fifth entry but takes image 3, at x = 48.
    int image = 0;
    for (const char* button : kButtons) {
        if (button == nullptr) {
            toolbar->addSeparator();
            continue;
        }
        const QPixmap icon = QPixmap::fromImage(strip.copy(image++ * kButtonWidth, 0, kButtonWidth, kButtonHeight));
        toolbar->addAction(icon, button);
    }

    statusBar()->addWidget(new QLabel("For Help, press F1"), 1);
    // Each lock key's pane is as wide as its name and shows it while the lock is on.
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(indicator);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        // The width must be taken while the label still holds its text and after the frame is set;
        // clear() then leaves it fixed.
        pane->setFixedWidth(pane->sizeHint().width() + pane->fontMetrics().averageCharWidth());
        pane->clear();
        statusBar()->addPermanentWidget(pane);
    }
    setCentralWidget(m_area);
}

QWidget* FloorWindow::ShowWithDocuments(int count)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        setGeometry(available.adjusted(available.width() / 16, available.height() / 16, -available.width() / 8,
                                       -available.height() / 8));
    }
    show();
    // Three quarters of the client area, each next one a title bar's height
    // further down and right, starting over at the corner when it would leave.
    const QSize client = m_area->viewport()->size();
    const QSize size(client.width() * 3 / 4, client.height() * 3 / 4);
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    // A client area of 1200 x 800 gives windows of 900 x 600; with a step of 24 that allows
    // min(12, 8) = 8 steps, so offsets run from 0 to 192 and the tenth window is back at 0.
    const int steps =
        std::max(1, std::min((client.width() - size.width()) / step, (client.height() - size.height()) / step));
    QWidget* first = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* view = new OutlineView;
        QMdiSubWindow* child = m_area->addSubWindow(view);
        child->setWindowTitle(QString("Curve%1").arg(i + 1));
        const int offset = (i % (steps + 1)) * step;
        child->setGeometry(offset, offset, size.width(), size.height());
        child->show();
        if (first == nullptr)
            first = view;
    }
    // Null if count is below 1.
    return first;
}
