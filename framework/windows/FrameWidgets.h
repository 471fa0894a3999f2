#pragma once

#include <QMainWindow>

namespace korvan::windows {

// The Qt side of a CFrameWnd: a close request goes to the frame's OnClose,
// which decides whether and how the window goes.
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace korvan::windows

#include <QMdiSubWindow>
#include <optional>

namespace korvan::windows {

// The Qt side of a CMDIChildWnd. Qt's minimised windows stay where the area
// put them; here their icons are dragged by the caption, as people are used to.
class ChildFrameWidget : public QMdiSubWindow {
public:
    ChildFrameWidget();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool OnCaptionLabel(QPoint pos) const;

    // Where the pointer took the icon, in the area's coordinates, and where the icon was then.
    std::optional<QPoint> m_iconPressedAt;
    QPoint m_iconWasAt;
    bool m_bIconMoving = false;
};

} // namespace korvan::windows
