// The program's entry point: the framework runs the one application object.
#include <QApplication>

#include <csignal>

#include "application/AppRun.h"
#include "application/CWinApp.h"

int main(int argc, char* argv[])
{
    // Beyond the file-size limit a write fails and the save says so; by
    // default the process would be killed there, with every unsaved edit.
    std::signal(SIGXFSZ, SIG_IGN);
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    if (auto code = pApp->RunWithoutWindow(std::vector<std::string>(argv + 1, argv + argc)))
        return *code;

    QApplication qtApp(argc, argv);
    // Qt has taken its own options out of argv. The rest stay bytes: a file name
    // that is not UTF-8 would lose them in QCoreApplication::arguments().
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    korvan::application::PrepareApplication(*pApp, QCoreApplication::applicationFilePath().toStdString(), arguments);
    if (!korvan::application::StartApplication(*pApp))
        return 0;
    QApplication::exec();
    return korvan::application::EndApplication(*pApp);
}
