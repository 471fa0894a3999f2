#pragma once

#include "core/Types.h"

class QAction;
class QMenu;

namespace korvan::commands {

class CCmdTarget;

// The state of one menu item, toolbar button or key while its update handler
// runs. Each kind of user-interface element overrides the setters it shows.
class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(core::BOOL bOn = core::TRUE);
    virtual void SetCheck(int nCheck = 1);

    // Asks pTarget's route for an update handler. When none sets the enabled
    // state and bDisableIfNoHandler is set, the item is enabled exactly when some
    // map on the route names the command. Menus pass bDisableIfNoHandler only for
    // commands below 0xF000; toolbars always pass it.
    void DoUpdate(CCmdTarget* pTarget, core::BOOL bDisableIfNoHandler);
    // Called by an update handler that has nothing to say here: the next
    // target on the route is asked instead.
    void ContinueRouting() { m_bContinueRouting = true; }

    core::UINT m_nID = 0;
    bool m_bEnableChanged = false;
    bool m_bContinueRouting = false;
    // For a menu item: the item and its menu, which some handlers rebuild.
    QAction* m_pMenuItem = nullptr;
    QMenu* m_pMenu = nullptr;
};

// A CCmdUI that only records what the handler asked for: used to check a
// command's state before running it from a key, and in tests.
class CCmdUIState : public CCmdUI {
public:
    void Enable(core::BOOL bOn = core::TRUE) override;
    void SetCheck(int nCheck = 1) override;

    bool m_bEnabled = true;
    int m_nCheck = 0;
};

} // namespace korvan::commands
