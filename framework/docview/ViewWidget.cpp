#include "docview/ViewWidget.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "drawing/CDC.h"
#include "windows/CWnd.h"

namespace korvan::docview {

using namespace korvan::core;
using namespace korvan::drawing;
using namespace korvan::windows;

namespace {

// QT_LOGGING_RULES=korvan.view.paint.debug=true writes a line for each paint of
// a view: what repaints the drawing, and how often, shows without a debugger.
Q_LOGGING_CATEGORY(lcViewPaint, "korvan.view.paint", QtInfoMsg)

} // namespace

ViewWidget::ViewWidget(QWidget* parent, DrawHandler onDraw) : QWidget(parent), m_onDraw(onDraw)
{
    // The platform erases a view in the window colour before it draws.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ViewWidget::paintEvent(QPaintEvent* event)
{
    // The view may have let its window go while Qt has still to delete it.
    CWnd* pWnd = CWnd::FromHandle(this);
    if (pWnd == nullptr)
        return;
    const QRect painted = event->rect();
    qCDebug(lcViewPaint, "painted %d,%d %dx%d", painted.x(), painted.y(), painted.width(), painted.height());
    QPainter painter(this);
    CDC dc(painter);
    m_onDraw(pWnd, &dc);
    ExitAfterFirstPaintIfAsked();
}

void ViewWidget::focusInEvent(QFocusEvent*) {}

void ViewWidget::focusOutEvent(QFocusEvent*) {}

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
