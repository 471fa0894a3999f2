#include "KORVAN.h"

#include "KORVANDoc.h"
#include "KORVANView.h"

CKORVANApp theApp;

CKORVANApp::CKORVANApp() : CWinApp(nullptr) {}

CKORVANApp::~CKORVANApp() = default;

BOOL CKORVANApp::InitInstance()
{
    m_pDocument.reset(DynamicDowncast<CKORVANDoc>(CKORVANDoc::GetThisClass()->CreateObject().release()));
    m_pView.reset(DynamicDowncast<CKORVANView>(CKORVANView::GetThisClass()->CreateObject().release()));
    if (!m_pDocument || !m_pView || !m_pDocument->OnNewDocument())
        return FALSE;
    m_pDocument->SetTitle("KORVAN1");
    m_pDocument->AddView(m_pView.get());
    CREATESTRUCT cs;
    cs.cx = 640;
    cs.cy = 400;
    if (!m_pView->Create(nullptr, cs))
        return FALSE;
    m_pMainWnd = m_pView.get();
    m_pView->ShowWindow(m_nCmdShow);
    return TRUE;
}
