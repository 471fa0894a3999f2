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

struct LockKeyStates {
    // Toggled by the presses this application sees: the answer where the
    // window system tells nothing.
    std::array<bool, 3> followed{};
    // What the X server last told, and whether that may have changed since:
    // asked again only after a lock key moved or the application came back to
    // the front, never on a pass of the event loop.
    std::array<std::optional<bool>, 3> told{};
    bool stale = true;
};

LockKeyStates& States()
{
    static LockKeyStates states;
    return states;
}

std::optional<int> LockKeyIndex(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_CapsLock:
        return 0;
    case Qt::Key_NumLock:
        return 1;
    case Qt::Key_ScrollLock:
        return 2;
    default:
        return std::nullopt;
    }
}

class LockKeyFollower : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ApplicationActivate || type == QEvent::ApplicationStateChange) {
            States().stale = true;
        } else if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && !IsPassedUp(watched, event)) {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (auto index = LockKeyIndex(keyEvent->key())) {
                // The server changes a lock on the press or on the release,
                // depending on the key and its state: ask again after either.
                States().stale = true;
                if (type == QEvent::KeyPress && !keyEvent->isAutoRepeat())
                    States().followed[*index] = !States().followed[*index];
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A key event nobody accepts travels up the widget's parents and passes the
    // application's filters again at each: count it once.
    bool IsPassedUp(QObject* watched, QEvent* event)
    {
        const bool passedUp = event == m_lastEvent && m_lastReceiver != nullptr && watched != m_lastReceiver &&
                              watched->isWidgetType() && static_cast<QWidget*>(watched)->isAncestorOf(m_lastReceiver);
        m_lastEvent = event;
        if (!passedUp)
            m_lastReceiver = qobject_cast<QWidget*>(watched);
        return passedUp;
    }

    const QEvent* m_lastEvent = nullptr;
    QPointer<QWidget> m_lastReceiver;
};

// The X server's indicators, asked for from the start of the application on;
// null without an X display. Kept to the process's end: the display's
// connection closes after anything the application owns has gone.
X11Indicators* Indicators()
{
    static X11Indicators* indicators = nullptr;
    static bool asked = false;
    if (!asked && qGuiApp != nullptr) {
        asked = true;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 != nullptr && x11->display() != nullptr && x11->connection() != nullptr)
            indicators = new X11Indicators(x11->display(), x11->connection(),
                                           std::vector<const char*>(kIndicatorNames.begin(), kIndicatorNames.end()));
    }
    return indicators;
}

} // namespace

bool IsLockKeyOn(LockKey key)
{
    LockKeyStates& states = States();
    if (states.stale) {
        if (X11Indicators* indicators = Indicators()) {
            for (std::size_t i = 0; i < kIndicatorNames.size(); ++i)
                states.told[i] = indicators->Read(i);
        }
        states.stale = false;
    }
    const auto index = static_cast<std::size_t>(key);
    return states.told[index].value_or(states.followed[index]);
}

void FollowLockKeys()
{
    static LockKeyFollower* follower = nullptr;
    if (follower != nullptr || QCoreApplication::instance() == nullptr)
        return;
    // The indicators' names are asked for now, their states at the first paint.
    Indicators();
    follower = new LockKeyFollower;
    follower->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(follower);
}

} // namespace korvan::windows
