#pragma once

#include <cstdint>

#include "windows/MdiFrame.h"

class QKeyEvent;
class QMdiArea;

namespace korvan::windows {

class CMDIChildWnd;

class WindowList;
enum class Tiling;

// The main frame of a multiple-document program: document windows live in its
// client area (a QMdiArea), and it shows the active one's shared menu.
class CMDIFrameWnd : public korvan::windows::MdiFrame {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    CMDIChildWnd* MDIGetActive() const override;
    // The document windows in the order they were made, only the first nMax of them.
    std::vector<CMDIChildWnd*> GetChildFrames(std::size_t nMax = SIZE_MAX) const;
    void MDIActivate(CMDIChildWnd* pChild) override;
    void MDINext() override;
    void MDIPrev() override;
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }

    bool HasClientArea() const override { return m_pMdiArea != nullptr; }
    void AddChild(CMDIChildWnd& child) override;
    void RemoveChild(CMDIChildWnd& child) override;
    bool PlaceInCascade(CMDIChildWnd& child) override;

    // The route of the main frame: the active document window first (its view,
    // document, template, itself and the application), then the main frame's
    // own maps and the application once more.
    bool OnCmdMsg(const commands::CommandRequest& request) override;
    docview::CDocument* GetActiveDocument() override;
    CFrameWnd* GetActiveFrame() override;
    void OnUpdateFrameTitle(core::BOOL bAddToTitle) override;
    void OnInitMenuPopup(QMenu* pPopup) override;

    void OnMDIActivate() override;

    void OnWindowNew();
    void OnMDIWindowCmd(core::UINT nID);
    void OnUpdateMDIWindowCmd(commands::CCmdUI* pCmdUI);
    void OnWindowListEntry(core::UINT nID);

    // The document windows' own keys, before the accelerators: Ctrl+F4 closes
    // the active one, Ctrl+F6 and Ctrl+Shift+F6 go to the next and previous,
    // Alt+- opens its system menu.
    bool TranslateMDISysAccel(const QKeyEvent& key);

protected:
    core::BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The document windows go with the main frame.
    void OnDestroy() override;

private:
    // How far each cascaded window sits from the one before: a title bar's height.
    int CascadeStep() const;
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

} // namespace korvan::windows
