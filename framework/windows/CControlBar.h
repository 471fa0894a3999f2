#pragma once

#include "windows/CWnd.h"

class CFrameWnd;

// Bar styles: a bar keeps these bits of its creation style for itself.
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr DWORD CBRS_ALL = 0x0040FFFF;

// A toolbar or status bar of a frame. It registers with its frame on creation,
// which finds it by window id for the bar toggles and updates it when idle.
class CControlBar : public CWnd {
public:
    ~CControlBar() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    DWORD GetBarStyle() const { return m_dwStyle; }
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }

    // Brings the bar's command states up to date; called whenever the event queue runs empty.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) = 0;

    // Shown or hidden by the user or the program, whatever the frame's own state.
    virtual bool IsVisible() const;
    virtual void SetVisible(bool bVisible);
    // Docks the bar at the frame's edge named by its alignment style.
    virtual void DockInFrame() {}
    // The frame's messages (prompts, "Ready"): only the status bar shows them.
    virtual void SetMessageText(LPCTSTR) {}
    virtual std::string GetMessageText() const { return {}; }

protected:
    CControlBar() = default;
    // Splits the creation style into the bar's bits and the window's, and registers with the frame.
    void AttachToFrame(CFrameWnd* pFrame, DWORD dwStyle, UINT nID);
    void OnDestroy() override;

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;
};
