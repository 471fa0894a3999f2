#pragma once

#include <QWidget>

class CView;

namespace korvan::docview {

// The Qt side of a CView: paints through the view's OnDraw.
class ViewWidget : public QWidget {
public:
    explicit ViewWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void ExitAfterFirstPaintIfAsked();
};

} // namespace korvan::docview
