// The windows module's entry point: the framework runs the one application
// object. The program's main (StartProgram) calls it once the command line
// turns out to be for the windows.
#include <QApplication>
#include <filesystem>

#include "application/AppRun.h"
#include "application/CWinApp.h"
#include "application/DisplayConnection.h"
#include "application/RecoveryCopies.h"

extern "C" __attribute__((visibility("default"))) int KorvanWindowsMain(int argc, char* argv[])
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    if (auto code = pApp->RunWithoutWindow(std::vector<std::string>(argv + 1, argv + argc)))
        return *code;

    const std::string programName = std::filesystem::path(argc > 0 ? argv[0] : "").filename().string();
    const auto qtApp = korvan::application::ConnectToDisplay(argc, argv, programName.c_str());
    korvan::application::EndRunWhenDisplayIsLost([pApp] { return korvan::application::KeepUnsavedDocuments(*pApp); });
    // Qt has taken its own options out of argv. The rest stay bytes: a file name
    // that is not UTF-8 would lose them in QCoreApplication::arguments().
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    korvan::application::PrepareApplication(*pApp, QCoreApplication::applicationFilePath().toStdString(), arguments);
    if (auto code = korvan::application::StartApplication(*pApp))
        return *code;
    QApplication::exec();
    return korvan::application::EndApplication(*pApp);
}
