#pragma once

#include "docview/CDocTemplate.h"
#include "windows/CMenu.h"

// A template whose documents each open in document windows of their own
// inside the main frame, all sharing the template's menu.
class CMultiDocTemplate : public CDocTemplate {
public:
    CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                      const CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    void LoadTemplate() override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // The document string's name followed by the count of new documents plus one.
    void SetDefaultTitle(CDocument* pDocument) override;
    CMenu* GetSharedMenu() override { return m_menuShared.IsLoaded() ? &m_menuShared : nullptr; }

private:
    CMenu m_menuShared;
    // New documents made so far; it only grows, so titles are never reused.
    UINT m_nUntitledCount = 0;
};
