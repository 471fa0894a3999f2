#include "docview/CDocManager.h"

#include <QFileDialog>

#include "core/ApplicationFace.h"
#include "core/Diagnostics.h"
#include "docview/CDocTemplate.h"
#include "docview/CDocument.h"
#include "docview/CView.h"
#include "docview/FilePath.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/CFrameWnd.h"
#include "windows/MessageBox.h"

namespace korvan::docview {

using namespace korvan::core;
using namespace korvan::resources;
using namespace korvan::windows;

namespace {

// One leading and one trailing double quote, as a shell may leave them.
std::string WithoutQuotes(std::string path)
{
    if (!path.empty() && path.front() == '"')
        path.erase(0, 1);
    if (!path.empty() && path.back() == '"')
        path.pop_back();
    return path;
}

QWidget* MainWindowWidget()
{
    korvan::core::ApplicationFace* pFace = korvan::core::GetApplicationFace();
    CWnd* pMainWnd = pFace != nullptr ? pFace->GetMainWindow() : nullptr;
    return pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr;
}

} // namespace

CDocManager::CDocManager() = default;

CDocManager::~CDocManager() = default;

void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate)
{
    pTemplate->SetDocManager(this);
    m_templates.push_back(std::move(pTemplate));
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (m_templates.empty()) {
        TRACE("Error: no document templates registered with CWinApp\n");
        return nullptr;
    }
    // A document opens as the target of a link to it.
    const std::string path = korvan::docview::ResolvedPath(WithoutQuotes(lpszFileName));
    for (const std::unique_ptr<CDocTemplate>& pTemplate : m_templates) {
        CDocument* pOpen = nullptr;
        if (pTemplate->MatchDocType(path.c_str(), pOpen) != CDocTemplate::yesAlreadyOpen)
            continue;
        // Already open: its first window comes to the front.
        if (!pOpen->GetViews().empty()) {
            if (CFrameWnd* pFrame = pOpen->GetViews().front()->GetParentFrame())
                pFrame->ActivateFrame();
        }
        return pOpen;
    }
    return m_templates.front()->OpenDocumentFile(path.c_str());
}

void CDocManager::OnFileNew()
{
    if (m_templates.empty()) {
        TRACE("Error: no document templates registered with CWinApp\n");
        return;
    }
    m_templates.front()->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen()
{
    std::string fileName;
    if (!DoPromptFileName(fileName, AFX_IDS_OPENFILE, FileDialog::Open))
        return;
    OpenDocumentFile(fileName.c_str());
}

BOOL CDocManager::DoPromptFileName(std::string& fileName, UINT nIDSTitle, FileDialog kind)
{
    const auto title = korvan::resources::ApplicationResources().LoadString(nIDSTitle);
    const auto allFilter = korvan::resources::ApplicationResources().LoadString(AFX_IDS_ALLFILTER);
    QFileDialog dialog(MainWindowWidget(), QString::fromStdString(title.value_or("")));
    dialog.setObjectName("AfxFileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The filter reads "All Files (*.*)" as written but matches every file: on
    // this platform "*.*" alone would hide every file whose name has no dot.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QString::fromStdString(allFilter.value_or("All Files (*.*)")) + " (*)");
    if (kind == FileDialog::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!fileName.empty())
            dialog.selectFile(QString::fromStdString(fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FALSE;
    const QString chosen = dialog.selectedFiles().front();
    // A name that is not UTF-8 comes out of the dialog with U+FFFD in place of
    // its odd bytes (Save As proposes a document's own name, say), and that
    // name would reach a look-alike file, or make one.
    if (chosen.contains(QChar::ReplacementCharacter)) {
        const std::string text = AfxFormatString1(AFX_IDP_FILE_NAME_NOT_UTF8, chosen.toStdString());
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION, AFX_IDP_FILE_NAME_NOT_UTF8);
        return FALSE;
    }
    fileName = chosen.toStdString();
    return TRUE;
}

BOOL CDocManager::SaveAllModified()
{
    for (const std::unique_ptr<CDocTemplate>& pTemplate : m_templates) {
        if (!pTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    for (const std::unique_ptr<CDocTemplate>& pTemplate : m_templates)
        pTemplate->CloseAllDocuments(bEndSession);
}

std::vector<CDocument*> CDocManager::GetDocuments() const
{
    std::vector<CDocument*> documents;
    for (const std::unique_ptr<CDocTemplate>& pTemplate : m_templates) {
        const std::vector<CDocument*> ofTemplate = pTemplate->GetDocuments();
        documents.insert(documents.end(), ofTemplate.begin(), ofTemplate.end());
    }
    return documents;
}

void CDocManager::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_recentFileHook)
        m_recentFileHook(lpszPathName);
}

} // namespace korvan::docview
