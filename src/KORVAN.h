#pragma once

#include <memory>

#include "afxwin.h"

class CKORVANDoc;
class CKORVANView;

class CKORVANApp : public CWinApp {
public:
    CKORVANApp();
    ~CKORVANApp() override;

    BOOL InitInstance() override;

private:
    // Until the program has its main window, it shows one view on one new
    // document in a window of its own.
    std::unique_ptr<CKORVANDoc> m_pDocument;
    std::unique_ptr<CKORVANView> m_pView;
};

extern CKORVANApp theApp;
