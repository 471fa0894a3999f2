#pragma once

#include "windows/CWnd.h"

namespace korvan::windows {

class CFrameWnd;

// Bar styles: a bar keeps these bits of its creation style for itself.
inline constexpr core::DWORD CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr core::DWORD CBRS_HIDE_INPLACE = 0x0008;
inline constexpr core::DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr core::DWORD CBRS_FLYBY = 0x0020;
inline constexpr core::DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr core::DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr core::DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr core::DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr core::DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr core::DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr core::DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr core::DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr core::DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr core::DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr core::DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr core::DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr core::DWORD CBRS_ALL = 0x0040FFFF;

// A toolbar or status bar of a frame. It registers with its frame on creation,
// which finds it by window id for the bar toggles and updates it when idle.
class CControlBar : public CWnd {
public:
    ~CControlBar() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    core::DWORD GetBarStyle() const { return m_dwStyle; }
    void EnableDocking(core::DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }

    // Brings the bar's command states up to date; called whenever the event queue runs empty.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, core::BOOL bDisableIfNoHandler) = 0;

    // Shown or hidden by the user or the program, whatever the frame's own state.
    virtual bool IsVisible() const;
    virtual void SetVisible(bool bVisible);
    // Docks the bar at the frame's edge named by its alignment style.
    virtual void DockInFrame() {}
    // The frame's messages (prompts, "Ready"): only the status bar shows them.
    virtual void SetMessageText(core::LPCTSTR) {}
    virtual std::string GetMessageText() const { return {}; }

protected:
    CControlBar() = default;
    // Splits the creation style into the bar's bits and the window's, and registers with the frame.
    void AttachToFrame(CFrameWnd* pFrame, core::DWORD dwStyle, core::UINT nID);
    void OnDestroy() override;

    core::DWORD m_dwStyle = 0;
    core::DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;
};

} // namespace korvan::windows
