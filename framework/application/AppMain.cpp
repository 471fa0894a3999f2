// The program's entry point: the framework runs the one application object.
#include <QApplication>

#include "application/CWinApp.h"
#include "windows/CWnd.h"

namespace {

// Windows must go while Qt still runs; the objects that own them may live on
// until static destruction.
void DestroyMainWindow(CWinApp& app)
{
    if (app.m_pMainWnd != nullptr)
        app.m_pMainWnd->DestroyWindow();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    if (!pApp->InitInstance()) {
        DestroyMainWindow(*pApp);
        return pApp->ExitInstance();
    }
    QApplication::exec();
    DestroyMainWindow(*pApp);
    return pApp->ExitInstance();
}
