#include "application/AppRun.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <cstdlib>

#include "application/CWinApp.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/CWnd.h"
#include "windows/DeferredDelete.h"
#include "windows/KeyboardRouter.h"
#include "windows/LockKeys.h"

namespace korvan::application {
using namespace korvan::windows;

namespace {

void DestroyMainWindow(CWinApp& app)
{
    if (app.m_pMainWnd != nullptr)
        app.m_pMainWnd->DestroyWindow();
}

// Idle work runs once each time the queue empties, never inside a modal loop.
void ConnectIdleUpdates(CWinApp& app)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr)
        return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, [&app] {
        // OnIdle may run an event loop of its own, which would emit aboutToBlock again; the flag
        // stops it from entering itself.
        static bool running = false;
        if (running || QApplication::activeModalWidget() != nullptr || AfxGetApp() != &app)
            return;
        running = true;
        app.OnIdle(0);
        running = false;
    });
}

// exit() runs its handlers in the reverse order of their making. The static
// application object's destructor was made before Qt's own static parts, which
// come into being as they are first used, so it would run after them; this
// handler, made once Qt runs, comes before it and leaves to the system what
// that destructor could delete only with Qt's help. After a normal end of the
// run it finds nothing left.
void AbandonDocTemplatesAtExit()
{
    static const bool registered = [] {
        return std::atexit([] {
                   if (CWinApp* pApp = AfxGetApp())
                       pApp->AbandonDocTemplates();
               }) == 0;
    }();
    (void)registered;
}

} // namespace

std::string HelpFilePathFor(const std::string& programPath)
{
    const QFileInfo program(QString::fromStdString(programPath));
    const QString name = (program.suffix().isEmpty() ? program.fileName() : program.completeBaseName()) + ".HLP";
    const QString beside = program.absolutePath() + "/" + name;
    // An installed program keeps its help in its data folder.
    const QString installed = program.absolutePath() + "/../share/korvan/" + name;
    // The file beside the program wins. With neither present the path beside it is returned, so
    // the result may name a file that does not exist.
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return QFileInfo(installed).absoluteFilePath().toStdString();
    return beside.toStdString();
}

void PrepareApplication(CWinApp& app, const std::string& programPath, const std::vector<std::string>& arguments)
{
    const QFileInfo program(QString::fromStdString(programPath));
    app.m_pszExeName = program.completeBaseName().toStdString();
    if (app.m_pszAppName.empty())
        app.m_pszAppName = resources::ApplicationResources().LoadString(AFX_IDS_APP_TITLE).value_or(app.m_pszExeName);
    app.m_pszHelpFilePath = HelpFilePathFor(programPath);
    app.m_arguments = arguments;
    QCoreApplication::setApplicationName(QString::fromStdString(app.m_pszAppName));
    windows::FollowLockKeys();
    windows::InstallKeyboardRouter();
    ConnectIdleUpdates(app);
    AbandonDocTemplatesAtExit();
}

std::optional<int> StartApplication(CWinApp& app)
{
    if (app.InitInstance())
        return std::nullopt;
    const int code = EndApplication(app);
    // A start that failed with code 0 still reports 1, unless a shell command was carried out,
    // where 0 means success.
    return code != 0 || app.ShellCommandDone() ? code : 1;
}

int EndApplication(CWinApp& app)
{
    DestroyMainWindow(app);
    const int code = app.ExitInstance();
    // Windows, menus and objects that went with the main window are deleted
    // now, while Qt still runs.
    app.ReleaseDocTemplates();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeleteDeferredObjects();
    return code;
}

} // namespace korvan::application
