#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Types.h"

namespace korvan::docview {

class CDocTemplate;
class CDocument;

// The document templates of the application and the work on all their
// documents: asking for a file name, opening a document by its path, saving all
// modified documents, closing them all. The application object owns one.
class CDocManager {
public:
    enum class FileDialog { Open, Save };

    CDocManager();
    ~CDocManager();

    void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    // Opens a file as File > Open does: an already open path only activates its window.
    CDocument* OpenDocumentFile(core::LPCTSTR lpszFileName);
    // A new untitled document of the first template.
    void OnFileNew();
    // File > Open: the Open dialog, then the chosen file.
    void OnFileOpen();
    // The Open or Save As dialog; fileName holds the proposed and then the chosen name.
    core::BOOL DoPromptFileName(std::string& fileName, core::UINT nIDSTitle, FileDialog kind);
    core::BOOL SaveAllModified();
    void CloseAllDocuments(core::BOOL bEndSession);
    // The open documents of every template, in the order they were opened per template.
    std::vector<CDocument*> GetDocuments() const;

    // Called with each path a document takes on, for the recent-file list.
    void SetRecentFileHook(std::function<void(core::LPCTSTR)> hook) { m_recentFileHook = std::move(hook); }
    void AddToRecentFileList(core::LPCTSTR lpszPathName);

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::function<void(core::LPCTSTR)> m_recentFileHook;
};

} // namespace korvan::docview
