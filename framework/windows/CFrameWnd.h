#pragma once

#include <memory>
#include <string>
#include <vector>

#include "windows/CMenu.h"
#include "windows/CWnd.h"
#include "windows/FrameMenus.h"
#include "windows/HelpMode.h"

class QMenu;

namespace korvan::docview {
class CDocTemplate;
class CDocument;
} // namespace korvan::docview

namespace korvan::windows {

class CControlBar;

class FrameDocument;
class FrameView;
class KeyTable;

// What a frame needs to make its view: the view's class and the document it
// shows, and the menu the template's document windows share (null for none).
struct CCreateContext {
    const core::CRuntimeClass* m_pNewViewClass = nullptr;
    docview::CDocument* m_pCurrentDoc = nullptr;
    docview::CDocTemplate* m_pNewDocTemplate = nullptr;
    CMenu* m_pSharedMenu = nullptr;
};

// A frame window on a QMainWindow: menu bar, accelerators, control bars, the
// active view, and the frame's part of the command route.
class CFrameWnd : public CWnd, public HelpModeFrame {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    // Takes the title from string nIDResource, the menu, icon and keys of the
    // same number, makes the window (hidden) and sends WM_CREATE; a creation
    // handler returning -1 destroys the window and makes this fail.
    virtual core::BOOL LoadFrame(core::UINT nIDResource, core::DWORD dwDefaultStyle, CWnd* pParentWnd = nullptr,
                                 CCreateContext* pContext = nullptr);
    core::BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The route of a frame: its active view (which goes on to its document and
    // the document's template), then the frame's own maps, then the application.
    bool OnCmdMsg(const commands::CommandRequest& request) override;
    // Runs a command from a menu or key: its update handler is asked first and
    // a disabled or unhandled command is dropped.
    void OnMenuOrKeyCommand(core::UINT nID);

    korvan::windows::FrameView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(korvan::windows::FrameView* pView);
    virtual docview::CDocument* GetActiveDocument();
    // The same document, as a frame sees it.
    korvan::windows::FrameDocument* GetActiveFrameDocument() const;
    virtual CFrameWnd* GetActiveFrame() { return this; }
    void InitialUpdateFrame(docview::CDocument* pDoc, core::BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(core::LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    core::DWORD GetStyle() const { return m_dwStyle; }
    virtual void OnUpdateFrameTitle(core::BOOL bAddToTitle);
    // ":n" after the document's title while its document has several windows; 0 for none.
    void SetWindowNumber(int nWindow) { m_nWindow = nWindow; }

    // Control bars, found by their window ids.
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    CControlBar* GetControlBar(core::UINT nID) const;
    void ShowControlBar(CControlBar* pBar, core::BOOL bShow, core::BOOL bDelay);
    void EnableDocking(core::DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar);
    core::DWORD GetDockingStyle() const { return m_dwDockStyle; }
    void RecalcLayout();
    void OnIdleUpdateCmdUI();

    // The status line's first pane.
    void SetMessageText(core::LPCTSTR lpszText) override;
    void SetMessageText(core::UINT nID) override;
    std::string GetMessageText() const override;
    // The prompt of a command: its string up to the first "\n".
    virtual std::string GetMessageString(core::UINT nID) const;

    const korvan::windows::KeyTable* GetKeyTable() const { return m_pKeyTable.get(); }

    // Message and command handlers.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnClose();
    core::BOOL OnBarCheck(core::UINT nID);
    void OnUpdateControlBarMenu(commands::CCmdUI* pCmdUI);
    void OnUpdateKeyIndicator(commands::CCmdUI* pCmdUI);
    // F1: help on the active document window, or on the frame itself.
    void OnHelp();
    // Shift+F1: help mode.
    void OnContextHelp();
    void OnUpdateContextHelp(commands::CCmdUI* pCmdUI);

    // Called by the menu bar's popups.
    virtual void OnInitMenuPopup(QMenu* pPopup);
    virtual void OnMenuSelect(core::UINT nID, korvan::windows::MenuItemKind kind);
    virtual void OnMenuClosed();

    core::BOOL m_bAutoMenuEnable = core::TRUE;
    core::UINT m_nIDHelp = 0;

protected:
    virtual core::HWND CreateFrameWidget(CWnd* pParentWnd);
    // What a frame's widget does with a close request: OnClose of the frame pWnd is.
    static void CloseRequested(CWnd* pWnd);
    virtual core::BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    korvan::windows::FrameView* CreateView(CCreateContext* pContext);
    // Puts a new view's window into the frame.
    virtual void PlaceView(korvan::windows::FrameView* pView);
    core::BOOL LoadAccelTable(core::UINT nIDResource);
    // Shows pMenu's popups in the menu bar of this frame's window.
    void SetMenu(CMenu* pMenu);
    CMenu* GetMenu() const { return m_pMenuShown; }
    void OnDestroy() override;
    CFrameWnd* AsFrameWnd() override { return this; }

    void SetActiveContext(CCreateContext* pContext) { m_pCreateContext = pContext; }

    CMenu m_menuDefault;
    std::string m_strTitle;
    core::DWORD m_dwStyle = 0;
    int m_nWindow = 0;
    // Set once the main window is on its way out with the application: the
    // windows closing with it leave its caption as it is, which the window
    // manager would otherwise read and draw again just before the window goes.
    bool m_bEnding = false;

private:
    bool HasFrameWindow() const override { return GetSafeHwnd() != nullptr; }
    core::UINT GetHelpTopic() const override { return m_nIDHelp; }
    void ConnectMenu(CMenu& menu);

    std::unique_ptr<korvan::windows::KeyTable> m_pKeyTable;
    std::vector<std::unique_ptr<korvan::windows::FrameView>> m_views;
    korvan::windows::FrameView* m_pViewActive = nullptr;
    std::vector<CControlBar*> m_controlBars;
    core::DWORD m_dwDockStyle = 0;
    CCreateContext* m_pCreateContext = nullptr;
    CMenu* m_pMenuShown = nullptr;
    std::vector<CMenu*> m_connectedMenus;
};

} // namespace korvan::windows
