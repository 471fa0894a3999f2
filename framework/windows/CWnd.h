#pragma once

#include <memory>
#include <string>

#include "commands/CCmdTarget.h"

namespace korvan::windows {

class CFrameWnd;

// Window creation parameters, offered to PreCreateWindow before a window is made.
struct CREATESTRUCT {
    core::DWORD style = 0;
    core::DWORD dwExStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    core::LPCTSTR lpszName = nullptr;
    core::LPCTSTR lpszClass = nullptr;
};
using LPCREATESTRUCT = CREATESTRUCT*;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;

// A window: a command target wrapped around a Qt widget.
//
// Destroying a window (DestroyWindow, or Qt deleting the widget with its parent)
// first calls OnDestroy while the object is whole, then lets the widget go at
// the next turn of the event loop, since it may be in the middle of handling
// one of its own events. PostNcDestroy runs last; objects that own themselves
// (frames) hand themselves over for deletion there.
class CWnd : public commands::CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // The CWnd wrapped around a widget, or null when the widget is not one of ours.
    static CWnd* FromHandle(core::HWND hWnd);

    // Hands a window object to the framework, which deletes it once its window
    // has been destroyed (or its creation failed): frames live as long as their
    // windows, whoever closes them.
    template <class T> static T* Adopt(std::unique_ptr<T> pWnd)
    {
        T* p = pWnd.get();
        AdoptWindow(std::move(pWnd));
        return p;
    }
    core::HWND GetSafeHwnd() const { return m_hWnd; }

    // The nearest frame among the window's parents.
    CFrameWnd* GetParentFrame() const;

    virtual core::BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual core::BOOL DestroyWindow();

    core::BOOL ShowWindow(int nCmdShow);
    void Invalidate(core::BOOL bErase = core::TRUE);
    void UpdateWindow();
    void SetWindowText(core::LPCTSTR lpszString);
    const std::string& GetWindowText() const { return m_strWindowText; }
    core::UINT GetDlgCtrlID() const { return m_nID; }
    void SetDlgCtrlID(core::UINT nID) { m_nID = nID; }

    // Help > Help Topics: the help file's list of topics.
    void OnHelpFinder();

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(core::CDumpContext& dc) const override;
#endif

protected:
    // Wraps this CWnd around a newly made widget.
    void Attach(core::HWND hWnd);
    // Sends WM_CREATE through the message map; 0 when no map handles it.
    int SendCreate(CREATESTRUCT& cs);

    virtual void OnDestroy() {}
    // The last call a window object gets; an adopted one is deleted after it.
    virtual void PostNcDestroy();
    // This window as a frame, null when it is none: a window finds its frame
    // among its parents knowing no more of frames than their name.
    virtual CFrameWnd* AsFrameWnd();

    core::HWND m_hWnd = nullptr;

private:
    static void AdoptWindow(std::unique_ptr<CWnd> pWnd);
    void ReleaseWindow();

    std::string m_strWindowText;
    core::UINT m_nID = 0;
};

} // namespace korvan::windows
