#pragma once

#include <QPoint>
#include <QToolBar>
#include <functional>

namespace korvan::bars {

// The Qt side of a docked CToolBar: a QToolBar on the button face, its handle
// as the gripper. Qt moves it between the frame's edges; where a drag by the
// gripper ends is reported, so that the bar can float when dropped off the edges.
class ToolbarDockedWidget : public QToolBar {
public:
    using DragEnded = std::function<void(QPoint globalPos)>;
    using PaletteChanged = std::function<void()>;

    ToolbarDockedWidget(QWidget* parent, DragEnded onDragEnded, PaletteChanged onPaletteChanged);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    DragEnded m_onDragEnded;
    PaletteChanged m_onPaletteChanged;
    QPoint m_pressPos;
    bool m_pressed = false;
};

} // namespace korvan::bars
