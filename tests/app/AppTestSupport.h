#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "NextModalWidget.h"
#include "afxwin.h"

namespace korvan::app {
class CMainFrame;
} // namespace korvan::app
class QAction;
class QMenu;

namespace korvan::test {

// The text of a message box, and a click on one of its buttons by its text.
QString MessageText(QWidget* box);
void ClickButton(QWidget* window, const QString& text);

// The real program, started in-process in a fresh HOME and XDG config of its
// own, with the arguments given; one start per test (each test has a process).
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    bool Start(const std::vector<std::string>& arguments = {});
    // The process's exit status when the start ended the run at once.
    std::optional<int> StartStatus() const { return m_startStatus; }
    // Ends the run as the entry point does after the event loop: ExitInstance writes the settings.
    void End();

    app::CMainFrame* Main() const;
    QWidget* MainWidget() const;
    korvan::windows::CMDIChildWnd* ActiveChild() const;
    std::vector<korvan::windows::CMDIChildWnd*> Children() const;

    QString Caption() const;
    QStringList MenuBarTitles() const;
    // The popup of the menu bar with that title, brought up to date as when it opens.
    QMenu* OpenPopup(const QString& title) const;
    QAction* Item(QMenu* popup, const QString& text) const;
    void ClosePopup(QMenu* popup) const;
    // The File menu's recent-file items as it shows them, a grey one marked " (grey)".
    QStringList RecentFileItems() const;

    // A key pressed in the widget that has the focus, or the main window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void Idle() const;
    std::string StatusText() const;

    QString Path(const QString& name) const { return m_home.filePath(name); }
    QString SettingsFile() const;
    void WriteSettings(const QString& text) const;
    QString ReadSettings() const;

private:
    QTemporaryDir m_home;
    bool m_started = false;
    bool m_ended = false;
    std::optional<int> m_startStatus;
};

} // namespace korvan::test
