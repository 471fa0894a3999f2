#include "docview/ViewWidget.h"

#include <QPainter>

#include "docview/CView.h"
#include "drawing/CDC.h"

namespace korvan::docview {

ViewWidget::ViewWidget(CView& view, QWidget* parent) : QWidget(parent), m_view(view)
{
    // The platform erases a view in the window colour before it draws.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CDC dc(painter);
    m_view.OnDraw(&dc);
}

}  // namespace korvan::docview
