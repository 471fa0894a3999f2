#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "MessageBoxLog.h"
#include "application/CWinApp.h"
#include "dialogs/CDialog.h"
#include "windows/CWnd.h"

class QLineEdit;

namespace korvan::test {

// A top-level window standing in for the main frame.
class TestMainWindow : public korvan::windows::CWnd {
public:
    TestMainWindow();
};

// The application object named as the program is, with a main window shown at
// a known place; message boxes are logged and answered.
class DialogTest : public testing::Test {
protected:
    DialogTest();
    ~DialogTest() override;

    // Runs dlg modally; action drives it from inside its event loop.
    int RunModal(korvan::dialogs::CDialog& dlg, std::function<void(QWidget*)> action);

    korvan::application::CWinApp app{"KORVAN"};
    TestMainWindow mainWindow;
    MessageBoxLog messages;
};

// The CDialog behind a dialog window.
korvan::dialogs::CDialog* DialogOf(QWidget* dialog);
QLineEdit* EditOf(QWidget* dialog, int nID);
QWidget* ItemOf(QWidget* dialog, int nID);

// Replaces a box's text the way the user does: select it all, delete, type.
void Type(QLineEdit* edit, const QString& text);

// Key presses as the user makes them: to the widget that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Waits until the dialog is the active window again, as after a message box.
bool WaitUntilActive(QWidget* dialog);

// Writes the widget's picture to KORVAN_TEST_OUTPUT/name.png when that is set.
void SaveScreenshot(QWidget* widget, const char* name);

} // namespace korvan::test
