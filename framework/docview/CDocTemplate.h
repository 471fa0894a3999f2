#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commands/CCmdTarget.h"

class CDocManager;
class CDocument;
class CFrameWnd;
class CMenu;

// Binds a document class to the frame and view classes that show it, under
// one resource number: its document string, menu and icon.
class CDocTemplate : public CCmdTarget {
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

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // Reads the document string and whatever else the template shows.
    virtual void LoadTemplate();
    BOOL GetDocString(std::string& rString, DocStringIndex index) const;

    // A new document of the template's class, owned by the template; null when it cannot be made.
    virtual CDocument* CreateNewDocument();
    // A new frame with a view on pDoc, hidden until InitialUpdateFrame shows it.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

    // Null path: a new untitled document. Failures are shown to the user.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    virtual void AddDocument(std::unique_ptr<CDocument> pDoc);
    // Gives up the document, which is deleted once the current event is handled.
    virtual void RemoveDocument(CDocument* pDoc);
    std::vector<CDocument*> GetDocuments() const;

    // yesAlreadyOpen, with the document, when a document has that path.
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);

    // The menu document windows of this template share; null when it has none.
    virtual CMenu* GetSharedMenu() { return nullptr; }

    // The document manager the template was added to, or null.
    CDocManager* GetDocManager() const { return m_pDocManager; }
    void SetDocManager(CDocManager* pDocManager) { m_pDocManager = pDocManager; }

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::string m_strDocStrings;
    std::vector<std::unique_ptr<CDocument>> m_docList;
    CDocManager* m_pDocManager = nullptr;
};
