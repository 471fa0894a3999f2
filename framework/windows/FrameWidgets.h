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

namespace korvan::windows {

// The Qt side of a CMDIChildWnd.
class ChildFrameWidget : public QMdiSubWindow {
public:
    ChildFrameWidget();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace korvan::windows
