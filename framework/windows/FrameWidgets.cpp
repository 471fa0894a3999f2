/*
 * Passes Qt's close requests on to the CFrameWnd behind the widget. Both widgets ignore the event
 * first, so Qt does not close them by itself and the outcome rests with OnClose.
 */
#include "windows/FrameWidgets.h"

#include <QCloseEvent>

#include "windows/CFrameWnd.h"

namespace korvan::windows {

FrameWidget::FrameWidget(QWidget* parent) : QMainWindow(parent) {}

void FrameWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (auto* frame = DynamicDowncast<CFrameWnd>(CWnd::FromHandle(this)))
        frame->OnClose();
}

} // namespace korvan::windows

namespace korvan::windows {

ChildFrameWidget::ChildFrameWidget()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ChildFrameWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (auto* frame = DynamicDowncast<CFrameWnd>(CWnd::FromHandle(this)))
        frame->OnClose();
}

} // namespace korvan::windows
