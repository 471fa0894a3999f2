/*
 * Builds Qt popups from a menu resource and looks commands up in them. LoadMenu makes one QMenu
 * for each top-level item, and AddItems fills it, calling itself for submenus. The command number
 * stored as an action's data is what CommandOf reads back and what the range search compares.
 */
#include "windows/CMenu.h"

#include <QMenu>

#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/MenuItemAccessible.h"

namespace korvan::windows {

using namespace korvan::core;

namespace {

using korvan::resources::MenuItemTemplate;
using korvan::resources::MenuFlag::Checked;
using korvan::resources::MenuFlag::Disabled;
using korvan::resources::MenuFlag::Grayed;

void AddItems(QMenu& menu, const std::vector<MenuItemTemplate>& items)
{
    for (const MenuItemTemplate& item : items) {
        if (item.IsPopup()) {
            QMenu* submenu = menu.addMenu(QString::fromStdString(item.text));
            AddItems(*submenu, item.items);
            continue;
        }
        if (item.IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        // "&" marks the access key and "\t" starts the key name, as Qt reads them too.
        QAction* action = menu.addAction(QString::fromStdString(item.text));
        action->setData(static_cast<unsigned>(item.command));
        action->setEnabled((item.flags & (Grayed | Disabled)) == 0);
        if (item.flags & Checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
}

// Looks at the popup's own items, not inside its submenus. Titles and separators read as 0, so a
// range starting at 0 would match them.
bool HoldsCommand(const QMenu& menu, UINT nFirst, UINT nLast)
{
    for (const QAction* action : menu.actions()) {
        const UINT command = CMenu::CommandOf(action);
        if (command >= nFirst && command <= nLast)
            return true;
    }
    return false;
}

} // namespace

CMenu::CMenu() = default;

CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    auto menu = korvan::resources::ApplicationResources().LoadMenu(static_cast<std::uint16_t>(nIDResource));
    if (!menu) {
        TRACE("Cannot load menu %u: %s\n", nIDResource, menu.Error().message.c_str());
        return FALSE;
    }
    korvan::windows::InstallMenuItemAccessibility();
    // The old popups go only once the new resource has loaded, so a failed load leaves the earlier
    // menu in place.
    m_popups.clear();
    for (const MenuItemTemplate& top : menu->items) {
        auto popup = std::make_unique<QMenu>(QString::fromStdString(top.text));
        AddItems(*popup, top.items);
        m_popups.push_back(std::move(popup));
    }
    return TRUE;
}

QMenu* CMenu::FindPopupWithCommand(UINT nFirst, UINT nLast) const
{
    for (auto it = m_popups.rbegin(); it != m_popups.rend(); ++it) {
        if (HoldsCommand(**it, nFirst, nLast))
            return it->get();
    }
    return nullptr;
}

// Zero stands for no command: a null action, a separator, a popup title, or an action without
// data, whose empty QVariant converts to 0.
UINT CMenu::CommandOf(const QAction* action)
{
    if (action == nullptr || action->menu() != nullptr || action->isSeparator())
        return 0;
    return action->data().toUInt();
}

} // namespace korvan::windows
