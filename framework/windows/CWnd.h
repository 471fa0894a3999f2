#pragma once

#include "commands/CCmdTarget.h"

// Window creation parameters, offered to PreCreateWindow before a window is made.
struct CREATESTRUCT {
    DWORD style = 0;
    DWORD dwExStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    LPCTSTR lpszName = nullptr;
    LPCTSTR lpszClass = nullptr;
};

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;

// A window: a command target wrapped around a Qt widget. The widget may be
// destroyed by its Qt parent first; the CWnd then simply has no window any more.
class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    HWND GetSafeHwnd() const { return m_hWnd; }

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    BOOL DestroyWindow();

    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void Invalidate(BOOL bErase = TRUE);
    void UpdateWindow();
    void GetClientRect(RECT* lpRect) const;

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
#endif

protected:
    // Takes ownership of a newly made widget; it is deleted with this CWnd
    // unless Qt deletes it first.
    void Attach(HWND hWnd);

    HWND m_hWnd = nullptr;
};
