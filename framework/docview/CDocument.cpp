/*
 * Keeps a document's title, path, modified flag and views, and takes it through saving and
 * closing. File > Save and Save As both end in DoSave, which asks for a name when it is given
 * none, writes through OnSaveDocument and then takes on the name through SetPathName. OnFileClose
 * goes on to OnCloseDocument only when SaveModified agrees; that destroys the frames and has the
 * owning template give the document up. AddView and RemoveView keep the view list and each view's
 * m_pDocument in step.
 */
#include "docview/CDocument.h"

#include <algorithm>

#include "docview/CDocManager.h"
#include "docview/CDocTemplate.h"
#include "docview/CView.h"
#include "docview/FilePath.h"
#include "resources/ResourceConstants.h"
#include "windows/CFrameWnd.h"
#include "windows/MessageBox.h"

namespace korvan::docview {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::resources;
using namespace korvan::windows;

const CRuntimeClass* CDocument::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CDocument, CCmdTarget>("CDocument");
    return &record;
}

const AFX_MSGMAP* CDocument::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnCommand<&CDocument::OnFileClose>(ID_FILE_CLOSE),
        OnCommand<&CDocument::OnFileSave>(ID_FILE_SAVE),
        OnCommand<&CDocument::OnFileSaveAs>(ID_FILE_SAVE_AS),
    };
    static constexpr AFX_MSGMAP map{&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

CDocument::~CDocument()
{
    // Views outlive nothing they point to: detach any that are still attached.
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    // Made absolute first, because the title and the recent-file entry are both derived from the
    // stored path.
    m_strPathName = korvan::docview::AbsolutePath(lpszPathName);
    SetTitle(korvan::docview::FileTitleOf(m_strPathName).c_str());
    if (bAddToMRU) {
        if (CDocManager* pDocManager = GetDocManager())
            pDocManager->AddToRecentFileList(m_strPathName.c_str());
    }
}

void CDocument::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified != FALSE;
}

void CDocument::AddView(CView* pView)
{
    ASSERT(pView->m_pDocument == nullptr);
    ASSERT(std::find(m_viewList.begin(), m_viewList.end(), pView) == m_viewList.end());
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    // A new view can bring a second frame, and then the first frame's caption needs a number too.
    UpdateFrameCounts();
}

void CDocument::RemoveView(CView* pView)
{
    ASSERT(pView->m_pDocument == this);
    std::erase(m_viewList, pView);
    pView->m_pDocument = nullptr;
    UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (CView* pView : m_viewList) {
        // A null pSender matches no view, so every view is updated.
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::UpdateFrameCounts()
{
    // The frames in the order of the document's views, each once.
    std::vector<CFrameWnd*> frames;
    for (CView* pView : m_viewList) {
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr && std::find(frames.begin(), frames.end(), pFrame) == frames.end())
            frames.push_back(pFrame);
    }
    // Two views in frame A and one in frame B give the list A, B and the numbers 1 and 2. When B's
    // view is removed, A is alone and gets 0, which stands for no number.
    const bool numbered = frames.size() > 1;
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i]->SetWindowNumber(numbered ? static_cast<int>(i) + 1 : 0);
    for (CFrameWnd* pFrame : frames)
        pFrame->OnUpdateFrameTitle(TRUE);
}

bool CDocument::IsShownOnlyIn(const CFrameWnd* pFrame) const
{
    // Also true for a document without views, since all_of holds for an empty list; CanCloseFrame
    // then asks about unsaved changes.
    return std::all_of(m_viewList.begin(), m_viewList.end(),
                       [pFrame](CView* pView) { return pView->GetParentFrame() == pFrame; });
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    return IsShownOnlyIn(pFrame) ? SaveModified() : TRUE;
}

bool CDocument::OpenAnotherFrame(CFrameWnd* pOther)
{
    if (m_pDocTemplate == nullptr)
        return false;
    CFrameWnd* pFrame = m_pDocTemplate->CreateNewFrame(this, pOther);
    if (pFrame == nullptr) {
        TRACE("Warning: failed to create new frame\n");
        // The result tells whether there was a template to ask, not whether a window came of it:
        // false is kept for a document without one.
        return true;
    }
    m_pDocTemplate->InitialUpdateFrame(pFrame, this);
    return true;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    // An untitled document has no path to take a file name from, so the prompt shows its title.
    const std::string name = m_strPathName.empty() ? m_strTitle : korvan::docview::FileTitleOf(m_strPathName);
    const std::string prompt = AfxFormatString1(AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt.c_str(), MB_YESNOCANCEL | MB_ICONEXCLAMATION, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::DoFileSave()
{
    // An untitled document passes null, which makes DoSave ask for a name.
    return DoSave(m_strPathName.empty() ? nullptr : m_strPathName.c_str());
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    std::string newName = lpszPathName != nullptr ? lpszPathName : "";
    if (newName.empty()) {
        CDocManager* pDocManager = GetDocManager();
        // The dialog starts from the current path or, for an untitled document, from its title;
        // DoPromptFileName overwrites newName with the choice.
        newName = m_strPathName.empty() ? m_strTitle : m_strPathName;
        if (pDocManager == nullptr ||
            !pDocManager->DoPromptFileName(newName, AFX_IDS_SAVEFILE, CDocManager::FileDialog::Save))
            return FALSE;
    }
    if (!OnSaveDocument(newName.c_str()))
        return FALSE;
    // The name is taken on only after the write has succeeded, so a failed Save As leaves the
    // document with its old path and title.
    if (bReplace)
        SetPathName(newName.c_str());
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // The frames are collected before the first is destroyed, because RemoveView changes
    // m_viewList and the loop must not walk a list that shrinks under it. A frame with several
    // views is listed once, so it is destroyed once.
    std::vector<CFrameWnd*> frames;
    for (CView* pView : m_viewList) {
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr && std::find(frames.begin(), frames.end(), pFrame) == frames.end())
            frames.push_back(pFrame);
    }
    for (CFrameWnd* pFrame : frames)
        pFrame->DestroyWindow();
    DeleteContents();
    // Comes last: the template gives up ownership here, and the document lives on only until its
    // deferred deletion.
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

CDocManager* CDocument::GetDocManager() const
{
    return m_pDocTemplate != nullptr ? m_pDocTemplate->GetDocManager() : nullptr;
}

bool CDocument::OnCmdMsg(const CommandRequest& request)
{
    if (CCmdTarget::OnCmdMsg(request))
        return true;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(request);
}

void CDocument::OnFileClose()
{
    // FALSE means that the user cancelled or that the save failed; the document then stays open
    // with its changes.
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

#ifdef _DEBUG
void CDocument::AssertValid() const
{
    CCmdTarget::AssertValid();
    for (const CView* pView : m_viewList)
        ASSERT(pView->m_pDocument == this);
}

void CDocument::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "title " << m_strTitle << ", path " << m_strPathName << ", modified " << int(m_bModified) << ", views "
       << static_cast<int>(m_viewList.size()) << "\n";
}
#endif

} // namespace korvan::docview
