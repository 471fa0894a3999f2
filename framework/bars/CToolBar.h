#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "resources/ResourceConstants.h"
#include "windows/CControlBar.h"

class QAction;
class QMainWindow;
class QToolButton;

namespace korvan::bars {

class ToolbarDockedWidget;
class ToolbarFloatWindow;
class ToolbarFlyby;
class ToolbarImages;

// Toolbar control style: buttons without a border until the pointer is on them.
inline constexpr core::DWORD TBSTYLE_FLAT = 0x0800;

// A toolbar of a frame, its buttons loaded from a toolbar resource and the
// bitmap of the same number. It docks at the frame's edges or floats in a
// small window of its own, where it can be resized into rows. Its buttons send
// their commands through the frame, and their states follow the commands'
// update handlers whenever the event queue runs empty.
class CToolBar : public windows::CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    core::BOOL CreateEx(windows::CWnd* pParentWnd, core::DWORD dwCtrlStyle = TBSTYLE_FLAT,
                        core::DWORD dwStyle = WS_CHILD | WS_VISIBLE | windows::CBRS_ALIGN_TOP,
                        core::RECT rcBorders = {0, 0, 0, 0}, core::UINT nID = AFX_IDW_TOOLBAR);
    // FALSE when the toolbar resource or its bitmap cannot be loaded.
    core::BOOL LoadToolBar(core::UINT nIDResource);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    // The command of entry nIndex; ID_SEPARATOR for a separator.
    core::UINT GetItemID(int nIndex) const;

    void OnUpdateCmdUI(windows::CFrameWnd* pTarget, core::BOOL bDisableIfNoHandler) override;

    bool IsVisible() const override;
    void SetVisible(bool bVisible) override;
    void DockInFrame() override;

    // Docks at one frame edge: CBRS_ALIGN_LEFT, _TOP, _RIGHT or _BOTTOM.
    void Dock(core::DWORD dwAlign);
    // Floats with the floating window's top-left corner at screenPos.
    void Float(core::POINT screenPos);
    bool IsFloating() const { return m_bFloating; }

    // The small frame window the bar floats in; hidden while the bar is docked.
    QWidget* GetFloatingWindow() const;
    // The button of entry nIndex where the bar is now, docked or floating; null for a separator.
    QToolButton* GetButton(int nIndex) const;

protected:
    void OnDestroy() override;

private:
    struct Button {
        core::UINT nID;
        int nImage;            // -1 for a separator
        QAction* action;       // the state both the docked and the floating button show
        QToolButton* floating; // the button in the floating window
    };

    QMainWindow* MainWindow() const;
    void AddButtons(const std::vector<std::uint16_t>& commands);
    void MakeFloatWindow();
    core::DWORD AllowedEdges() const;
    void ApplyDockingStyle();
    void UpdateIcons();
    void ShowPrompt(core::UINT nID);
    void OnDragEnded(core::POINT screenPos);

    korvan::bars::ToolbarDockedWidget* m_pDocked = nullptr;
    korvan::bars::ToolbarFloatWindow* m_pFloatWindow = nullptr;
    korvan::bars::ToolbarFlyby* m_pFlyby = nullptr;
    std::unique_ptr<korvan::bars::ToolbarImages> m_pImages;
    std::vector<Button> m_buttons;
    core::DWORD m_dwCtrlStyle = 0;
    core::DWORD m_dwLastDock = windows::CBRS_ALIGN_TOP;
    bool m_bFloating = false;
};

} // namespace korvan::bars
