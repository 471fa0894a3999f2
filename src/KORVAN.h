#pragma once

#include <optional>
#include <string>
#include <vector>

#include "afxwin.h"

// The application: registers the airfoil document type, makes the main frame,
// carries out the command line, and answers Help > About.
class CKORVANApp : public CWinApp {
public:
    CKORVANApp();
    ~CKORVANApp() override;

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    // --export, --info, --help and --version: carried out without a window.
    std::optional<int> RunWithoutWindow(const std::vector<std::string>& arguments) override;
    BOOL InitInstance() override;

    void OnAppAbout();
};

extern CKORVANApp theApp;
