#include "docview/ViewWidget.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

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
    ExitAfterFirstPaintIfAsked();
}

void ViewWidget::ExitAfterFirstPaintIfAsked()
{
    // KORVAN_EXIT_AFTER_FIRST_PAINT=1 ends the run once a view has painted, as
    // the start-up benchmark needs; without it nothing changes.
    static const bool asked = qEnvironmentVariable("KORVAN_EXIT_AFTER_FIRST_PAINT") == "1";
    static bool done = false;
    if (!asked || done)
        return;
    done = true;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace korvan::docview
