/*
 * Starts and ends the real program inside a test process and gives tests the means to look at it
 * and operate it. The constructor points the home, configuration and current directories at a
 * temporary folder, which has to happen before Start, and settings files are written and read back
 * under the same folder. Most lookups go from the application object through its main window to
 * the widgets. Menus are worked by emitting the popups' signals, without showing them.
 */
#include "AppTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "KORVAN.h"
#include "MainFrm.h"
#include "application/AppRun.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::bars;
using namespace korvan::core;
using namespace korvan::windows;

namespace korvan::test {

// Gives an empty string for a widget that is not a message box, so a comparison with the expected
// text fails in the test and nothing crashes.
QString MessageText(QWidget* box)
{
    auto* message = qobject_cast<QMessageBox*>(box);
    return message != nullptr ? message->text() : QString();
}

void ClickButton(QWidget* window, const QString& text)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // The ampersand that marks the mnemonic is taken out of a copy; the button keeps its
        // label.
        if (button->text().remove('&') == text) {
            button->click();
            // Leaves at once, because the click may close the window whose buttons are being
            // walked.
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

AppTest::AppTest()
{
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toLocal8Bit());
    QDir::setCurrent(m_home.path());
}

// The folder is a member and goes only after this body, so it still exists when End writes the
// settings.
AppTest::~AppTest()
{
    End();
}

bool AppTest::Start(const std::vector<std::string>& arguments)
{
    m_started = true;
    application::PrepareApplication(theApp, QCoreApplication::applicationFilePath().toStdString(), arguments);
    m_startStatus = application::StartApplication(theApp);
    // A status means that the run is already over, and End then has nothing left to do.
    m_ended = m_startStatus.has_value();
    QApplication::processEvents();
    return !m_ended;
}

void AppTest::End()
{
    if (!m_started || m_ended)
        return;
    // Set first, so that the destructor does not end the run again after a test has called End
    // itself.
    m_ended = true;
    application::EndApplication(theApp);
}

CMainFrame* AppTest::Main() const
{
    // Null when there is no main window or it is of another class; the lookups below build on
    // that.
    return DynamicDowncast<CMainFrame>(theApp.m_pMainWnd);
}

QWidget* AppTest::MainWidget() const
{
    return Main() != nullptr ? Main()->GetSafeHwnd() : nullptr;
}

CMDIChildWnd* AppTest::ActiveChild() const
{
    return Main() != nullptr ? Main()->MDIGetActive() : nullptr;
}

std::vector<CMDIChildWnd*> AppTest::Children() const
{
    return Main() != nullptr ? Main()->GetChildFrames() : std::vector<CMDIChildWnd*>{};
}

QString AppTest::Caption() const
{
    return MainWidget() != nullptr ? MainWidget()->windowTitle() : QString();
}

QStringList AppTest::MenuBarTitles() const
{
    QStringList titles;
    for (QAction* action : static_cast<QMainWindow*>(MainWidget())->menuBar()->actions())
        titles << action->text();
    return titles;
}

QMenu* AppTest::OpenPopup(const QString& title) const
{
    for (QAction* action : static_cast<QMainWindow*>(MainWidget())->menuBar()->actions()) {
        if (action->text() == title && action->menu() != nullptr) {
            // Runs what is connected to the popup's opening, such as the updating of its items,
            // without putting a menu on the screen.
            emit action->menu()->aboutToShow();
            return action->menu();
        }
    }
    ADD_FAILURE() << "no popup " << title.toStdString();
    return nullptr;
}

QAction* AppTest::Item(QMenu* popup, const QString& text) const
{
    for (QAction* action : popup->actions()) {
        // Compares the raw text, so callers must pass the ampersand and the shortcut after the
        // tab.
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
}

void AppTest::ClosePopup(QMenu* popup) const
{
    emit popup->aboutToHide();
}

QStringList AppTest::RecentFileItems() const
{
    QStringList items;
    QMenu* file = OpenPopup("&File");
    for (QAction* action : file->actions()) {
        // Picked by command number, since the texts change with the files. An action that carries
        // no number reads as 0 and is passed over.
        const UINT nID = action->data().toUInt();
        if (nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE16)
            items << action->text() + (action->isEnabled() ? "" : " (grey)");
    }
    ClosePopup(file);
    return items;
}

void AppTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    // Chosen once, so the release reaches the same widget even when the press moves the focus.
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : MainWidget();
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

void AppTest::Idle() const
{
    theApp.OnIdle(0);
}

std::string AppTest::StatusText() const
{
    auto* pStatusBar = DynamicDowncast<CStatusBar>(Main()->GetControlBar(AFX_IDW_STATUS_BAR));
    return pStatusBar != nullptr ? pStatusBar->GetPaneText(0) : std::string();
}

QString AppTest::SettingsFile() const
{
    return m_home.filePath(".config/Local AppWizard-Generated Applications/KORVAN.conf");
}

void AppTest::WriteSettings(const QString& text) const
{
    // The home starts out empty, so the folders have to be made before the file can be opened.
    QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString AppTest::ReadSettings() const
{
    QFile file(SettingsFile());
    // A missing file reads as empty text, the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace korvan::test
