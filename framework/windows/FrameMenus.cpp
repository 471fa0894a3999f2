#include "windows/FrameMenus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "commands/CCmdUI.h"
#include "resources/ResourceConstants.h"
#include "windows/CMenu.h"
#include "windows/MenuHighlight.h"
#include "windows/MenuItemAccessible.h"

namespace korvan::windows {

using namespace korvan::commands;
using namespace korvan::core;

namespace {

// The state of one menu item while its update handler runs.
class MenuItemCmdUI : public CCmdUI {
public:
    MenuItemCmdUI(QAction* action, QMenu* menu) : m_action(action)
    {
        m_nID = CMenu::CommandOf(action);
        m_pMenuItem = action;
        m_pMenu = menu;
    }

    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_action->setEnabled(bOn != FALSE);
    }
    // Qt's styles draw an empty box beside an unchecked checkable item, where
    // the platform draws nothing: the item is checkable only while checked.
    void SetCheck(int nCheck) override
    {
        m_action->setProperty(kCheckItemProperty, true);
        m_action->setCheckable(nCheck != 0);
        m_action->setChecked(nCheck != 0);
    }

private:
    QAction* m_action;
};

// Records what an item's update handler says, touching neither the item nor its menu.
class MenuItemQueryCmdUI : public CCmdUI {
public:
    explicit MenuItemQueryCmdUI(UINT nID) { m_nID = nID; }

    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_state.enabled = bOn != FALSE;
    }
    void SetCheck(int nCheck) override { m_state.checked = nCheck != 0; }

    const MenuItemState& State() const { return m_state; }

private:
    MenuItemState m_state;
};

bool IsUpdatedItem(UINT nID)
{
    return nID != 0 && nID < AFX_IDM_FIRST_MDICHILD;
}

// Visits the popup itself first, then its submenus, depth first.
template <class F> void ForEachPopup(QMenu& menu, const F& visit)
{
    visit(menu);
    for (QAction* action : menu.actions()) {
        if (action->menu() != nullptr)
            ForEachPopup(*action->menu(), visit);
    }
}

} // namespace

void ListenToMenu(const CMenu& menu, QWidget* owner, const MenuListener& listener)
{
    for (const std::unique_ptr<QMenu>& popup : menu.Popups()) {
        ForEachPopup(*popup, [owner, &listener](QMenu& each) {
            QObject::connect(&each, &QMenu::aboutToShow, owner,
                             [opening = listener.opening, menu = &each] { opening(menu); });
            QObject::connect(&each, &QMenu::aboutToHide, owner, listener.closed);
            if (listener.closedState)
                AnswerForClosedMenu(each, owner, listener.closedState);
            // Null: a separator, or nothing but the popup's own title.
            FollowMenuHighlight(each, [highlighted = listener.highlighted](QAction* action) {
                const bool title = action == nullptr || action->menu() != nullptr;
                highlighted(CMenu::CommandOf(action), title ? MenuItemKind::PopupTitle : MenuItemKind::Command);
            });
            QObject::connect(&each, &QMenu::triggered, owner,
                             [chosen = listener.chosen, menu = &each](QAction* action) {
                                 // A submenu passes its items' triggers on to its parents: answer once.
                                 if (action->parent() != menu && !menu->actions().contains(action))
                                     return;
                                 chosen(CMenu::CommandOf(action));
                             });
        });
    }
}

void ShowMenu(QMainWindow& window, const CMenu* menu, const MenuListener& listener)
{
    QMenuBar* bar = window.menuBar();
    // Takes the old popups off the bar without deleting them, as they belong to their CMenu and
    // can be shown again later.
    bar->clear();
    FollowMenuBarKeyboard(
        *bar, [highlighted = listener.highlighted] { highlighted(0, MenuItemKind::PopupTitle); }, listener.closed);
    if (menu == nullptr)
        return;
    for (const std::unique_ptr<QMenu>& popup : menu->Popups())
        bar->addMenu(popup.get());
}

void UpdateMenuItems(QMenu& popup, CCmdTarget& target, bool autoEnable)
{
    for (QAction* action : popup.actions()) {
        // An update handler may have rebuilt the menu around the items still to visit.
        if (!popup.actions().contains(action))
            continue;
        const UINT nID = CMenu::CommandOf(action);
        if (!IsUpdatedItem(nID))
            continue;
        MenuItemCmdUI state(action, &popup);
        // System commands get their state from the window system.
        state.DoUpdate(&target, autoEnable && nID < SC_SIZE);
    }
}

MenuItemState QueryMenuItem(const QAction& item, CCmdTarget& target, bool autoEnable)
{
    const UINT nID = CMenu::CommandOf(&item);
    if (!IsUpdatedItem(nID))
        return {};
    MenuItemQueryCmdUI state(nID);
    state.DoUpdate(&target, autoEnable && nID < SC_SIZE);
    return state.State();
}

} // namespace korvan::windows
