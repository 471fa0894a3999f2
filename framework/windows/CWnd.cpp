#include "windows/CWnd.h"

#include <QWidget>

const CRuntimeClass* CWnd::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CWnd, CCmdTarget>("CWnd");
    return &record;
}

const CRuntimeClass* CWnd::GetRuntimeClass() const
{
    return GetThisClass();
}

CWnd::~CWnd()
{
    DestroyWindow();
}

void CWnd::Attach(HWND hWnd)
{
    ASSERT(m_hWnd == nullptr);
    m_hWnd = hWnd;
    QObject::connect(hWnd, &QObject::destroyed, hWnd, [this] { m_hWnd = nullptr; });
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    QObject::disconnect(hWnd, &QObject::destroyed, hWnd, nullptr);
    delete hWnd;
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    ASSERT(m_hWnd != nullptr);
    const BOOL wasVisible = m_hWnd->isVisible();
    switch (nCmdShow) {
    case SW_HIDE:
        m_hWnd->hide();
        break;
    case SW_SHOWMINIMIZED:
        m_hWnd->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        m_hWnd->showMaximized();
        break;
    default:
        m_hWnd->show();
        break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd != nullptr && m_hWnd->isVisible();
}

void CWnd::Invalidate(BOOL)
{
    if (m_hWnd != nullptr)
        m_hWnd->update();
}

void CWnd::UpdateWindow()
{
    if (m_hWnd != nullptr)
        m_hWnd->repaint();
}

void CWnd::GetClientRect(RECT* lpRect) const
{
    ASSERT(m_hWnd != nullptr);
    const QRect rect = m_hWnd->rect();
    *lpRect = {0, 0, rect.width(), rect.height()};
}

#ifdef _DEBUG
void CWnd::AssertValid() const
{
    CCmdTarget::AssertValid();
}

void CWnd::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "window " << reinterpret_cast<long long>(m_hWnd) << "\n";
}
#endif
