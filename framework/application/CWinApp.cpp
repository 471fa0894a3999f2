#include "application/CWinApp.h"

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    ASSERT(g_pApp == nullptr);
    if (lpszAppName != nullptr)
        m_pszAppName = lpszAppName;
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

const CRuntimeClass* CWinApp::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CWinApp, CCmdTarget>("CWinApp");
    return &record;
}

const CRuntimeClass* CWinApp::GetRuntimeClass() const
{
    return GetThisClass();
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}
