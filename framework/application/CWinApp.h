#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/CCmdTarget.h"
#include "core/ApplicationFace.h"

namespace korvan::docview {
class CDocManager;
class CDocTemplate;
class CDocument;
} // namespace korvan::docview

namespace korvan::windows {
class CWnd;
} // namespace korvan::windows

namespace korvan::application {

class CCommandLineInfo;
class CRecentFileList;

class SettingsStore;

// The application object. The program defines exactly one, globally; the
// framework's entry point runs InitInstance, the event loop and ExitInstance on it.
// It is the face that the floors below see of the application.
class CWinApp : public commands::CCmdTarget, public korvan::core::ApplicationFace {
public:
    // A null name takes string AFX_IDS_APP_TITLE, or else the program file's name.
    explicit CWinApp(core::LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    virtual core::BOOL InitInstance();
    virtual int ExitInstance();
    // Whenever the event queue runs empty: the main frame's bars are brought up to date.
    virtual core::BOOL OnIdle(core::LONG lCount);

    // Nothing to switch on on this platform; kept for the start-up sequence.
    core::BOOL Enable3dControlsStatic() { return core::TRUE; }

    // Settings: kept in the store named by the key and the application's name,
    // read once at start and written once at exit.
    void SetRegistryKey(core::LPCTSTR lpszRegistryKey);
    void LoadStdProfileSettings(core::UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    core::UINT GetProfileInt(core::LPCTSTR lpszSection, core::LPCTSTR lpszEntry, int nDefault) const;
    core::BOOL WriteProfileInt(core::LPCTSTR lpszSection, core::LPCTSTR lpszEntry, int nValue);
    // Removes the application's settings, and the key's folder once it is empty.
    void DeleteSettings();

    // Documents, kept by the application's document manager.
    void AddDocTemplate(std::unique_ptr<docview::CDocTemplate> pTemplate);
    // Opens a file as File > Open does: an already open path only activates its window.
    virtual docview::CDocument* OpenDocumentFile(core::LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(core::LPCTSTR lpszPathName);
    bool SaveAllModified() override;
    void CloseAllDocuments(core::BOOL bEndSession);
    // Every open document, for work that must not go through their windows.
    std::vector<docview::CDocument*> GetDocuments() const;
    // The document templates with their menus, and whatever documents are still
    // open, go while Qt runs: the entry point does this at the end of a run,
    // since the application object itself is destroyed only by the exit handlers,
    // after Qt's own parts. The application then has no templates.
    void ReleaseDocTemplates();
    // Hands them to the system instead, for a process that exit() ends while
    // they are open: deleting them then would need those parts of Qt.
    void AbandonDocTemplates();

    // Help: ends help mode and any mouse capture or menu tracking, then asks
    // the help engine; "Failed to launch help." when it cannot.
    void WinHelp(core::DWORD dwData, core::UINT nCmd) override;

    // The command line.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FALSE ends the run at once, either because the command line's work is
    // done (ShellCommandDone) or because it could not be done.
    core::BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    bool ShellCommandDone() const { return m_bShellCommandDone; }

    // Handlers.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnOpenRecentFile(core::UINT nID);
    void OnUpdateRecentFileMenu(commands::CCmdUI* pCmdUI);

    windows::CWnd* m_pMainWnd = nullptr;
    std::string m_pszAppName;
    std::string m_pszExeName;
    std::string m_pszHelpFilePath;
    std::string m_pszRegistryKey;
    std::string m_pszProfileName;
    int m_nCmdShow = 1;
    core::UINT m_nNumPreviewPages = 0;
    // The arguments after the program's name, as the entry point received them.
    std::vector<std::string> m_arguments;

private:
    // The face's part.
    windows::CWnd* GetMainWindow() const override { return m_pMainWnd; }
    void ForgetMainWindow() override { m_pMainWnd = nullptr; }
    const std::string& GetApplicationName() const override { return m_pszAppName; }
    commands::CCmdTarget& GetLastCommandTarget() override { return *this; }
    void CloseAllDocuments() override { CloseAllDocuments(core::FALSE); }
    // For a start without a window: "<program>: <line>".
    void ReportOnStandardError(const std::string& line) const;

    korvan::application::SettingsStore& Settings() const;
    std::unique_ptr<docview::CDocManager> MakeDocManager();

    mutable std::unique_ptr<korvan::application::SettingsStore> m_pSettings;
    std::unique_ptr<docview::CDocManager> m_pDocManager;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    bool m_bSettingsDeleted = false;
    bool m_bShellCommandDone = false;
};

// The application object, or null before it is constructed.
CWinApp* AfxGetApp();

// Nothing to install on this platform; kept for the start-up sequence.
inline void AfxEnableControlContainer() {}

} // namespace korvan::application
