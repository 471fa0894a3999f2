#include "docview/ViewWidget.h"

#include <QPainter>

#include "docview/CView.h"
#include "drawing/CDC.h"

namespace korvan::docview {

ViewWidget::ViewWidget(QWidget* parent) : QWidget(parent)
{
    // The platform erases a view in the window colour before it draws.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ViewWidget::paintEvent(QPaintEvent*)
{
    CView* view = DynamicDowncast<CView>(CWnd::FromHandle(this));
    if (view == nullptr)
        return;
    QPainter painter(this);
    CDC dc(painter);
    view->OnDraw(&dc);
}

}  // namespace korvan::docview
