/*
 * Two small event filters, each a child of the menu or bar it watches and so deleted with it, turn
 * Qt's events into callbacks. One reports what a popup highlights, the other when the menu bar
 * takes and gives up the keyboard. Both return false throughout, so the menus behave as they would
 * without them.
 */
#include "windows/MenuHighlight.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace korvan::windows {

namespace {

class MenuHighlight : public QObject {
public:
    MenuHighlight(QMenu& menu, std::function<void(QAction*)> select)
        : QObject(&menu),
          m_menu(menu),
          m_select(std::move(select))
    {
        menu.installEventFilter(this);
        // This also covers the arrow keys, which move the highlight without any mouse event.
        connect(&menu, &QMenu::hovered, this, [this](QAction* action) { m_select(action); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // Opened from the keyboard the menu starts on its first item, from
            // the mouse on nothing: then only its title is highlighted.
            m_select(m_menu.activeAction());
            break;
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // An open popup also receives mouse moves from outside its edges; those leave the last
            // report standing. Inside, each move reports again, so select must bear the same
            // action many times running.
            if (m_menu.rect().contains(at))
                m_select(m_menu.actionAt(at));
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QMenu& m_menu;
    std::function<void(QAction*)> m_select;
};

class MenuBarKeyboard : public QObject {
public:
    static constexpr const char* kName = "MenuBarKeyboard";

    MenuBarKeyboard(QMenuBar& bar, std::function<void()> titleSelected, std::function<void()> left)
        : QObject(&bar),
          m_titleSelected(std::move(titleSelected)),
          m_left(std::move(left))
    {
        // The name is the mark by which FollowMenuBarKeyboard finds a follower already in place.
        setObjectName(kName);
        bar.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // With a popup open, the popup's own highlight counts.
        if (QApplication::activePopupWidget() != nullptr)
            return false;
        // Focus that comes for another reason is not reported, while a loss of focus is reported
        // whatever its reason.
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason)
            m_titleSelected();
        else if (event->type() == QEvent::FocusOut)
            m_left();
        return false;
    }

private:
    std::function<void()> m_titleSelected;
    std::function<void()> m_left;
};

} // namespace

void FollowMenuBarKeyboard(QMenuBar& bar, std::function<void()> titleSelected, std::function<void()> left)
{
    // On a second call the first callbacks stay in force and the new ones are dropped.
    if (bar.findChild<QObject*>(MenuBarKeyboard::kName, Qt::FindDirectChildrenOnly) == nullptr)
        new MenuBarKeyboard(bar, std::move(titleSelected), std::move(left));
}

void FollowMenuHighlight(QMenu& menu, std::function<void(QAction*)> select)
{
    // There is no such check here: a second call for the same menu makes select run twice.
    new MenuHighlight(menu, std::move(select));
}

} // namespace korvan::windows
