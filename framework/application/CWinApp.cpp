#include "application/CWinApp.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "application/CCommandLineInfo.h"
#include "application/CRecentFileList.h"
#include "application/SettingsStore.h"
#include "commands/CCmdUI.h"
#include "dialogs/MessageBox.h"
#include "docview/CDocTemplate.h"
#include "docview/CDocument.h"
#include "docview/CView.h"
#include "docview/FilePath.h"
#include "help/HelpEngine.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/CFrameWnd.h"
#include "windows/HelpMode.h"

namespace {

CWinApp* g_pApp = nullptr;

constexpr char kRecentFileSection[] = "Recent File List";
constexpr char kRecentFileEntry[] = "File%d";
constexpr char kSettingsSection[] = "Settings";
constexpr char kPreviewPagesEntry[] = "PreviewPages";
constexpr int kRecentFileDisplayLength = 30;

QString Key(LPCTSTR lpszSection, LPCTSTR lpszEntry)
{
    return QString::fromUtf8(lpszSection) + "/" + QString::fromUtf8(lpszEntry);
}

// One leading and one trailing double quote, as a shell may leave them.
std::string WithoutQuotes(std::string path)
{
    if (!path.empty() && path.front() == '"')
        path.erase(0, 1);
    if (!path.empty() && path.back() == '"')
        path.pop_back();
    return path;
}

}  // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    ASSERT(g_pApp == nullptr);
    if (lpszAppName != nullptr)
        m_pszAppName = lpszAppName;
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

const CRuntimeClass* CWinApp::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CWinApp, CCmdTarget>("CWinApp");
    return &record;
}

const CRuntimeClass* CWinApp::GetRuntimeClass() const
{
    return GetThisClass();
}

const AFX_MSGMAP* CWinApp::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnCommand<&CWinApp::OnAppExit>(ID_APP_EXIT),
        OnCommandRange<&CWinApp::OnOpenRecentFile>(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16),
        OnUpdateCommandUI<&CWinApp::OnUpdateRecentFileMenu>(ID_FILE_MRU_FILE1),
    };
    static constexpr AFX_MSGMAP map{&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CWinApp::GetMessageMap() const
{
    return GetThisMessageMap();
}

std::optional<int> CWinApp::RunWithoutWindow(const std::vector<std::string>&)
{
    return std::nullopt;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (!m_bSettingsDeleted)
        SaveStdProfileSettings();
    return 0;
}

BOOL CWinApp::OnIdle(LONG)
{
    if (auto* pFrame = DynamicDowncast<CFrameWnd>(m_pMainWnd))
        pFrame->OnIdleUpdateCmdUI();
    return FALSE;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_pszRegistryKey = lpszRegistryKey;
    m_pszProfileName = m_pszAppName;
    m_pSettings.reset();
}

korvan::application::SettingsStore& CWinApp::Settings() const
{
    if (!m_pSettings) {
        // Where QSettings keeps an organisation's application for this user.
        const QString organisation =
            QString::fromStdString(m_pszRegistryKey.empty() ? m_pszAppName : m_pszRegistryKey);
        const QString application = QString::fromStdString(m_pszProfileName.empty() ? m_pszAppName : m_pszProfileName);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        m_pSettings = std::make_unique<korvan::application::SettingsStore>(folder + "/" + organisation + "/" +
                                                                           application + ".conf");
    }
    return *m_pSettings;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_pRecentFileList = std::make_unique<CRecentFileList>(kRecentFileSection, kRecentFileEntry,
                                                          static_cast<int>(nMaxMRU), kRecentFileDisplayLength);
    m_pRecentFileList->ReadList();
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(kSettingsSection, kPreviewPagesEntry, static_cast<int>(m_nNumPreviewPages));
    // One write of the whole store, atomically; a store that cannot be written
    // loses the changes without a word.
    Settings().Write();
}

std::string CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) const
{
    const QVariant value = Settings().Value(Key(lpszSection, lpszEntry));
    // A path that is not UTF-8 is kept as its bytes.
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    if (!value.isValid() || !value.canConvert<QString>())
        return lpszDefault;
    return value.toString().toStdString();
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const
{
    bool ok = false;
    const uint value = Settings().Value(Key(lpszSection, lpszEntry)).toUInt(&ok);
    return ok ? value : static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    korvan::application::SettingsStore& settings = Settings();
    if (lpszEntry == nullptr)
        settings.Remove(QString::fromUtf8(lpszSection));
    else if (lpszValue == nullptr)
        settings.Remove(Key(lpszSection, lpszEntry));
    else if (korvan::docview::IsUtf8(lpszValue))
        settings.SetValue(Key(lpszSection, lpszEntry), QString::fromUtf8(lpszValue));
    else
        settings.SetValue(Key(lpszSection, lpszEntry), QByteArray(lpszValue));
    return TRUE;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    Settings().SetValue(Key(lpszSection, lpszEntry), nValue);
    return TRUE;
}

void CWinApp::DeleteSettings()
{
    const QString file = Settings().FileName();
    Settings().Clear();
    QFile::remove(file);
    // The key's folder goes too once nothing else is left in it.
    QDir().rmdir(QFileInfo(file).absolutePath());
    m_bSettingsDeleted = true;
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate)
{
    m_templates.push_back(std::move(pTemplate));
}

std::vector<CDocTemplate*> CWinApp::GetDocTemplates() const
{
    std::vector<CDocTemplate*> templates;
    for (const std::unique_ptr<CDocTemplate>& pTemplate : m_templates)
        templates.push_back(pTemplate.get());
    return templates;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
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

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::DoPromptFileName(std::string& fileName, UINT nIDSTitle, BOOL bOpenFileDialog, CDocTemplate*)
{
    const auto title = korvan::resources::ApplicationResources().LoadString(nIDSTitle);
    const auto allFilter = korvan::resources::ApplicationResources().LoadString(AFX_IDS_ALLFILTER);
    QFileDialog dialog(m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr,
                       QString::fromStdString(title.value_or("")));
    dialog.setObjectName("AfxFileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The filter reads "All Files (*.*)" as written but matches every file: on
    // this platform "*.*" alone would hide every file whose name has no dot.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QString::fromStdString(allFilter.value_or("All Files (*.*)")) + " (*)");
    if (bOpenFileDialog) {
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

BOOL CWinApp::SaveAllModified()
{
    for (const std::unique_ptr<CDocTemplate>& pTemplate : m_templates) {
        if (!pTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (const std::unique_ptr<CDocTemplate>& pTemplate : m_templates)
        pTemplate->CloseAllDocuments(bEndSession);
}

void CWinApp::WinHelp(DWORD dwData, UINT nCmd)
{
    korvan::windows::ExitHelpMode();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QWidget* owner = m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr;
    if (!korvan::help::WinHelp(m_pszHelpFilePath, nCmd, dwData, owner))
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP, MB_OK | MB_ICONEXCLAMATION);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string& argument = m_arguments[i];
        const bool last = i + 1 == m_arguments.size();
        const bool flag = (!argument.empty() && argument.front() == '-') ||
                          (argument.size() > 1 && argument.front() == '/' &&
                           korvan::application::IsSlashSwitch(argument.substr(1)));
        rCmdInfo.ParseParam(flag ? argument.c_str() + 1 : argument.c_str(), flag, last);
    }
}

void CWinApp::ReportOnStandardError(const std::string& line) const
{
    std::fprintf(stderr, "%s: %s\n", m_pszExeName.c_str(), line.c_str());
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (!ExecuteCommand(ID_FILE_NEW))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        m_nCmdShow = SW_HIDE;
        if (OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr && m_pMainWnd != nullptr) {
            m_bShellCommandDone = m_pMainWnd->ExecuteCommand(ID_FILE_PRINT_DIRECT);
            // Without a window nobody would learn that the print went nowhere.
            if (!m_bShellCommandDone)
                ReportOnStandardError("nothing was printed: this program has no printing");
        }
        return FALSE;
    case CCommandLineInfo::FileDDE:
        // The shell's commands would arrive through DDE, which this platform
        // lacks: a hidden main window would wait for them forever.
        ReportOnStandardError("/dde: no shell commands can reach this program; it ends");
        return FALSE;
    case CCommandLineInfo::AppUnregister:
        m_bShellCommandDone = true;
        DeleteSettings();
        if (!rCmdInfo.m_bRunEmbedded)
            AfxMessageBox(AFX_IDP_UNREG_DONE, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    case CCommandLineInfo::FileNothing:
        return TRUE;
    }
    return TRUE;
}

void CWinApp::OnFileNew()
{
    if (m_templates.empty()) {
        TRACE("Error: no document templates registered with CWinApp\n");
        return;
    }
    m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    std::string fileName;
    if (!DoPromptFileName(fileName, AFX_IDS_OPENFILE, TRUE, nullptr))
        return;
    OpenDocumentFile(fileName.c_str());
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
        m_pMainWnd->GetSafeHwnd()->close();
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return;
    const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].empty())
        return;
    const std::string path = (*m_pRecentFileList)[nIndex];
    if (OpenDocumentFile(path.c_str()) == nullptr)
        m_pRecentFileList->Remove(nIndex);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}
