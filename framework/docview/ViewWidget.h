#pragma once

#include <QWidget>

namespace korvan::drawing {
class CDC;
}

namespace korvan::windows {
class CWnd;
}

namespace korvan::docview {

// Draws the window that pWnd wraps: the view's OnDraw, handed to its widget
// when the view makes it, so that the widget needs to know nothing of views.
using DrawHandler = void (*)(windows::CWnd* pWnd, drawing::CDC* pDC);

// The Qt side of a CView: paints through onDraw, for the window it wraps then.
class ViewWidget : public QWidget {
public:
    ViewWidget(QWidget* parent, DrawHandler onDraw);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A view shows nothing of having the focus, so taking or losing it repaints
    // nothing: QWidget's own handlers would repaint the whole drawing each time
    // a menu opens or closes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static void ExitAfterFirstPaintIfAsked();

    DrawHandler m_onDraw;
};

} // namespace korvan::docview
