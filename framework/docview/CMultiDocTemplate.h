#pragma once

#include "docview/CDocTemplate.h"
#include "windows/CMenu.h"

namespace korvan::docview {

// A template whose documents each open in document windows of their own
// inside the main frame, all sharing the template's menu.
class CMultiDocTemplate : public CDocTemplate {
public:
    CMultiDocTemplate(core::UINT nIDResource, const core::CRuntimeClass* pDocClass,
                      const core::CRuntimeClass* pFrameClass, const core::CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    void LoadTemplate() override;
    CDocument* OpenDocumentFile(core::LPCTSTR lpszPathName, core::BOOL bMakeVisible = core::TRUE) override;
    // The document string's name followed by the count of new documents plus one.
    void SetDefaultTitle(CDocument* pDocument) override;
    windows::CMenu* GetSharedMenu() override { return m_menuShared.IsLoaded() ? &m_menuShared : nullptr; }

private:
    windows::CMenu m_menuShared;
    // New documents made so far; it only grows, so titles are never reused.
    core::UINT m_nUntitledCount = 0;
};

} // namespace korvan::docview
