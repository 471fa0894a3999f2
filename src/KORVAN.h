#pragma once

#include "afxwin.h"

// The application: registers the airfoil document type, makes the main frame,
// carries out the command line, and answers Help > About.
class CKORVANApp : public CWinApp {
public:
    CKORVANApp();
    ~CKORVANApp() override;

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    BOOL InitInstance() override;

    void OnAppAbout();
};

extern CKORVANApp theApp;
