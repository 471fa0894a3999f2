/*
 * Gives each command item of a QMenu its own accessible object, built by a factory registered with
 * Qt. The factory takes only actions that sit in a menu and are neither separators nor submenu
 * titles; for others it returns null. Name and key are cut from the action's text at the tab.
 * State comes from the action itself while the menu is open; while it is closed, a query stored as
 * a hidden child object of the menu may override the enabled and checked parts.
 */
#include "windows/MenuItemAccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include "windows/MnemonicText.h"

namespace korvan::windows {

namespace {

// The query of a closed menu, kept as the menu's child so it goes with it.
class ClosedMenuAnswer : public QObject {
public:
    ClosedMenuAnswer(QMenu& menu, QObject* owner, MenuItemStateQuery query)
        : QObject(&menu),
          m_owner(owner),
          m_query(std::move(query))
    {
    }

    // Once the owner is gone the query is not run, since it may refer to the owner; the empty
    // state then leaves the item's own values in force.
    MenuItemState StateOf(const QAction& item) const { return m_owner != nullptr ? m_query(item) : MenuItemState{}; }

private:
    QPointer<QObject> m_owner;
    MenuItemStateQuery m_query;
};

// Uses dynamic_cast because ClosedMenuAnswer has no Q_OBJECT macro, which qobject_cast would need.
// Null means no query was set for this menu.
ClosedMenuAnswer* AnswerOf(const QMenu& menu)
{
    for (QObject* child : menu.children()) {
        if (auto* answer = dynamic_cast<ClosedMenuAnswer*>(child))
            return answer;
    }
    return nullptr;
}

// The menu a command's item sits in; null for an action that is no such item.
QMenu* MenuOf(const QAction& action)
{
    if (action.isSeparator() || action.menu() != nullptr)
        return nullptr;
    // An action can also sit in a toolbar or another widget; the first menu found is taken as the
    // item's place.
    for (QObject* each : action.associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(each))
            return menu;
    }
    return nullptr;
}

// One command item of a menu, a leaf of the accessible tree.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction* action, QMenu* menu) : m_action(action), m_menu(menu) {}

    // Either object can be destroyed while a screen reader still holds this interface; the guarded
    // pointers then turn null.
    bool isValid() const override { return m_action != nullptr && m_menu != nullptr; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu->window()->windowHandle(); }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    // For "&Open\tCtrl+O" the name is "Open" and the accelerator "Ctrl+O". Other kinds of text are
    // empty.
    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return WithoutMnemonicMarks(Label());
        case QAccessible::Accelerator:
            return KeyText();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        // The geometry is relative to the menu, while accessibility wants screen coordinates.
        const QRect place = m_menu->actionGeometry(m_action);
        return place.translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        // Asked for once, so that the enabled and checked parts come from the same answer.
        const MenuItemState answer = ClosedMenuState();
        QAccessible::State state;
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        state.disabled = !answer.enabled.value_or(m_action->isEnabled());
        state.focusable = true;
        state.focused = m_menu->activeAction() == m_action;
        state.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        // An unchecked check item is drawn as a plain item, but it stays a check item.
        state.checkable =
            m_action->isCheckable() || m_action->property(kCheckItemProperty).toBool() || answer.checked.has_value();
        // An answer of false still counts as an answer and overrides the action; only an unset one
        // falls back to it.
        state.checked = answer.checked.value_or(m_action->isChecked());
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the result is a void pointer: with two base classes, the action
        // part lies at another address than the object itself.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && m_action->isEnabled())
            m_action->trigger();
    }
    // In the form screen readers take apart: mnemonic; path of keys through the menus; shortcut.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction())
            return {};
        const QString mnemonic = QKeySequence::mnemonic(Label()).toString();
        const QString key = KeyText();
        if (key.isEmpty())
            return mnemonic.isEmpty() ? QStringList() : QStringList{mnemonic};
        // The path between the semicolons stays empty: "&Open\tCtrl+O" gives "Alt+O;;Ctrl+O", and
        // without a mnemonic the result is ";;Ctrl+O".
        return {mnemonic + ";;" + key};
    }

private:
    // An open menu yields an empty state, so the items speak for themselves; so does a closed menu
    // without a query.
    MenuItemState ClosedMenuState() const
    {
        if (m_menu->isVisible())
            return {};
        const ClosedMenuAnswer* answer = AnswerOf(*m_menu);
        return answer != nullptr ? answer->StateOf(*m_action) : MenuItemState{};
    }
    QString Label() const { return m_action->text().section(u'\t', 0, 0); }
    // Qt's own menus give the key as a shortcut rather than in the text.
    QString KeyText() const
    {
        // Takes everything after the first tab; only when that is empty does the action's shortcut
        // stand in.
        const QString written = m_action->text().section(u'\t', 1);
        return written.isEmpty() ? m_action->shortcut().toString() : written;
    }

    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

// Qt tries the class names of an object from its own up through its bases, so matching "QAction"
// also catches derived actions and makes the cast valid. A null result leaves the object to other
// factories.
QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object)
{
    if (className != u"QAction")
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    QMenu* menu = MenuOf(*action);
    return menu != nullptr ? new MenuItemAccessible(action, menu) : nullptr;
}

} // namespace

void InstallMenuItemAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(MenuItemFactory);
}

void AnswerForClosedMenu(QMenu& menu, QObject* owner, MenuItemStateQuery query)
{
    // The former answer goes first, so a menu has at most one and AnswerOf cannot find an outdated
    // query. Deleting null is harmless on the first call.
    delete AnswerOf(menu);
    // The menu is the parent and deletes the answer with itself.
    new ClosedMenuAnswer(menu, owner, std::move(query));
}

} // namespace korvan::windows
