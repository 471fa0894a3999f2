// The program's entry point: the framework runs the one application object.
#include <QApplication>
#include <filesystem>

#include "application/AppRun.h"
#include "application/CWinApp.h"
#include "application/DisplayConnection.h"

int main(int argc, char* argv[])
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    if (auto code = pApp->RunWithoutWindow(std::vector<std::string>(argv + 1, argv + argc)))
        return *code;

    const std::string programName = std::filesystem::path(argc > 0 ? argv[0] : "").filename().string();
    const auto qtApp = korvan::application::ConnectToDisplay(argc, argv, programName.c_str());
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    korvan::application::PrepareApplication(*pApp, QCoreApplication::applicationFilePath().toStdString(), arguments);
    if (auto code = korvan::application::StartApplication(*pApp))
        return *code;
    QApplication::exec();
    return korvan::application::EndApplication(*pApp);
}
