// The program's entry point: the framework runs the one application object.
#include <QApplication>

#include "application/AppRun.h"
#include "application/CWinApp.h"

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    korvan::application::PrepareApplication(*pApp, QCoreApplication::applicationFilePath().toStdString(), arguments);
    if (!korvan::application::StartApplication(*pApp))
        return 0;
    QApplication::exec();
    return korvan::application::EndApplication(*pApp);
}
