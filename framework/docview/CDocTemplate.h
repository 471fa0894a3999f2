#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commands/CCmdTarget.h"

namespace korvan::windows {
class CFrameWnd;
class CMenu;
} // namespace korvan::windows

namespace korvan::docview {

class CDocManager;
class CDocument;

// Binds a document class to the frame and view classes that show it, under
// one resource number: its document string, menu and icon.
class CDocTemplate : public commands::CCmdTarget {
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen
    };

    ~CDocTemplate() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // Reads the document string and whatever else the template shows.
    virtual void LoadTemplate();
    core::BOOL GetDocString(std::string& rString, DocStringIndex index) const;

    // A new document of the template's class, owned by the template; null when it cannot be made.
    virtual CDocument* CreateNewDocument();
    // A new frame with a view on pDoc, hidden until InitialUpdateFrame shows it.
    virtual windows::CFrameWnd* CreateNewFrame(CDocument* pDoc, windows::CFrameWnd* pOther);
    virtual void InitialUpdateFrame(windows::CFrameWnd* pFrame, CDocument* pDoc, core::BOOL bMakeVisible = core::TRUE);

    // Null path: a new untitled document. Failures are shown to the user.
    virtual CDocument* OpenDocumentFile(core::LPCTSTR lpszPathName, core::BOOL bMakeVisible = core::TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    virtual void AddDocument(std::unique_ptr<CDocument> pDoc);
    // Gives up the document, which is deleted once the current event is handled.
    virtual void RemoveDocument(CDocument* pDoc);
    std::vector<CDocument*> GetDocuments() const;

    // yesAlreadyOpen, with the document, when a document has that path.
    virtual Confidence MatchDocType(core::LPCTSTR lpszPathName, CDocument*& rpDocMatch);
    virtual core::BOOL SaveAllModified();
    virtual void CloseAllDocuments(core::BOOL bEndSession);

    // The menu document windows of this template share; null when it has none.
    virtual windows::CMenu* GetSharedMenu() { return nullptr; }

    // The document manager the template was added to, or null.
    CDocManager* GetDocManager() const { return m_pDocManager; }
    void SetDocManager(CDocManager* pDocManager) { m_pDocManager = pDocManager; }

protected:
    CDocTemplate(core::UINT nIDResource, const core::CRuntimeClass* pDocClass, const core::CRuntimeClass* pFrameClass,
                 const core::CRuntimeClass* pViewClass);

    core::UINT m_nIDResource;
    const core::CRuntimeClass* m_pDocClass;
    const core::CRuntimeClass* m_pFrameClass;
    const core::CRuntimeClass* m_pViewClass;
    std::string m_strDocStrings;
    std::vector<std::unique_ptr<CDocument>> m_docList;
    CDocManager* m_pDocManager = nullptr;
};

} // namespace korvan::docview
