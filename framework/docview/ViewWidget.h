#pragma once

#include <QWidget>

namespace korvan::docview {

class CView;

// The Qt side of a CView: paints through the view's OnDraw.
class ViewWidget : public QWidget {
public:
    explicit ViewWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A view shows nothing of having the focus, so taking or losing it repaints
    // nothing: QWidget's own handlers would repaint the whole drawing each time
    // a menu opens or closes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static void ExitAfterFirstPaintIfAsked();
};

} // namespace korvan::docview
