#pragma once

#include <QWidget>

class CView;

namespace korvan::docview {

// The Qt side of a CView: paints through the view's OnDraw.
class ViewWidget : public QWidget {
public:
    ViewWidget(CView& view, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CView& m_view;
};

}  // namespace korvan::docview
