// Alt+W to the Window menu painted, in the program and in a bare Qt MDI
// program with as many document windows (FloorWindow, its Window menu given
// the list of windows the program's shows), at 2, 20 and 200 windows. All in this
// process, the two main windows taking turns, so that both see the same
// machine: prints the medians as rows of the benchmark table.
//   korvan_window_menu_bench [openings at each count, default 100]
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "KORVAN.h"
#include "MainFrm.h"
#include "application/AppRun.h"
#include "floor/FloorWindow.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::core;
using namespace korvan::docview;

namespace {

// The program's Window menu numbers this many windows and offers the rest in a dialog.
constexpr int kListedWindows = 9;
// Turns of each main window are this many openings long, so that taking the
// keyboard from the other one is a small part of a turn.
constexpr int kOpeningsATurn = 10;

QMenu* PopupTitled(QMainWindow& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// What a bare MDI program does as its Window menu opens: the entries of the
// windows made anew, the first nine numbered, the active one checked, and one
// more entry for the rest.
void ListWindows(QMenu& menu, QMdiArea& area, std::vector<QAction*>& entries)
{
    for (QAction* entry : entries)
        delete entry;
    entries.clear();
    entries.push_back(menu.addSeparator());
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < std::min<int>(kListedWindows, windows.size()); ++i) {
        QAction* entry = menu.addAction(QString("&%1 %2").arg(i + 1).arg(windows[i]->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(windows[i] == area.activeSubWindow());
        entries.push_back(entry);
    }
    if (windows.size() > kListedWindows)
        entries.push_back(menu.addAction("&More Windows..."));
}

// Opens a main window's Window menu with its keys as a person does, and times
// each opening from the keys to the popup's first paint.
class Openings : public QObject {
public:
    Openings(QMainWindow& window, QMenu& popup) : m_window(window), m_popup(popup) { popup.installEventFilter(this); }

    void TakeKeyboard()
    {
        m_window.raise();
        m_window.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_window)) {
            std::fprintf(stderr, "the window \"%s\" did not become active\n", qPrintable(m_window.windowTitle()));
            std::exit(1);
        }
        QTest::qWait(20);
    }

    qint64 Open()
    {
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &m_window;
        m_painted = false;
        bool late = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&late] { late = true; });
        guard.start(5000);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(focus, Qt::Key_W, Qt::AltModifier);
        while (!m_painted && !late)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 elapsed = timer.nsecsElapsed();
        if (late) {
            std::fprintf(stderr, "Alt+W did not paint the Window menu of \"%s\"\n", qPrintable(m_window.windowTitle()));
            std::exit(1);
        }
        // Esc leaves the popup, and Esc again the menu bar.
        QTest::keyClick(&m_popup, Qt::Key_Escape);
        QTest::keyClick(m_window.menuBar(), Qt::Key_Escape);
        // What the closing leaves to do is done before the next opening.
        QTest::qWait(3);
        return elapsed;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_popup && event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    QMainWindow& m_window;
    QMenu& m_popup;
    bool m_painted = false;
};

double Median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return static_cast<double>(times[times.size() / 2]);
}

} // namespace

int main(int argc, char* argv[])
{
    const int openings = argc > 1 ? std::max(kOpeningsATurn, std::atoi(argv[1])) : 100;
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
    auto& window = *static_cast<QMainWindow*>(pFrame->GetSafeHwnd());
    Openings program(window, *PopupTitled(window, "&Window"));

    for (const int windows : {2, 20, 200}) {
        // New windows are made in the active main window, as with the keys.
        program.TakeKeyboard();
        while (pFrame->GetChildFrames().size() < static_cast<std::size_t>(windows))
            pFrame->OnMenuOrKeyCommand(ID_WINDOW_NEW);
        auto floor = std::make_unique<FloorWindow>();
        floor->ShowWithDocuments(windows);
        QMenu& floorMenu = *PopupTitled(*floor, "&Window");
        auto& area = *static_cast<QMdiArea*>(floor->centralWidget());
        std::vector<QAction*> entries;
        QObject::connect(&floorMenu, &QMenu::aboutToShow, &floorMenu,
                         [&floorMenu, &area, &entries] { ListWindows(floorMenu, area, entries); });
        Openings bare(*floor, floorMenu);

        std::vector<qint64> subject;
        std::vector<qint64> floorTimes;
        // The first turns only warm up: nothing pays for its first paint.
        for (int turn = -1; turn < openings / kOpeningsATurn; ++turn) {
            program.TakeKeyboard();
            for (int i = 0; i < kOpeningsATurn; ++i) {
                const qint64 time = program.Open();
                if (turn >= 0)
                    subject.push_back(time);
            }
            bare.TakeKeyboard();
            // The program's idle work runs whenever the event loop waits, in
            // whichever window the event was; a bare program has none.
            const QSignalBlocker noIdleWork(QAbstractEventDispatcher::instance());
            for (int i = 0; i < kOpeningsATurn; ++i) {
                const qint64 time = bare.Open();
                if (turn >= 0)
                    floorTimes.push_back(time);
            }
        }
        std::printf("row window-menu-%d ms %.3f %.3f 1.5\n", windows, Median(subject) / 1e6, Median(floorTimes) / 1e6);
        std::fflush(stdout);
    }
    korvan::application::EndApplication(theApp);
    return 0;
}
