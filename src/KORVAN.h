#pragma once

#include "afxwin.h"

namespace korvan::app {

// The application: registers the airfoil document type, makes the main frame,
// carries out the command line, and answers Help > About.
class CKORVANApp : public application::CWinApp {
public:
    CKORVANApp();
    ~CKORVANApp() override;

    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    core::BOOL InitInstance() override;

    void OnAppAbout();
};

extern CKORVANApp theApp;

} // namespace korvan::app
