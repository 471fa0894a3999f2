#pragma once

#include "afxwin.h"

namespace korvan::app {

// The main window: menu bar, dockable toolbar, status bar, and the document
// windows in its client area.
class CMainFrame : public windows::CMDIFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(core::CDumpContext& dc) const override;
#endif

    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override
    {
        return GetThisMessageMap();
    }

    core::BOOL PreCreateWindow(windows::CREATESTRUCT& cs) override;

protected:
    bars::CStatusBar m_wndStatusBar;
    bars::CToolBar m_wndToolBar;

    int OnCreate(windows::LPCREATESTRUCT lpCreateStruct);
};

} // namespace korvan::app
