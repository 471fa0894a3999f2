#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "resources/ResourceConstants.h"
#include "windows/CControlBar.h"

class QAction;
class QMainWindow;
class QToolButton;

namespace korvan::windows {
class ToolbarDockedWidget;
class ToolbarFloatWindow;
class ToolbarFlyby;
class ToolbarImages;
} // namespace korvan::windows

// Toolbar control style: buttons without a border until the pointer is on them.
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;

// A toolbar of a frame, its buttons loaded from a toolbar resource and the
// bitmap of the same number. It docks at the frame's edges or floats in a
// small window of its own, where it can be resized into rows. Its buttons send
// their commands through the frame, and their states follow the commands'
// update handlers whenever the event queue runs empty.
class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, RECT rcBorders = {0, 0, 0, 0},
                  UINT nID = AFX_IDW_TOOLBAR);
    // FALSE when the toolbar resource or its bitmap cannot be loaded.
    BOOL LoadToolBar(UINT nIDResource);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    // The command of entry nIndex; ID_SEPARATOR for a separator.
    UINT GetItemID(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

    bool IsVisible() const override;
    void SetVisible(bool bVisible) override;
    void DockInFrame() override;

    // Docks at one frame edge: CBRS_ALIGN_LEFT, _TOP, _RIGHT or _BOTTOM.
    void Dock(DWORD dwAlign);
    // Floats with the floating window's top-left corner at screenPos.
    void Float(POINT screenPos);
    bool IsFloating() const { return m_bFloating; }

    // The small frame window the bar floats in; hidden while the bar is docked.
    QWidget* GetFloatingWindow() const;
    // The button of entry nIndex where the bar is now, docked or floating; null for a separator.
    QToolButton* GetButton(int nIndex) const;

protected:
    void OnDestroy() override;

private:
    struct Button {
        UINT nID;
        int nImage;            // -1 for a separator
        QAction* action;       // the state both the docked and the floating button show
        QToolButton* floating; // the button in the floating window
    };

    QMainWindow* MainWindow() const;
    void AddButtons(const std::vector<std::uint16_t>& commands);
    void MakeFloatWindow();
    DWORD AllowedEdges() const;
    void ApplyDockingStyle();
    void UpdateIcons();
    void ShowPrompt(UINT nID);
    void OnDragEnded(POINT screenPos);

    korvan::windows::ToolbarDockedWidget* m_pDocked = nullptr;
    korvan::windows::ToolbarFloatWindow* m_pFloatWindow = nullptr;
    korvan::windows::ToolbarFlyby* m_pFlyby = nullptr;
    std::unique_ptr<korvan::windows::ToolbarImages> m_pImages;
    std::vector<Button> m_buttons;
    DWORD m_dwCtrlStyle = 0;
    DWORD m_dwLastDock = CBRS_ALIGN_TOP;
    bool m_bFloating = false;
};
