/*
 * Holds the one application object and links the command line, the settings store, the recent
 * files and the document manager. The constructor registers the object for AfxGetApp. The command
 * line is read in two steps: ParseCommandLine sorts the arguments, ProcessShellCommand acts on
 * them. Settings() builds the store on first use, so the registry key has to be set before
 * anything is loaded. Documents go through m_pDocManager, whose hook reports paths back to the
 * recent file list, and ExitInstance saves that list.
 */
#include "application/CWinApp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "application/CCommandLineInfo.h"
#include "application/CRecentFileList.h"
#include "application/SettingsStore.h"
#include "commands/CCmdUI.h"
#include "docview/CDocManager.h"
#include "docview/CDocTemplate.h"
#include "help/HelpEngine.h"
#include "resources/ResourceConstants.h"
#include "windows/CFrameWnd.h"
#include "windows/HelpMode.h"
#include "windows/MessageBox.h"

namespace korvan::application {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::docview;
using namespace korvan::windows;

namespace {

CWinApp* g_pApp = nullptr;

constexpr char kRecentFileSection[] = "Recent File List";
constexpr char kRecentFileEntry[] = "File%d";
constexpr char kSettingsSection[] = "Settings";
constexpr char kPreviewPagesEntry[] = "PreviewPages";
constexpr int kRecentFileDisplayLength = 30;

} // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pDocManager(MakeDocManager())
{
    ASSERT(g_pApp == nullptr);
    if (lpszAppName != nullptr)
        m_pszAppName = lpszAppName;
    g_pApp = this;
    korvan::core::SetApplicationFace(this);
}

CWinApp::~CWinApp()
{
    // Only its own registration is withdrawn; code that runs later then gets null instead of a
    // dead object.
    if (korvan::core::GetApplicationFace() == this)
        korvan::core::SetApplicationFace(nullptr);
    if (g_pApp == this)
        g_pApp = nullptr;
}

const CRuntimeClass* CWinApp::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CWinApp, CCmdTarget>("CWinApp");
    return &record;
}

const AFX_MSGMAP* CWinApp::GetThisMessageMap()
{
    // Only the first recent-file id has an update handler, since UpdateMenu builds the items for
    // the others from it.
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnCommand<&CWinApp::OnAppExit>(ID_APP_EXIT),
        OnCommandRange<&CWinApp::OnOpenRecentFile>(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16),
        OnUpdateCommandUI<&CWinApp::OnUpdateRecentFileMenu>(ID_FILE_MRU_FILE1),
    };
    static constexpr AFX_MSGMAP map{&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    // Saving after DeleteSettings would bring back the file it removed.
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
    // The store's path comes from these names, so the old store is dropped and the next Settings()
    // call makes one for the new path.
    m_pSettings.reset();
}

korvan::application::SettingsStore& CWinApp::Settings() const
{
    // With key K and profile name P the file is K/P.conf under the user's configuration folder;
    // without either, the application name A serves for both, giving A/A.conf.
    if (!m_pSettings) {
        // Where QSettings keeps an organisation's application for this user.
        const QString organisation = QString::fromStdString(m_pszRegistryKey.empty() ? m_pszAppName : m_pszRegistryKey);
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
    m_pRecentFileList->ReadList(Settings());
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings()
{
    // There is no list unless LoadStdProfileSettings ran; the store is written either way.
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(Settings());
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(kSettingsSection, kPreviewPagesEntry, static_cast<int>(m_nNumPreviewPages));
    // One write of the whole store, atomically; a store that cannot be written
    // loses the changes without a word.
    Settings().Write();
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const
{
    // A negative default wraps: -1 comes back as the largest UINT.
    return Settings().GetUnsigned(lpszSection, lpszEntry).value_or(static_cast<UINT>(nDefault));
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    // Changes the store only; SaveStdProfileSettings writes the file later, so TRUE says nothing
    // about the file.
    Settings().WriteInt(lpszSection, lpszEntry, nValue);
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

std::unique_ptr<CDocManager> CWinApp::MakeDocManager()
{
    auto pDocManager = std::make_unique<CDocManager>();
    // The hook holds this, so the manager must not call it after the application object is gone.
    pDocManager->SetRecentFileHook([this](LPCTSTR lpszPathName) { AddToRecentFileList(lpszPathName); });
    return pDocManager;
}

void CWinApp::ReleaseDocTemplates()
{
    // The old manager is deleted with its templates, and an empty one takes its place, so
    // m_pDocManager is not left null for later calls.
    m_pDocManager = MakeDocManager();
}

void CWinApp::AbandonDocTemplates()
{
    // Never destroyed, and reachable to the end, so that nothing counts them as lost.
    static auto* abandoned = new std::vector<std::unique_ptr<CDocManager>>;
    // The destructor then finds only the new, empty manager to delete.
    abandoned->push_back(std::exchange(m_pDocManager, MakeDocManager()));
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate)
{
    m_pDocManager->AddDocTemplate(std::move(pTemplate));
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_pDocManager->OpenDocumentFile(lpszFileName);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

bool CWinApp::SaveAllModified()
{
    return m_pDocManager->SaveAllModified() != FALSE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    m_pDocManager->CloseAllDocuments(bEndSession);
}

std::vector<CDocument*> CWinApp::GetDocuments() const
{
    return m_pDocManager->GetDocuments();
}

void CWinApp::WinHelp(DWORD dwData, UINT nCmd)
{
    // Help mode, a mouse grab or an open popup could keep input from the help window, so they end
    // before it opens.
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
        // A lone - counts as a switch with an empty name, which ParseFlag ignores, while a lone /
        // is a parameter. Likewise /p is a switch but /home/a.txt a path. An empty argument is a
        // parameter too.
        const bool flag =
            (!argument.empty() && argument.front() == '-') ||
            (argument.size() > 1 && argument.front() == '/' && korvan::application::IsSlashSwitch(argument.substr(1)));
        rCmdInfo.ParseParam(flag ? argument.c_str() + 1 : argument.c_str(), flag, last);
    }
}

void CWinApp::ReportOnStandardError(const std::string& line) const
{
    std::fprintf(stderr, "%s: %s\n", m_pszExeName.c_str(), line.c_str());
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    // TRUE lets the start go on, FALSE ends it. m_bShellCommandDone then tells finished work from
    // a failed start, which StartApplication turns into exit status 1.
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // A mapped handler for the command goes first; OnFileNew is the fallback when none takes
        // it.
        if (!ExecuteCommand(ID_FILE_NEW))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Set before opening, because the main window may be created on the way and should stay
        // hidden.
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
    m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    m_pDocManager->OnFileOpen();
}

void CWinApp::OnAppExit()
{
    // close() sends a close event, which the window can refuse, so the program may go on running.
    if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
        m_pMainWnd->GetSafeHwnd()->close();
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return;
    // The third item, ID_FILE_MRU_FILE1 + 2, gives index 2.
    const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].empty())
        return;
    // A copy, since opening the file can call Add through the hook, which reorders the list and
    // would change the string under a reference.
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

} // namespace korvan::application
