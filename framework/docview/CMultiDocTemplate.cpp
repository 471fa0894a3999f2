/*
 * Opens new or existing documents, each in a frame of its own, with one loaded menu shared between
 * them. OpenDocumentFile makes the document first, then its frame, then fills the document from
 * the path or as a new one, and runs the frame's initial update last. A failure before that update
 * takes back what the earlier steps made and returns null.
 */
#include "docview/CMultiDocTemplate.h"

#include "docview/CDocument.h"
#include "resources/ResourceConstants.h"
#include "windows/CFrameWnd.h"
#include "windows/MessageBox.h"

namespace korvan::docview {

using namespace korvan::core;
using namespace korvan::windows;

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                                     const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
    // A virtual call in a constructor stops at this class, so an override in a derived class does
    // not run here.
    LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate() = default;

const CRuntimeClass* CMultiDocTemplate::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CMultiDocTemplate, CDocTemplate>("CMultiDocTemplate");
    return &record;
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    if (!m_menuShared.LoadMenu(m_nIDResource))
        TRACE("Warning: no shared menu for document template %u\n", m_nIDResource);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
    if (pFrame == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK | MB_ICONEXCLAMATION);
        RemoveDocument(pDocument);
        return nullptr;
    }

    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            TRACE("CDocument::OnNewDocument returned FALSE\n");
            // The frame goes before the document, so that a view closing with it can still leave
            // the document in CView::OnDestroy.
            pFrame->DestroyWindow();
            RemoveDocument(pDocument);
            return nullptr;
        }
        // Counted only on success: after two new documents a failed third leaves the count at 2,
        // and the next attempt gets the number 3 again.
        ++m_nUntitledCount;
    } else {
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            TRACE("CDocument::OnOpenDocument returned FALSE\n");
            pFrame->DestroyWindow();
            RemoveDocument(pDocument);
            return nullptr;
        }
        pDocument->SetPathName(lpszPathName);
    }
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    std::string name;
    GetDocString(name, docName);
    pDocument->SetTitle((name + std::to_string(m_nUntitledCount + 1)).c_str());
}

} // namespace korvan::docview
