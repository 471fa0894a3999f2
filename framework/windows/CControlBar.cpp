/*
 * Ties a bar to its frame in both directions: AttachToFrame stores the frame and enters the bar in
 * its list, and the end of the window or of the object, whichever comes first, takes it out again.
 */
#include "windows/CControlBar.h"

#include <QWidget>

#include "windows/CFrameWnd.h"

namespace korvan::windows {

using namespace korvan::core;

const CRuntimeClass* CControlBar::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CControlBar, CWnd>("CControlBar");
    return &record;
}

CControlBar::~CControlBar()
{
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
}

bool CControlBar::IsVisible() const
{
    return m_hWnd != nullptr && !m_hWnd->isHidden();
}

void CControlBar::SetVisible(bool bVisible)
{
    if (m_hWnd != nullptr)
        m_hWnd->setVisible(bVisible);
}

void CControlBar::AttachToFrame(CFrameWnd* pFrame, DWORD dwStyle, UINT nID)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    SetDlgCtrlID(nID);
    m_pDockSite = pFrame;
    pFrame->AddControlBar(this);
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
    // Cleared so that the destructor does not call a frame that may be gone by then.
    m_pDockSite = nullptr;
}

} // namespace korvan::windows
