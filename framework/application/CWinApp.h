#pragma once

#include <string>

#include "commands/CCmdTarget.h"

class CWnd;

// The application object. The program defines exactly one, globally; the
// framework's entry point runs InitInstance, the event loop and ExitInstance on it.
class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    CWnd* m_pMainWnd = nullptr;
    std::string m_pszAppName;
    int m_nCmdShow = 1;
};

// The application object, or null before it is constructed.
CWinApp* AfxGetApp();
