/*
 * Passes Qt's close requests to the frames' window objects and lets minimized child windows be
 * dragged. Both closeEvent handlers ignore the event first, so the widget stays open unless the
 * close handler itself takes the window down. For a drag, the press records where pointer and icon
 * were, moves place the icon relative to that, and the release ends it.
 */
#include "windows/FrameWidgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

#include "windows/CWnd.h"

namespace korvan::windows {

namespace {

// The frame may have let its window go while Qt has still to delete it.
void AskToClose(QWidget* widget, CloseHandler onClose)
{
    if (CWnd* pWnd = CWnd::FromHandle(widget))
        onClose(pWnd);
}

} // namespace

FrameWidget::FrameWidget(QWidget* parent, CloseHandler onClose) : QMainWindow(parent), m_onClose(onClose) {}

void FrameWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    AskToClose(this, m_onClose);
}

} // namespace korvan::windows

namespace korvan::windows {

ChildFrameWidget::ChildFrameWidget(CloseHandler onClose) : m_onClose(onClose)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ChildFrameWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    AskToClose(this, m_onClose);
}

// Asks the style which part of the title bar lies at pos, given in widget coordinates. Buttons and
// the system menu are other parts, so pressing them starts no drag.
bool ChildFrameWidget::OnCaptionLabel(QPoint pos) const
{
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = QRect(0, 0, width(), style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this));
    option.subControls = QStyle::SC_All;
    option.titleBarState = static_cast<int>(windowState());
    option.titleBarFlags = windowFlags();
    option.text = windowTitle();
    option.icon = windowIcon();
    return option.rect.contains(pos) &&
           style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, pos, this) == QStyle::SC_TitleBarLabel;
}

void ChildFrameWidget::mousePressEvent(QMouseEvent* event)
{
    QMdiSubWindow::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !isMinimized() || parentWidget() == nullptr ||
        !OnCaptionLabel(event->position().toPoint()))
        return;
    // Kept in the parent's coordinates, since the widget's own shift as it moves under the
    // pointer.
    m_iconPressedAt = mapToParent(event->position().toPoint());
    m_iconWasAt = pos();
    m_bIconMoving = false;
}

void ChildFrameWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_iconPressedAt || !isMinimized()) {
        m_iconPressedAt.reset();
        QMdiSubWindow::mouseMoveEvent(event);
        return;
    }
    const QPoint delta = mapToParent(event->position().toPoint()) - *m_iconPressedAt;
    // The threshold counts only until the drag begins; after that the icon follows even back to
    // its start.
    if (!m_bIconMoving && delta.manhattanLength() < QApplication::startDragDistance())
        return;
    m_bIconMoving = true;
    // The icon stays whole inside the area, as the other windows do.
    const QRect area = parentWidget()->rect();
    const QPoint wanted = m_iconWasAt + delta;
    // In an area 400 wide, right() is 399, so an icon 160 wide stops at x = 240. The std::max
    // keeps the upper bound from falling below the lower, which std::clamp requires, when the area
    // is smaller than the icon.
    move(std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() - width() + 1)),
         std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() - height() + 1)));
}

void ChildFrameWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_iconPressedAt.reset();
    m_bIconMoving = false;
    QMdiSubWindow::mouseReleaseEvent(event);
}

} // namespace korvan::windows
