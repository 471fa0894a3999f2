#include "application/AppMain.h"

#include <QApplication>
#include <filesystem>

#include "application/AppRun.h"
#include "application/CWinApp.h"
#include "application/DisplayConnection.h"
#include "application/RecoveryCopies.h"

namespace korvan::application {

int RunWindows(int argc, char* argv[])
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    const std::string programName = std::filesystem::path(argc > 0 ? argv[0] : "").filename().string();
    const auto qtApp = ConnectToDisplay(argc, argv, programName.c_str());
    EndRunWhenDisplayIsLost([pApp] { return KeepUnsavedDocuments(*pApp); });
    // Qt has taken its own options out of argv. The rest stay bytes: a file name
    // that is not UTF-8 would lose them in QCoreApplication::arguments().
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    PrepareApplication(*pApp, QCoreApplication::applicationFilePath().toStdString(), arguments);
    if (auto code = StartApplication(*pApp))
        return *code;
    QApplication::exec();
    return EndApplication(*pApp);
}

} // namespace korvan::application
