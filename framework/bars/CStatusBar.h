#pragma once

#include <string>
#include <vector>

#include "windows/CControlBar.h"

class QLabel;

// Pane styles.
inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_NOBORDERS = 0x0100;
inline constexpr UINT SBPS_STRETCH = 0x08000000;

// The status bar: panes set from a list of ids. ID_SEPARATOR gives the message
// pane, which stretches without a border; any other id is an indicator as wide
// as its string and showing it only while its update handler enables it.
class CStatusBar : public CControlBar {
public:
    CStatusBar();
    ~CStatusBar() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const { return m_panes[nIndex].nID; }
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText);
    std::string GetPaneText(int nIndex) const;
    // The first pane.
    void SetMessageText(LPCTSTR lpszText) override { SetPaneText(0, lpszText); }
    std::string GetMessageText() const override { return GetPaneText(0); }
    int GetPaneWidth(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

private:
    struct Pane {
        UINT nID;
        UINT nStyle;
        std::string text; // what an enabled indicator shows
        QLabel* label;
    };
    std::vector<Pane> m_panes;
};
