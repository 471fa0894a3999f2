#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/CCmdTarget.h"
#include "core/ApplicationFace.h"

class CCommandLineInfo;
class CDocManager;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

namespace korvan::application {
class SettingsStore;
}

// The application object. The program defines exactly one, globally; the
// framework's entry point runs InitInstance, the event loop and ExitInstance on it.
// It is the face that the floors below see of the application.
class CWinApp : public CCmdTarget, public korvan::ApplicationFace {
public:
    // A null name takes string AFX_IDS_APP_TITLE, or else the program file's name.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Whenever the event queue runs empty: the main frame's bars are brought up to date.
    virtual BOOL OnIdle(LONG lCount);

    // Nothing to switch on on this platform; kept for the start-up sequence.
    BOOL Enable3dControlsStatic() { return TRUE; }

    // Settings: kept in the store named by the key and the application's name,
    // read once at start and written once at exit.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const;
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    // Removes the application's settings, and the key's folder once it is empty.
    void DeleteSettings();

    // Documents, kept by the application's document manager.
    void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    // Opens a file as File > Open does: an already open path only activates its window.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    bool SaveAllModified() override;
    void CloseAllDocuments(BOOL bEndSession);
    // Every open document, for work that must not go through their windows.
    std::vector<CDocument*> GetDocuments() const;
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
    void WinHelp(DWORD dwData, UINT nCmd) override;

    // The command line.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FALSE ends the run at once, either because the command line's work is
    // done (ShellCommandDone) or because it could not be done.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    bool ShellCommandDone() const { return m_bShellCommandDone; }

    // Handlers.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    CWnd* m_pMainWnd = nullptr;
    std::string m_pszAppName;
    std::string m_pszExeName;
    std::string m_pszHelpFilePath;
    std::string m_pszRegistryKey;
    std::string m_pszProfileName;
    int m_nCmdShow = 1;
    UINT m_nNumPreviewPages = 0;
    // The arguments after the program's name, as the entry point received them.
    std::vector<std::string> m_arguments;

private:
    // The face's part.
    CWnd* GetMainWindow() const override { return m_pMainWnd; }
    void ForgetMainWindow() override { m_pMainWnd = nullptr; }
    const std::string& GetApplicationName() const override { return m_pszAppName; }
    CCmdTarget& GetLastCommandTarget() override { return *this; }
    void CloseAllDocuments() override { CloseAllDocuments(FALSE); }
    // For a start without a window: "<program>: <line>".
    void ReportOnStandardError(const std::string& line) const;

    korvan::application::SettingsStore& Settings() const;
    std::unique_ptr<CDocManager> MakeDocManager();

    mutable std::unique_ptr<korvan::application::SettingsStore> m_pSettings;
    std::unique_ptr<CDocManager> m_pDocManager;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    bool m_bSettingsDeleted = false;
    bool m_bShellCommandDone = false;
};

// The application object, or null before it is constructed.
CWinApp* AfxGetApp();

// Nothing to install on this platform; kept for the start-up sequence.
inline void AfxEnableControlContainer() {}
