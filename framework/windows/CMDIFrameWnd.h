#pragma once

#include <cstdint>

#include "windows/CFrameWnd.h"

class CMDIChildWnd;
class QKeyEvent;
class QMdiArea;

namespace korvan::windows {
class WindowList;
enum class Tiling;
} // namespace korvan::windows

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
    // The document windows in the order they were made, only the first nMax of them.
    std::vector<CMDIChildWnd*> GetChildFrames(std::size_t nMax = SIZE_MAX) const;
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

    // The document windows' own keys, before the accelerators: Ctrl+F4 closes
    // the active one, Ctrl+F6 and Ctrl+Shift+F6 go to the next and previous,
    // Alt+- opens its system menu.
    bool TranslateMDISysAccel(const QKeyEvent& key);
    // How far each cascaded window sits from the one before: a title bar's height.
    int CascadeStep() const;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The document windows go with the main frame.
    void OnDestroy() override;

private:
    void Cascade();
    void Tile(korvan::windows::Tiling tiling);
    // Returns the top of the rows of icons, or the area's height when there are none.
    int ArrangeIcons();
    void AppendWindowList(QMenu* pPopup);
    void OnMoreWindows();

    QMdiArea* m_pMdiArea = nullptr;
    std::unique_ptr<korvan::windows::WindowList> m_pWindowList;
    // The windows the list's numbered entries stand for.
    std::vector<CMDIChildWnd*> m_windowListShown;
};
