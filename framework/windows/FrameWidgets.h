#pragma once

#include <QMainWindow>

namespace korvan::windows {

class CWnd;

// Asks the frame that pWnd is to close: its OnClose, which decides whether and
// how the window goes. Handed to a frame's widget when the frame makes it, so
// that the widget needs to know nothing of frames.
using CloseHandler = void (*)(CWnd* pWnd);

// The Qt side of a CFrameWnd: a close request goes to onClose, for the window
// the widget wraps then.
class FrameWidget : public QMainWindow {
public:
    FrameWidget(QWidget* parent, CloseHandler onClose);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CloseHandler m_onClose;
};

} // namespace korvan::windows

#include <QMdiSubWindow>
#include <optional>

namespace korvan::windows {

// The Qt side of a CMDIChildWnd. Qt's minimised windows stay where the area
// put them; here their icons are dragged by the caption, as people are used to.
class ChildFrameWidget : public QMdiSubWindow {
public:
    explicit ChildFrameWidget(CloseHandler onClose);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool OnCaptionLabel(QPoint pos) const;

    CloseHandler m_onClose;
    // Where the pointer took the icon, in the area's coordinates, and where the icon was then.
    std::optional<QPoint> m_iconPressedAt;
    QPoint m_iconWasAt;
    bool m_bIconMoving = false;
};

} // namespace korvan::windows
