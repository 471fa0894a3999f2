#include "windows/LockKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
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
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
            !IsPassedUp(watched, event)) {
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

private:
    // A key press nobody accepts travels up the widget's parents and passes the
    // application's filters again at each: count it once.
    bool IsPassedUp(QObject* watched, QEvent* event)
    {
        const bool passedUp = event == m_lastEvent && m_lastReceiver != nullptr && watched != m_lastReceiver &&
                              watched->isWidgetType() &&
                              static_cast<QWidget*>(watched)->isAncestorOf(m_lastReceiver);
        m_lastEvent = event;
        if (!passedUp)
            m_lastReceiver = qobject_cast<QWidget*>(watched);
        return passedUp;
    }

    const QEvent* m_lastEvent = nullptr;
    QPointer<QWidget> m_lastReceiver;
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
