// Help as the user asks for it: F1, help mode, Help Topics, and the help window at exit.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "AppTestSupport.h"
#include "KORVAN.h"
#include "MainFrm.h"
#include "help/HelpEngine.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::bars;
using namespace korvan::core;

namespace korvan::test {
namespace {

// Starts the program for each test, makes the user's help gestures and checks which help request
// comes out. A gesture runs inside ContextAskedBy(), which compares the log of help requests
// before and after it and returns the context number, or 0 when nothing was asked. The base of
// that number tells the kind of context: 0x10000 plus a command, 0x20000 plus a window's or
// dialog's resource, 0x30000 plus a message. Clicks go either straight to a widget or through the
// main window, because help mode has to catch both.
class Help : public AppTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Copies the tail of the log, so the result stays valid when later requests make the log grow.
    // before must be an earlier size of that same log.
    std::vector<help::HelpRequest> RequestsAfter(std::size_t before) const
    {
        const auto& all = help::HelpRequests();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    // The context number asked for by what action does, or 0 when nothing was asked.
    unsigned long ContextAskedBy(const std::function<void()>& action) const
    {
        // Only the size is kept, since the log also holds the requests of earlier steps in the
        // same test.
        const std::size_t before = help::HelpRequests().size();
        action();
        // Queued events run before the log is read, so a request made from the event loop counts
        // too.
        QApplication::processEvents();
        const auto asked = RequestsAfter(before);
        if (asked.empty())
            return 0;
        // These are EXPECTs because an ASSERT cannot stand in a function that returns a value.
        // With more than one request the test fails, and the last one is returned.
        EXPECT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.back().command, HELP_CONTEXT);
        EXPECT_TRUE(asked.back().succeeded);
        return asked.back().data;
    }

    // Null when the toolbar is missing or is no CToolBar. In these tests index 0 is New and 11 is
    // the help mode button.
    QToolButton* ToolbarButton(int index) const
    {
        auto* pToolBar = DynamicDowncast<CToolBar>(Main()->GetControlBar(AFX_IDW_TOOLBAR));
        return pToolBar != nullptr ? pToolBar->GetButton(index) : nullptr;
    }

    // A click as the window system delivers it: to the window, which passes it
    // on to the widget under the pointer.
    void ClickThroughTheWindow(QWidget* widget) const
    {
        // The position is in the main widget's coordinates, so widget must be a descendant of it,
        // and the main window must already have its native window.
        QTest::mouseClick(MainWidget()->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(MainWidget(), widget->rect().center()));
    }

    // sendEvent() returns after the event has been handled and does not take ownership, so the
    // event can live on the stack.
    static void PressF1(QWidget* widget)
    {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(widget, &f1);
    }

    // Goes straight to the widget, without the window's own delivery. The press names the left
    // button as held, the release names none, as in a real click.
    static void Click(QWidget* widget)
    {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }
};

TEST_F(Help, F1AsksForTheActiveWindowsContext)
{
    EXPECT_EQ(ContextAskedBy([this] { Press(Qt::Key_F1); }), 0x20000u + 129);
    // Events run after each close so that the frame can settle on its next active window. The loop
    // ends only when none is left.
    while (ActiveChild() != nullptr) {
        ActiveChild()->GetSafeHwnd()->close();
        QApplication::processEvents();
    }
    // The help window took the focus; the user comes back to the main window.
    MainWidget()->activateWindow();
    MainWidget()->setFocus();
    QApplication::processEvents();
    // With no document window left the context falls back to the frame's: 0x20000 + 128 = 0x20080,
    // where the document window gave 0x20081.
    EXPECT_EQ(ContextAskedBy([this] { Press(Qt::Key_F1); }), 0x20000u + 128);
    ASSERT_TRUE(help::CurrentHelpWindow().has_value());
}

TEST_F(Help, F1OnAHighlightedMenuItemAsksForItsCommand)
{
    QMenu* file = OpenPopup("&File");
    // popup() shows the menu and returns at once; exec() would hold the test until the menu
    // closed.
    file->popup(MainWidget()->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    file->setActiveAction(Item(file, "&Open...\tCtrl+O"));
    const unsigned long context = ContextAskedBy([file] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(file, &f1);
    });
    EXPECT_EQ(context, 0x10000u + ID_FILE_OPEN);
    // Asking for help also takes the menu down.
    EXPECT_FALSE(file->isVisible());
}

TEST_F(Help, HelpModeClickOnTheNewButtonAsksForNew)
{
    Press(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(StatusText(), "Select an object on which to get Help");
    // The button's check mark is brought up to date at idle time, so Idle() comes before it is
    // read, here and after the mode has ended.
    Idle();
    ASSERT_NE(ToolbarButton(11), nullptr);
    EXPECT_TRUE(ToolbarButton(11)->isChecked());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);

    const std::size_t documents = Children().size();
    EXPECT_EQ(ContextAskedBy([this] { Click(ToolbarButton(0)); }), 0x10000u + ID_FILE_NEW);
    // The click asked for help; it did not make a new document.
    EXPECT_EQ(Children().size(), documents);
    // Override cursors form a stack for the whole application. Null shows that leaving the mode
    // removed what entering it had set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(StatusText(), "For Help, press F1");
    Idle();
    EXPECT_FALSE(ToolbarButton(11)->isChecked());
}

// Here the mode is entered by its command instead of Shift+F1. A click on the view gives the
// context of the document window around it.
TEST_F(Help, HelpModeClickOnADocumentWindowAsksForTheDocumentContext)
{
    Main()->OnMenuOrKeyCommand(ID_CONTEXT_HELP);
    EXPECT_EQ(ContextAskedBy([this] { Click(ActiveChild()->GetActiveView()->GetSafeHwnd()); }), 0x20000u + 129);
}

TEST_F(Help, HelpModeTakesClicksAsTheWindowSystemDeliversThem)
{
    const std::size_t documents = Children().size();
    Press(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(ContextAskedBy([this] { ClickThroughTheWindow(ToolbarButton(0)); }), 0x10000u + ID_FILE_NEW);
    EXPECT_EQ(Children().size(), documents);

    // The help window took the focus; the user comes back to the main window.
    MainWidget()->activateWindow();
    QApplication::processEvents();
    // One click ends help mode, so it has to be entered again for the second one.
    Press(Qt::Key_F1, Qt::ShiftModifier);
    QWidget* view = ActiveChild()->GetActiveView()->GetSafeHwnd();
    EXPECT_EQ(ContextAskedBy([this, view] { ClickThroughTheWindow(view); }), 0x20000u + 129);
}

TEST_F(Help, EscInAMenuOpenedInHelpModeClosesOnlyTheMenu)
{
    Press(Qt::Key_F1, Qt::ShiftModifier);
    // Keys go to the native windows, first the main one and then the popup's, so that Qt's own
    // menu handling sees them.
    QTest::keyClick(MainWidget()->windowHandle(), Qt::Key_F, Qt::AltModifier);
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(file, nullptr);
    QTest::keyClick(file->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    // The menu's title stays highlighted; a second Esc leaves the menu bar.
    EXPECT_EQ(StatusText(), "");
    QTest::keyClick(MainWidget()->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(StatusText(), "Select an object on which to get Help");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);

    QWidget* view = ActiveChild()->GetActiveView()->GetSafeHwnd();
    // The mode is proved by use: after both Esc keys a click still asks for help.
    EXPECT_EQ(ContextAskedBy([this, view] { ClickThroughTheWindow(view); }), 0x20000u + 129);
}

TEST_F(Help, F1InTheParametersDialogAsksForTheDialogAndInItsMessageForTheMessage)
{
    unsigned long inDialog = 0;
    unsigned long inMessage = 0;
    unsigned long backInDialog = 0;
    std::string topic;
    // Both callbacks are set before the action that opens their window, because that action
    // returns only when the modal window has closed. The order is F1 in the dialog, F1 in the
    // message, then F1 in the dialog again.
    WhenNextModalAppears([&](QWidget* dialog) {
        // F1 goes to the control that has the focus and must find its way up to the dialog; the
        // later F1 is sent to the dialog itself.
        inDialog = ContextAskedBy([dialog] { PressF1(dialog->focusWidget()); });
        if (const auto shown = help::CurrentHelpWindow())
            topic = shown->topicId;
        EXPECT_TRUE(dialog->isVisible());

        // "abc" is no number, so OK brings up the parse message and leaves the dialog open.
        dialog->findChildren<QLineEdit*>().front()->setText("abc");
        WhenNextModalAppears([&](QWidget* box) {
            inMessage = ContextAskedBy([box] { PressF1(box); });
            ClickButton(box, "OK");
        });
        ClickButton(dialog, "OK");
        // The message's context must not stick: once it is closed, F1 means the dialog again.
        backInDialog = ContextAskedBy([dialog] { PressF1(dialog); });
        ClickButton(dialog, "Cancel");
    });
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(inDialog, 0x20000u + IDD_AIRFOIL_CHAR);
    EXPECT_EQ(topic, "parameters-dialog");
    EXPECT_EQ(inMessage, 0x30000u + AFX_IDP_PARSE_REAL);
    EXPECT_EQ(backInDialog, 0x20000u + IDD_AIRFOIL_CHAR);
}

TEST_F(Help, EscEndsHelpModeWithoutHelp)
{
    Press(Qt::Key_F1, Qt::ShiftModifier);
    // 0 is ContextAskedBy()'s answer for no request at all.
    EXPECT_EQ(ContextAskedBy([this] { Press(Qt::Key_Escape); }), 0u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(StatusText(), "For Help, press F1");
}

TEST_F(Help, F1OverAMessageBoxAsksForItsMessage)
{
    // With every document window closed, the New Window command has nothing to work on and fails
    // with the message this test needs.
    while (ActiveChild() != nullptr) {
        ActiveChild()->GetSafeHwnd()->close();
        QApplication::processEvents();
    }
    unsigned long context = 0;
    WhenNextModalAppears([this, &context](QWidget* box) {
        context = ContextAskedBy([box] {
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(box, &f1);
        });
        ClickButton(box, "OK");
    });
    Main()->ExecuteCommand(ID_WINDOW_NEW);
    EXPECT_EQ(context, 0x30000u + AFX_IDP_COMMAND_FAILURE);
}

TEST_F(Help, HelpTopicsOpensTheListAndExitClosesTheHelpWindow)
{
    Main()->OnMenuOrKeyCommand(ID_HELP_FINDER);
    ASSERT_TRUE(help::CurrentHelpWindow().has_value());
    EXPECT_EQ(help::CurrentHelpWindow()->page, help::HelpPage::TopicList);
    Main()->OnMenuOrKeyCommand(ID_APP_EXIT);
    // Exit has to take the help window along with the main window.
    EXPECT_FALSE(help::CurrentHelpWindow().has_value());
}

TEST_F(Help, MissingHelpFileSaysFailedToLaunchHelp)
{
    // Pointed elsewhere rather than moved: other test processes read the same help file.
    theApp.m_pszHelpFilePath = Path("moved.HLP").toStdString();
    QString text;
    // The callback keeps the text and presses OK; the key press below returns only after the box
    // has gone.
    WhenNextModalAppears([&text](QWidget* box) {
        text = MessageText(box);
        ClickButton(box, "OK");
    });
    Press(Qt::Key_F1);
    EXPECT_EQ(text, "Failed to launch help.");
}

} // namespace
} // namespace korvan::test
