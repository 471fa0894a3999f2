/*
 * Helpers that let a test drive a modal dialog as a user would. DialogTest provides an application
 * with a visible main window, RunModal hands the dialog's widget to a callback, and the remaining
 * functions find controls, type, press keys and wait for focus or activation.
 */
#include "DialogTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "NextModalWidget.h"

using namespace korvan::core;
using namespace korvan::dialogs;
using namespace korvan::windows;

namespace korvan::test {

TestMainWindow::TestMainWindow()
{
    Attach(new QWidget);
}

DialogTest::DialogTest()
{
    app.m_pMainWnd = &mainWindow;
    mainWindow.GetSafeHwnd()->setGeometry(100, 80, 600, 440);
    mainWindow.GetSafeHwnd()->show();
}

DialogTest::~DialogTest()
{
    // Runs before the members are destroyed. mainWindow goes before app, which would otherwise be
    // left pointing at a destroyed window.
    app.m_pMainWnd = nullptr;
}

int DialogTest::RunModal(CDialog& dlg, std::function<void(QWidget*)> action)
{
    // The action has to be registered first, because DoModal does not return until the dialog has
    // ended.
    WhenNextModalAppears(std::move(action));
    return dlg.DoModal();
}

CDialog* DialogOf(QWidget* dialog)
{
    return DynamicDowncast<CDialog>(CWnd::FromHandle(dialog));
}

QWidget* ItemOf(QWidget* dialog, int nID)
{
    CDialog* pDlg = DialogOf(dialog);
    return pDlg != nullptr ? pDlg->GetDlgItem(nID) : nullptr;
}

QLineEdit* EditOf(QWidget* dialog, int nID)
{
    return qobject_cast<QLineEdit*>(ItemOf(dialog, nID));
}

void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text sends no keys, so the explicit Delete is what clears the box in that
    // case.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // After a message box the dialog takes a turn of the event loop to get the focus back.
    const bool focused = QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
    ASSERT_TRUE(focused) << "no widget has the focus";
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

bool WaitUntilActive(QWidget* dialog)
{
    return QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); });
}

void SaveScreenshot(QWidget* widget, const char* name)
{
    if (const char* dir = std::getenv("KORVAN_TEST_OUTPUT"))
        widget->grab().save(QString("%1/%2.png").arg(dir, name));
}

} // namespace korvan::test
