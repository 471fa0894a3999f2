#pragma once

#include <span>
#include <string>
#include <vector>

#include "commands/CCmdTarget.h"

class CView;

// The data of one document and the list of views that show it.
class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    virtual BOOL OnNewDocument();
    virtual void DeleteContents();

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const std::string& GetPathName() const { return m_strPathName; }

    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    std::span<CView* const> GetViews() const { return m_viewList; }

    // Tells every view but pSender that the document changed.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
#endif

protected:
    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    std::vector<CView*> m_viewList;
};
