#pragma once

#include "windows/CFrameWnd.h"

class CMDIChildWnd;
class QMdiArea;

// The main frame of a multiple-document program: document windows live in its
// client area (a QMdiArea), and it shows the active one's shared menu.
class CMDIFrameWnd : public CFrameWnd {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    // The active document window, or null when there is none.
    CMDIChildWnd* MDIGetActive() const;
    std::vector<CMDIChildWnd*> GetChildFrames() const;
    void MDIActivate(CMDIChildWnd* pChild);
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }

    // The route of the main frame: the active document window first (its view,
    // document, template, itself and the application), then the main frame's
    // own maps and the application once more.
    bool OnCmdMsg(const CommandRequest& request) override;
    CDocument* GetActiveDocument() override;
    CFrameWnd* GetActiveFrame() override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnInitMenuPopup(QMenu* pPopup) override;

    // Follows the active document window: its menu, the caption.
    void OnMDIActivate();

    void OnWindowNew();
    void OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    void OnWindowListEntry(UINT nID);

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The document windows go with the main frame.
    void OnDestroy() override;

private:
    enum class Tiling { OneAboveAnother, SideBySide };
    void Tile(Tiling tiling);
    void ArrangeIcons();
    void AppendWindowList(QMenu* pPopup);

    QMdiArea* m_pMdiArea = nullptr;
};
