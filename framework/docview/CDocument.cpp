#include "docview/CDocument.h"

#include <algorithm>

#include "docview/CView.h"

const CRuntimeClass* CDocument::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CDocument, CCmdTarget>("CDocument");
    return &record;
}

const CRuntimeClass* CDocument::GetRuntimeClass() const
{
    return GetThisClass();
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

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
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
}

void CDocument::RemoveView(CView* pView)
{
    ASSERT(pView->m_pDocument == this);
    std::erase(m_viewList, pView);
    pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (CView* pView : m_viewList) {
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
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
    dc << "title " << m_strTitle << ", path " << m_strPathName << ", modified " << int(m_bModified)
       << ", views " << static_cast<int>(m_viewList.size()) << "\n";
}
#endif
