#pragma once

#include <string>
#include <vector>

#include "windows/CControlBar.h"

class QLabel;

namespace korvan::bars {

// Pane styles.
inline constexpr core::UINT SBPS_NORMAL = 0x0000;
inline constexpr core::UINT SBPS_NOBORDERS = 0x0100;
inline constexpr core::UINT SBPS_STRETCH = 0x08000000;

// The status bar: panes set from a list of ids. ID_SEPARATOR gives the message
// pane, which stretches without a border; any other id is an indicator as wide
// as its string and showing it only while its update handler enables it.
class CStatusBar : public windows::CControlBar {
public:
    CStatusBar();
    ~CStatusBar() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    core::BOOL Create(windows::CWnd* pParentWnd, core::DWORD dwStyle, core::UINT nID);
    core::BOOL SetIndicators(const core::UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    core::UINT GetItemID(int nIndex) const { return m_panes[nIndex].nID; }
    core::BOOL SetPaneText(int nIndex, core::LPCTSTR lpszNewText);
    std::string GetPaneText(int nIndex) const;
    // The first pane.
    void SetMessageText(core::LPCTSTR lpszText) override { SetPaneText(0, lpszText); }
    std::string GetMessageText() const override { return GetPaneText(0); }
    int GetPaneWidth(int nIndex) const;

    void OnUpdateCmdUI(windows::CFrameWnd* pTarget, core::BOOL bDisableIfNoHandler) override;

private:
    struct Pane {
        core::UINT nID;
        core::UINT nStyle;
        std::string text; // what an enabled indicator shows
        QLabel* label;
    };
    std::vector<Pane> m_panes;
};

} // namespace korvan::bars
