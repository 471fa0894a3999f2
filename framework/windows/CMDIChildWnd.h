#pragma once

#include "windows/CFrameWnd.h"

namespace korvan::windows {

class MdiFrame;

// A document window inside the main frame: a QMdiSubWindow holding a view.
class CMDIChildWnd : public CFrameWnd {
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // Made inside the application's main frame; the menu is the template's
    // shared one, so no menu resource is needed.
    core::BOOL LoadFrame(core::UINT nIDResource, core::DWORD dwDefaultStyle, CWnd* pParentWnd = nullptr,
                         CCreateContext* pContext = nullptr) override;
    core::BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    core::BOOL DestroyWindow() override;

    korvan::windows::MdiFrame* GetMDIFrame() const { return m_pMDIFrame; }
    // The menu shown while this window is active.
    CMenu* GetSharedMenu() const { return m_pSharedMenu; }
    bool IsMaximized() const;

    void ActivateFrame(int nCmdShow = -1) override;
    // Gives a new window its default place and size once the client area has its own.
    void PlaceIfNew();
    void OnUpdateFrameTitle(core::BOOL bAddToTitle) override;
    // The commands of the window's system menu and of the keys that stand for them.
    void OnSysCommand(core::UINT nID);

protected:
    core::HWND CreateFrameWidget(CWnd* pParentWnd) override;
    void PlaceView(korvan::windows::FrameView* pView) override;

private:
    void ConnectSystemMenu();

    korvan::windows::MdiFrame* m_pMDIFrame = nullptr;
    CMenu* m_pSharedMenu = nullptr;
    bool m_bPlaced = false;
    // Made while the active window was maximized.
    bool m_bOpensMaximized = false;
};

} // namespace korvan::windows
