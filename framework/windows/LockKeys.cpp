#include "windows/LockKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <optional>

#include <QtGui/qguiapplication_platform.h>

#include "windows/X11Indicators.h"

namespace korvan::windows {

namespace {

constexpr std::array<const char*, 3> kIndicatorNames = {"Caps Lock", "Num Lock", "Scroll Lock"};

std::array<bool, 3>& FollowedState()
{
    static std::array<bool, 3> state{};
    return state;
}

// Toggles the followed state on each press of a lock key.
class LockKeyFollower : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_CapsLock:
                FollowedState()[0] = !FollowedState()[0];
                break;
            case Qt::Key_NumLock:
                FollowedState()[1] = !FollowedState()[1];
                break;
            case Qt::Key_ScrollLock:
                FollowedState()[2] = !FollowedState()[2];
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void* X11Display()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? static_cast<void*>(x11->display()) : nullptr;
}

}  // namespace

bool IsLockKeyOn(LockKey key)
{
    if (void* display = X11Display()) {
        if (auto on = ReadX11Indicator(display, kIndicatorNames[static_cast<int>(key)]))
            return *on;
    }
    return FollowedState()[static_cast<int>(key)];
}

void FollowLockKeys()
{
    static LockKeyFollower* follower = nullptr;
    if (follower != nullptr || QCoreApplication::instance() == nullptr)
        return;
    follower = new LockKeyFollower;
    follower->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(follower);
}

}  // namespace korvan::windows
