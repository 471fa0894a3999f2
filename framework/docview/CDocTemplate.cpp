/*
 * Makes documents and frames from runtime class records and owns the documents. CreateNewDocument
 * puts a new document in m_docList, the list that matching, saving and closing work from, and
 * RemoveDocument takes it out again. CreateNewFrame hands the document, the view class and the
 * shared menu to the frame through a CCreateContext; InitialUpdateFrame is the separate step that
 * follows. LoadTemplate has to run before GetDocString can find any text, since m_strDocStrings
 * starts empty.
 */
#include "docview/CDocTemplate.h"

#include <algorithm>

#include "docview/CDocument.h"
#include "docview/FilePath.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/CFrameWnd.h"
#include "windows/DeferredDelete.h"

namespace korvan::docview {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::windows;

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate() = default;

const CRuntimeClass* CDocTemplate::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CDocTemplate, CCmdTarget>("CDocTemplate");
    return &record;
}

void CDocTemplate::LoadTemplate()
{
    m_strDocStrings = korvan::resources::ApplicationResources().LoadString(m_nIDResource).value_or("");
}

BOOL CDocTemplate::GetDocString(std::string& rString, DocStringIndex index) const
{
    // The fields are separated by newlines and counted from 0. For "A\nB\nC" and index 1, the loop
    // finds the newline at 1 and sets begin to 2; the next newline is at 3, so substr(2, 1) gives
    // "B". For the last field find returns npos, and substr cuts the oversized length at the end
    // of the string.
    std::size_t begin = 0;
    for (int i = 0; i < index; ++i) {
        begin = m_strDocStrings.find('\n', begin);
        if (begin == std::string::npos) {
            rString.clear();
            return FALSE;
        }
        ++begin;
    }
    rString = m_strDocStrings.substr(begin, m_strDocStrings.find('\n', begin) - begin);
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    std::unique_ptr<CObject> object = m_pDocClass != nullptr ? m_pDocClass->CreateObject() : nullptr;
    CDocument* pDoc = DynamicDowncast<CDocument>(object.get());
    if (pDoc == nullptr) {
        TRACE("Warning: dynamic create of document type failed\n");
        return nullptr;
    }
    // Released only after the cast has succeeded: an object of the wrong class is still held by
    // the unique_ptr and is deleted on the early return.
    object.release();
    AddDocument(std::unique_ptr<CDocument>(pDoc));
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    std::unique_ptr<CObject> object = m_pFrameClass != nullptr ? m_pFrameClass->CreateObject() : nullptr;
    CFrameWnd* pFrame = DynamicDowncast<CFrameWnd>(object.get());
    if (pFrame == nullptr) {
        TRACE("Warning: dynamic create of frame failed\n");
        return nullptr;
    }
    object.release();
    CWnd::Adopt(std::unique_ptr<CFrameWnd>(pFrame));

    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pSharedMenu = GetSharedMenu();
    // A failed LoadFrame has already handed the frame back for deletion.
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        TRACE("Warning: couldn't create a frame\n");
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::AddDocument(std::unique_ptr<CDocument> pDoc)
{
    pDoc->SetDocTemplate(this);
    m_docList.push_back(std::move(pDoc));
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    auto found = std::find_if(m_docList.begin(), m_docList.end(),
                              [pDoc](const std::unique_ptr<CDocument>& each) { return each.get() == pDoc; });
    if (found == m_docList.end())
        return;
    // Moved out before the erase, which would otherwise delete the document at once.
    // CDocument::OnCloseDocument calls this on itself, so the object has to outlive the call.
    std::unique_ptr<CDocument> document = std::move(*found);
    m_docList.erase(found);
    document->SetDocTemplate(nullptr);
    korvan::windows::DeleteLater(std::move(document));
}

std::vector<CDocument*> CDocTemplate::GetDocuments() const
{
    std::vector<CDocument*> documents;
    for (const std::unique_ptr<CDocument>& pDoc : m_docList)
        documents.push_back(pDoc.get());
    return documents;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    const std::string wanted = korvan::docview::ResolvedPath(lpszPathName);
    for (const std::unique_ptr<CDocument>& pDoc : m_docList) {
        // An untitled document has an empty path and is skipped. Both sides are resolved, so a
        // document opened through a link matches its target.
        if (!pDoc->GetPathName().empty() && korvan::docview::ResolvedPath(pDoc->GetPathName()) == wanted) {
            rpDocMatch = pDoc.get();
            return yesAlreadyOpen;
        }
    }
    // The template has no file extension of its own: every file may be one of its documents.
    return yesAttemptForeign;
}

BOOL CDocTemplate::SaveAllModified()
{
    for (CDocument* pDoc : GetDocuments()) {
        // The first refusal ends the round; documents already saved by then stay saved.
        if (!pDoc->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Walks the copy that GetDocuments returns, because OnCloseDocument removes the document from
    // m_docList and would invalidate an iterator into it.
    for (CDocument* pDoc : GetDocuments())
        pDoc->OnCloseDocument();
}

} // namespace korvan::docview
