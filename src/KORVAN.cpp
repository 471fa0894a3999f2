/*
 * Starts the application: InitInstance registers the document template, creates the main frame,
 * carries out the command line and only then shows the window. A failure in the last two steps
 * before showing returns FALSE, which ends the startup. Commands that the map here does not list
 * go on to CWinApp's map.
 */
#include "KORVAN.h"

#include "AboutDlg.h"
#include "ChildFrm.h"
#include "KORVANDoc.h"
#include "KORVANView.h"
#include "MainFrm.h"
#include "resource.h"

namespace korvan::app {

using namespace korvan::application;
using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::docview;
using namespace korvan::windows;

CKORVANApp theApp;

CKORVANApp::CKORVANApp() : CWinApp(nullptr) {}

CKORVANApp::~CKORVANApp() = default;

const AFX_MSGMAP* CKORVANApp::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnCommand<&CKORVANApp::OnAppAbout>(ID_APP_ABOUT),
        OnCommand<&CWinApp::OnFileNew>(ID_FILE_NEW),
        OnCommand<&CWinApp::OnFileOpen>(ID_FILE_OPEN),
    };
    static constexpr AFX_MSGMAP map{&CWinApp::GetThisMessageMap, entries};
    return &map;
}

BOOL CKORVANApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    // The template ties document, frame and view together by their class records. It is registered
    // before the command line runs, because creating or opening a document needs it.
    AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_KORVANTYPE, CKORVANDoc::GetThisClass(),
                                                       CChildFrame::GetThisClass(), CKORVANView::GetThisClass()));

    // The frame belongs to its window from here on: a failed LoadFrame has
    // already destroyed it.
    CMainFrame* pMainFrame = CWnd::Adopt(std::make_unique<CMainFrame>());
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    // Set before the command line is processed, since the first document window opens inside the
    // main frame.
    m_pMainWnd = pMainFrame;

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    pMainFrame->ShowWindow(m_nCmdShow);
    pMainFrame->UpdateWindow();
    return TRUE;
}

void CKORVANApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

} // namespace korvan::app
