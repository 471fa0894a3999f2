/*
 * Arranges a floating toolbar's buttons in rows, draws the frame around them and runs the mouse
 * drags on it. Added items go into two parallel lists, from which ItemSizes makes the input for
 * the row arrangement; Apply then places the widgets and fits the window to the result. A left
 * press records where the drag began and which edges it took, later moves work from that record,
 * and the release ends the drag. Docking and hiding are left to the callbacks given to the
 * constructor.
 */
#include "bars/ToolbarFloatWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <qdrawutil.h>

#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/AccessibleWindows.h"

namespace korvan::bars {
using namespace korvan::windows;

namespace {

// The sizing border, its 3-D edge included, and the space around the buttons.
constexpr int kFrame = 4;
constexpr int kPadding = 2;

// A separator between floating buttons, drawn as the style draws one in a toolbar.
class FloatSeparator : public QWidget {
public:
    explicit FloatSeparator(QWidget* parent) : QWidget(parent) {}

    // The thickness the style wants; ItemSizes pairs it with the height of the tallest button.
    int Extent() const { return style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr, this); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        // Horizontal is the direction of the bar, so the style draws an upright line.
        option.state |= QStyle::State_Horizontal;
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, this);
    }
};

} // namespace

// The window never takes activation from the frame, whose keys and active
// document window stay as they were while the floating buttons are used.
ToolbarFloatWindow::ToolbarFloatWindow(QWidget* parent, Sizing sizing, Dropped onDropped, Action onCaptionDoubleClick,
                                       Action onClose)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_sizing(sizing),
      m_onDropped(std::move(onDropped)),
      m_onCaptionDoubleClick(std::move(onCaptionDoubleClick)),
      m_onClose(std::move(onClose)),
      m_closeButton(new QToolButton(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    ShowAsWindowToScreenReaders(*this);
    // Moves must arrive with no button held too, or the cursor could not change over the sizing
    // border.
    setMouseTracking(true);
    m_closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setAccessibleName(
        QString::fromStdString(resources::ApplicationResources().LoadString(FW_IDS_NAME_TOOLBAR_CLOSE).value_or("")));
    // One pixel stays free above and below: a caption 18 pixels high gets a button of 16 with an
    // icon of 12.
    const int side = CaptionHeight() - 2;
    m_closeButton->setFixedSize(side, side);
    m_closeButton->setIconSize(QSize(side - 4, side - 4));
    connect(m_closeButton, &QToolButton::clicked, this, [this] { m_onClose(); });
}

// Takes the button over as a child of this window. Its current size is what the rows are computed
// from, and it gets its place at the next SetRowWidth or resize. Both lists must grow together, as
// they are read by the same index.
void ToolbarFloatWindow::AddButton(QWidget* button)
{
    button->setParent(this);
    m_items.push_back(button);
    m_separators.push_back(false);
}

void ToolbarFloatWindow::AddSeparator()
{
    m_items.push_back(new FloatSeparator(this));
    m_separators.push_back(true);
}

void ToolbarFloatWindow::SetRowWidth(int nWidth)
{
    // No edge is anchored, so the top left corner stays where it is.
    Apply(ArrangeInRows(ItemSizes(), nWidth), Qt::Edges());
}

int ToolbarFloatWindow::CaptionHeight() const
{
    return fontMetrics().height() + 3;
}

QRect ToolbarFloatWindow::CaptionRect() const
{
    return QRect(kFrame, kFrame, width() - 2 * kFrame, CaptionHeight());
}

// Where the row layout's (0, 0) lies in the window: with a caption of 18 pixels, at (6, 24).
QPoint ToolbarFloatWindow::ContentOrigin() const
{
    return QPoint(kFrame + kPadding, kFrame + CaptionHeight() + kPadding);
}

// What the window needs beyond its rows: with a caption of 18 pixels, 12 in width and 30 in
// height. ResizeTo takes it off the wanted size and Apply adds it again, so both must use the same
// figure.
QSize ToolbarFloatWindow::Chrome() const
{
    const int sides = 2 * (kFrame + kPadding);
    return QSize(sides, sides + CaptionHeight());
}

std::vector<ToolbarRowItem> ToolbarFloatWindow::ItemSizes() const
{
    // The tallest button is found in a pass of its own, since a separator may come before it in
    // the list.
    int buttonHeight = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!m_separators[i])
            buttonHeight = std::max(buttonHeight, m_items[i]->height());
    }
    std::vector<ToolbarRowItem> sizes;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // The cast holds because AddSeparator alone sets the flag, and it adds a FloatSeparator
        // with it.
        if (m_separators[i])
            sizes.push_back({QSize(static_cast<FloatSeparator*>(m_items[i])->Extent(), buttonHeight), true});
        else
            sizes.push_back({m_items[i]->size(), false});
    }
    return sizes;
}

// Needs one geometry per item, in the order of m_items. The edges in anchoredAt keep their place
// on the screen while the window's size changes.
void ToolbarFloatWindow::Apply(const ToolbarRowLayout& layout, Qt::Edges anchoredAt)
{
    const QPoint origin = ContentOrigin();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const QRect& geometry = layout.geometries[i];
        // A null rectangle marks a separator that a row break replaces; it is hidden, and shown
        // again when a later layout gives it a place.
        m_items[i]->setVisible(!geometry.isNull());
        if (!geometry.isNull())
            m_items[i]->setGeometry(geometry.translated(origin));
    }
    QRect frame(geometry().topLeft(), layout.size + Chrome());
    // A window from x = 100 with a width of 200 has its right edge at 299; narrowed to 150 it
    // moves to x = 150, and the right edge is still 299.
    if (anchoredAt & Qt::RightEdge)
        frame.moveRight(geometry().right());
    if (anchoredAt & Qt::BottomEdge)
        frame.moveBottom(geometry().bottom());
    setGeometry(frame);
}

Qt::Edges ToolbarFloatWindow::EdgesAt(QPoint pos) const
{
    Qt::Edges edges;
    // With no edges reported, a fixed bar shows no sizing cursor and a press on its border starts
    // no drag.
    if (m_sizing == Sizing::Fixed)
        return edges;
    if (pos.x() < kFrame)
        edges |= Qt::LeftEdge;
    // In a window 200 pixels wide these are the columns 196 to 199. Near a corner two edges are
    // set together.
    if (pos.x() >= width() - kFrame)
        edges |= Qt::RightEdge;
    if (pos.y() < kFrame)
        edges |= Qt::TopEdge;
    if (pos.y() >= height() - kFrame)
        edges |= Qt::BottomEdge;
    return edges;
}

// Fits the window to the rows that the wanted rectangle allows, so its size moves in steps of
// whole buttons. A corner counts as a side, and the wanted height is then ignored. A width too
// small for the buttons, even a negative one, still gives rows of one item.
void ToolbarFloatWindow::ResizeTo(QRect wanted)
{
    const QSize chrome = Chrome();
    // Dragging a side sets the width of the rows; dragging only the top or
    // bottom sets their number, the rows taking the width that needs.
    const bool sideways = (m_resizeEdges & (Qt::LeftEdge | Qt::RightEdge)) != 0;
    const ToolbarRowLayout layout = sideways ? ArrangeInRows(ItemSizes(), wanted.width() - chrome.width())
                                             : ArrangeForHeight(ItemSizes(), wanted.height() - chrome.height());
    Qt::Edges anchoredAt;
    // The edge opposite the dragged one must stay put, or the window would creep as its size snaps
    // to the rows.
    if (m_resizeEdges & Qt::LeftEdge)
        anchoredAt |= Qt::RightEdge;
    if (m_resizeEdges & Qt::TopEdge)
        anchoredAt |= Qt::BottomEdge;
    Apply(layout, anchoredAt);
}

void ToolbarFloatWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    qDrawWinPanel(&painter, rect(), palette(), false);
    const QRect caption = CaptionRect();
    painter.fillRect(caption, palette().highlight());
    painter.setPen(palette().color(QPalette::HighlightedText));
    // Leaves room for the close button; a title too long for the rest ends in an ellipsis.
    const QRect text = caption.adjusted(2, 0, -m_closeButton->width() - 4, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(windowTitle(), Qt::ElideRight, text.width()));
}

void ToolbarFloatWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Kept in screen coordinates, because the window itself moves under the pointer during a drag.
    m_pressPos = event->globalPosition().toPoint();
    m_pressGeometry = geometry();
    m_resizeEdges = EdgesAt(event->position().toPoint());
    if (m_resizeEdges != Qt::Edges())
        m_drag = Drag::Resize;
    else if (CaptionRect().contains(event->position().toPoint()))
        m_drag = Drag::Move;
}

void ToolbarFloatWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint delta = event->globalPosition().toPoint() - m_pressPos;
    switch (m_drag) {
    case Drag::Move:
        move(m_pressGeometry.topLeft() + delta);
        return;
    case Drag::Resize: {
        // Starts from the geometry at the press, not the current one, which has already snapped to
        // the rows; otherwise the snapping would add up from move to move.
        QRect wanted = m_pressGeometry;
        if (m_resizeEdges & Qt::LeftEdge)
            wanted.setLeft(wanted.left() + delta.x());
        if (m_resizeEdges & Qt::RightEdge)
            wanted.setRight(wanted.right() + delta.x());
        if (m_resizeEdges & Qt::TopEdge)
            wanted.setTop(wanted.top() + delta.y());
        if (m_resizeEdges & Qt::BottomEdge)
            wanted.setBottom(wanted.bottom() + delta.y());
        ResizeTo(wanted);
        return;
    }
    case Drag::None: {
        const Qt::Edges edges = EdgesAt(event->position().toPoint());
        const bool horizontal = (edges & (Qt::LeftEdge | Qt::RightEdge)) != 0;
        const bool vertical = (edges & (Qt::TopEdge | Qt::BottomEdge)) != 0;
        // Top left and bottom right share one diagonal cursor, the other two corners the opposite
        // one.
        if (horizontal && vertical)
            setCursor(edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)
                          ? Qt::SizeFDiagCursor
                          : Qt::SizeBDiagCursor);
        else if (horizontal || vertical)
            setCursor(horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        else
            unsetCursor();
        return;
    }
    }
}

void ToolbarFloatWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The drag is over before the callback runs, so whatever the callback does with the window
    // finds it at rest. A shift below the drag distance counts as a click and reports no drop.
    const Drag drag = m_drag;
    m_drag = Drag::None;
    const QPoint releasePos = event->globalPosition().toPoint();
    if (drag == Drag::Move && (releasePos - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        m_onDropped(releasePos);
}

// The second press comes here instead of to mousePressEvent, so no drag starts and the release
// after it reports no drop.
void ToolbarFloatWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && CaptionRect().contains(event->position().toPoint()))
        m_onCaptionDoubleClick();
}

void ToolbarFloatWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window itself; the callback decides, as it does
    // for the close button.
    event->ignore();
    m_onClose();
}

void ToolbarFloatWindow::resizeEvent(QResizeEvent*)
{
    const QRect caption = CaptionRect();
    // At a width of 200 the caption ends at column 195 and a button of 16 covers 179 to 194, one
    // pixel short of the end.
    m_closeButton->move(caption.right() - m_closeButton->width(), caption.top() + 1);
}

} // namespace korvan::bars
