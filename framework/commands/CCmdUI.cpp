#include "commands/CCmdUI.h"

#include "commands/CCmdTarget.h"

namespace korvan::commands {

using namespace korvan::core;

void CCmdUI::Enable(BOOL)
{
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int) {}

void CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    m_bEnableChanged = false;
    pTarget->OnCmdMsg({m_nID, CommandRequest::Code::UpdateUI, this});
    // An update handler that leaves the enabled state alone gets the automatic rule too.
    if (m_bEnableChanged || !bDisableIfNoHandler)
        return;
    Enable(pTarget->HandlesCommand(m_nID) ? TRUE : FALSE);
}

void CCmdUIState::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    m_bEnabled = bOn != FALSE;
}

void CCmdUIState::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
}

} // namespace korvan::commands
