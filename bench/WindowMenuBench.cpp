// Opening the Window menu with 200 document windows against opening a bare
// three-item menu, and against a bare menu of the same items, all in this
// process, their runs interleaved so that all see the same machine: prints the
// medians as rows of the benchmark table.
//   korvan_window_menu_bench [runs, default 200] [windows, default 200]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "KORVAN.h"
#include "MainFrm.h"
#include "application/AppRun.h"
#include "resource.h"

namespace {

QMenu* WindowPopup(QMainWindow& window)
{
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == "&Window")
            return action->menu();
    }
    return nullptr;
}

// One opening as the user has it: the popup prepared, shown and painted, then closed.
qint64 Open(QMenu& menu)
{
    QElapsedTimer timer;
    timer.start();
    menu.popup(QPoint(10, 10));
    QApplication::processEvents();
    menu.hide();
    QApplication::processEvents();
    return timer.nsecsElapsed();
}

double Median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return static_cast<double>(times[times.size() / 2]);
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int windows = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
    QDir::setCurrent(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    korvan::application::PrepareApplication(theApp, QCoreApplication::applicationFilePath().toStdString(), {});
    // An exit status means the run ended at once, which here is a failure.
    if (korvan::application::StartApplication(theApp)) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    auto* pFrame = DynamicDowncast<CMainFrame>(theApp.m_pMainWnd);
    while (pFrame->GetChildFrames().size() < static_cast<std::size_t>(windows))
        pFrame->OnMenuOrKeyCommand(ID_WINDOW_NEW);
    QApplication::processEvents();
    QMenu* windowMenu = WindowPopup(*static_cast<QMainWindow*>(pFrame->GetSafeHwnd()));

    QMainWindow bare;
    QMenu* bareMenu = bare.menuBar()->addMenu("&Window");
    for (const char* text : {"&New Window", "&Cascade", "&Tile"})
        bareMenu->addAction(text);
    // The same items as the Window menu shows, without anything behind them.
    emit windowMenu->aboutToShow();
    QMenu* sameItems = bare.menuBar()->addMenu("&Same");
    for (QAction* action : windowMenu->actions()) {
        if (action->isSeparator())
            sameItems->addSeparator();
        else
            sameItems->addAction(action->text())->setCheckable(action->isCheckable());
    }
    bare.show();
    QApplication::processEvents();

    std::vector<qint64> subject;
    std::vector<qint64> threeItems;
    std::vector<qint64> sameItemsTimes;
    // A few openings first, so that none pays for its first paint.
    for (int i = 0; i < 5; ++i) {
        Open(*windowMenu);
        Open(*bareMenu);
        Open(*sameItems);
    }
    for (int i = 0; i < runs; ++i) {
        subject.push_back(Open(*windowMenu));
        threeItems.push_back(Open(*bareMenu));
        sameItemsTimes.push_back(Open(*sameItems));
    }
    const double korvan = Median(subject);
    const double three = Median(threeItems);
    const double same = Median(sameItemsTimes);
    std::printf("row window-menu-%d ms %.3f %.3f 2\n", windows, korvan / 1e6, three / 1e6);
    std::printf("row window-menu-%d-vs-same-items ms %.3f %.3f -\n", windows, korvan / 1e6, same / 1e6);
    korvan::application::EndApplication(theApp);
    return 0;
}
