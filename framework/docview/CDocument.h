#pragma once

#include <span>
#include <string>
#include <vector>

#include "commands/CCmdTarget.h"
#include "windows/FrameView.h"

namespace korvan::windows {
class CFrameWnd;
} // namespace korvan::windows

namespace korvan::docview {

class CArchive;
class CDocManager;
class CDocTemplate;
class CView;

// The data of one document and the list of views that show it.
class CDocument : public commands::CCmdTarget, public korvan::windows::FrameDocument {
public:
    CDocument() = default;
    ~CDocument() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    virtual core::BOOL OnNewDocument();
    virtual void DeleteContents();
    // Reads and writes the document's data through its Serialize. A failure has
    // been shown to the user when these return FALSE.
    virtual core::BOOL OnOpenDocument(core::LPCTSTR lpszPathName);
    virtual core::BOOL OnSaveDocument(core::LPCTSTR lpszPathName);
    virtual void Serialize(CArchive& ar);
    // Destroys every window on the document, then the document.
    void OnCloseDocument() override;

    const std::string& GetTitle() const override { return m_strTitle; }
    virtual void SetTitle(core::LPCTSTR lpszTitle);
    const std::string& GetPathName() const { return m_strPathName; }
    // Sets the path and the title (the file's name); with bAddToMRU the path
    // heads the recent-file list.
    virtual void SetPathName(core::LPCTSTR lpszPathName, core::BOOL bAddToMRU = core::TRUE);

    virtual core::BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(core::BOOL bModified = core::TRUE);

    void SetDocTemplate(CDocTemplate* pTemplate) { m_pDocTemplate = pTemplate; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    std::span<CView* const> GetViews() const { return m_viewList; }

    // Tells every view but pSender that the document changed.
    void UpdateAllViews(CView* pSender, core::LPARAM lHint = 0, core::CObject* pHint = nullptr);
    // Rewrites the captions of the document's frames, which number themselves
    // while the document has several.
    void UpdateFrameCounts();

    // Closing: asks to save a modified document when pFrame holds its last view.
    core::BOOL CanCloseFrame(windows::CFrameWnd* pFrame) override;
    bool IsShownOnlyIn(const windows::CFrameWnd* pFrame) const override;
    // Window > New Window.
    bool OpenAnotherFrame(windows::CFrameWnd* pOther) override;
    // "Save changes to ...?": Yes saves, No discards, Cancel (or a failed save) says no.
    virtual core::BOOL SaveModified();
    // Saves under lpszPathName, or asks for a name when it is null; bReplace
    // makes the new name the document's.
    virtual core::BOOL DoSave(core::LPCTSTR lpszPathName, core::BOOL bReplace = core::TRUE);
    virtual core::BOOL DoFileSave();

    // A document offers a command to its own maps, then to its template.
    bool OnCmdMsg(const commands::CommandRequest& request) override;

    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(core::CDumpContext& dc) const override;
#endif

protected:
    enum class Direction { Loading, Saving };
    // Shows why reading or writing lpszPathName failed.
    virtual void ReportSaveLoadFailure(Direction direction, core::LPCTSTR lpszPathName, core::UINT nIDMessage);

    // The manager of the document's template: file names, the recent-file list.
    CDocManager* GetDocManager() const;

    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    std::vector<CView*> m_viewList;
    CDocTemplate* m_pDocTemplate = nullptr;
};

} // namespace korvan::docview
