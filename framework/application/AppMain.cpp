// The program's entry point: the framework runs the one application object.
#include <QApplication>

#include "application/AppRun.h"
#include "application/CWinApp.h"

int main(int argc, char* argv[])
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    if (auto code = pApp->RunWithoutWindow(std::vector<std::string>(argv + 1, argv + argc)))
        return *code;

    QApplication qtApp(argc, argv);
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    korvan::application::PrepareApplication(*pApp, QCoreApplication::applicationFilePath().toStdString(), arguments);
    if (!korvan::application::StartApplication(*pApp))
        return 0;
    QApplication::exec();
    return korvan::application::EndApplication(*pApp);
}
