#include "bars/ToolbarDockedWidget.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolBar>

namespace korvan::bars {

namespace {

const QMouseEvent* LeftButtonEvent(const QEvent* event, QEvent::Type type)
{
    if (event->type() != type)
        return nullptr;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton ? mouse : nullptr;
}

} // namespace

ToolbarDockedWidget::ToolbarDockedWidget(QWidget* parent, DragEnded onDragEnded, PaletteChanged onPaletteChanged)
    : QToolBar(parent),
      m_onDragEnded(std::move(onDragEnded)),
      m_onPaletteChanged(std::move(onPaletteChanged))
{
    // Only our own floating window floats the bar; Qt's drags move it between edges.
    setFloatable(false);
    // Qt's frame menu of bars would toggle it behind the frame's back.
    toggleViewAction()->setVisible(false);
    // The platform's buttons touch; the pointer passes from one to the next without a gap.
    layout()->setSpacing(0);
}

bool ToolbarDockedWidget::event(QEvent* event)
{
    if (const QMouseEvent* press = LeftButtonEvent(event, QEvent::MouseButtonPress)) {
        m_pressPos = press->globalPosition().toPoint();
        m_pressed = true;
    }
    const bool handled = QToolBar::event(event);
    // Qt has put the bar back in place or at another edge by now.
    const QMouseEvent* release = LeftButtonEvent(event, QEvent::MouseButtonRelease);
    if (release != nullptr && m_pressed) {
        m_pressed = false;
        const QPoint releasePos = release->globalPosition().toPoint();
        if ((releasePos - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
            m_onDragEnded(releasePos);
    }
    return handled;
}

void ToolbarDockedWidget::paintEvent(QPaintEvent*)
{
    // The bar is button face, as its buttons' images expect.
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    if (!isMovable())
        return;
    QStyleOptionToolBar option;
    initStyleOption(&option);
    option.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
    if (option.rect.isValid())
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
}

void ToolbarDockedWidget::changeEvent(QEvent* event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_onPaletteChanged();
}

} // namespace korvan::bars
