// The main window as a user meets it: captions, menus, keys, window commands.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "AppTestSupport.h"
#include "KORVAN.h"
#include "MainFrm.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::bars;
using namespace korvan::core;
using namespace korvan::windows;

namespace korvan::test {
namespace {

// Counts the events of one type that reach the objects it filters.
class EventCounter : public QObject {
public:
    // Keeps a reference, so count must outlive the counter. Declaring the count first ensures this
    // for locals.
    EventCounter(QEvent::Type type, int& count) : m_type(type), m_count(count) {}

protected:
    // Returning false lets each event go on to its object, so counting does not change what is
    // being tested.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    // Being a reference, it lets a test set its own variable back to 0 between rounds and go on
    // counting.
    int& m_count;
};

// Each test begins with the program started and one window on the unsaved document KORVAN1.
// SetUp() uses ASSERT, so when the start fails the test body does not run.
class MainWindow : public AppTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    QString ChildCaption(CMDIChildWnd* pChild) const { return QString::fromStdString(pChild->GetWindowText()); }

    // Opens another window on the active document, not a new document. It needs an active document
    // window.
    void NewWindow() const
    {
        Main()->OnMenuOrKeyCommand(ID_WINDOW_NEW);
        QApplication::processEvents();
    }

    // Events run after the close, so that captions, menus and the list of children are settled
    // when the test reads them.
    void Close(CMDIChildWnd* pChild) const
    {
        pChild->GetSafeHwnd()->close();
        QApplication::processEvents();
    }
};

// The numbers exist only while a document has several windows. The frame's caption names the
// document without a number, whichever of its windows is active.
TEST_F(MainWindow, CaptionsFollowTheActiveDocumentWindow)
{
    EXPECT_EQ(Caption(), "KORVAN - KORVAN1");
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_EQ(ChildCaption(Children()[0]), "KORVAN1");

    NewWindow();
    ASSERT_EQ(Children().size(), 2u);
    EXPECT_EQ(ChildCaption(Children()[0]), "KORVAN1:1");
    EXPECT_EQ(ChildCaption(Children()[1]), "KORVAN1:2");
    EXPECT_EQ(Caption(), "KORVAN - KORVAN1");

    Close(Children()[0]);
    ASSERT_EQ(Children().size(), 1u);
    // The window that was KORVAN1:2 is the one left, and it drops its number.
    EXPECT_EQ(ChildCaption(Children()[0]), "KORVAN1");

    Close(Children()[0]);
    EXPECT_TRUE(Children().empty());
    EXPECT_EQ(Caption(), "KORVAN");
    EXPECT_EQ(MenuBarTitles(), (QStringList{"&File", "&View", "&Help"}));
}

// Each new caption of a shown window is read and drawn again by the window
// manager; one that the window takes on its way out is never seen.
TEST_F(MainWindow, TheCaptionStaysAsItIsWhileTheApplicationEndsWithItsWindows)
{
    NewWindow();
    ASSERT_EQ(Children().size(), 2u);
    // Exit starts with one window active and another behind it. Closing them one by one would
    // normally end in the caption "KORVAN", which is the change that must not appear.
    Main()->MDIActivate(Children()[0]);
    QApplication::processEvents();
    ASSERT_EQ(Caption(), "KORVAN - KORVAN1");

    class CaptionWatch : public QObject {
    public:
        QStringList captions;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Qt sends this event after the title has been set, so windowTitle() already gives the
            // new one.
            if (event->type() == QEvent::WindowTitleChange)
                captions << static_cast<QWidget*>(watched)->windowTitle();
            return false;
        }
    } watch;
    // Installed only now, so the captions of the start and of the second window are not collected.
    MainWidget()->installEventFilter(&watch);
    Main()->OnMenuOrKeyCommand(ID_APP_EXIT);
    // Shows that the exit really went through; without this an empty list could also mean that
    // nothing had happened.
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(watch.captions, QStringList{});
}

TEST_F(MainWindow, MaximizedDocumentWindowLeavesTheFramesOwnCaption)
{
    ActiveChild()->ShowWindow(SW_SHOWMAXIMIZED);
    QApplication::processEvents();
    // GetWindowText() gives the frame's own text, while Caption() gives the composed title, where
    // brackets mark a maximized document window.
    EXPECT_EQ(Main()->GetWindowText(), "KORVAN");
    EXPECT_EQ(Caption(), "KORVAN - [KORVAN1]");

    // A new window follows the maximized one.
    Main()->OnMenuOrKeyCommand(ID_FILE_NEW);
    QApplication::processEvents();
    EXPECT_TRUE(ActiveChild()->IsMaximized());
    EXPECT_EQ(Caption(), "KORVAN - [KORVAN2]");
}

TEST_F(MainWindow, DocumentMenuWhileADocumentWindowIsActive)
{
    // Six titles with a document window; without one the bar has only File, View and Help.
    EXPECT_EQ(MenuBarTitles(), (QStringList{"&File", "&Edit", "&View", "&Profile", "&Window", "&Help"}));
    QMenu* edit = OpenPopup("&Edit");
    // The item texts include the tab and the shortcut, so these lines check the shown shortcuts as
    // well.
    for (const char* item : {"&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"})
        EXPECT_FALSE(Item(edit, item)->isEnabled()) << item;
    QMenu* file = OpenPopup("&File");
    for (const char* item : {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", "E&xit"})
        EXPECT_TRUE(Item(file, item)->isEnabled()) << item;
    EXPECT_TRUE(Item(OpenPopup("&Profile"), "&Draw Airfoil")->isEnabled());
}

TEST_F(MainWindow, WindowMenuListsTheOpenWindowsWithTheActiveOneChecked)
{
    NewWindow();
    QMenu* window = OpenPopup("&Window");
    QStringList list;
    for (QAction* action : window->actions()) {
        // Window entries are told from the other commands by the number in the action's data. An
        // action without data gives 0 and is passed over.
        if (action->data().toUInt() >= 0xFF00)
            list << action->text() + (action->isChecked() ? " *" : "");
    }
    // The newest window is the active one, so the mark is on the second entry.
    EXPECT_EQ(list, (QStringList{"&1 KORVAN1:1", "&2 KORVAN1:2 *"}));

    // Choosing an entry activates its window.
    Item(window, "&1 KORVAN1:1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ChildCaption(ActiveChild()), "KORVAN1:1");
}

TEST_F(MainWindow, TileStacksTheWindowsOneAboveAnother)
{
    NewWindow();
    NewWindow();
    Main()->OnMenuOrKeyCommand(ID_WINDOW_TILE_HORZ);
    QApplication::processEvents();
    // A document window's geometry is relative to this viewport, so both can be compared directly.
    const QRect area = Main()->GetMdiArea()->viewport()->rect();
    const std::vector<CMDIChildWnd*> children = Children();
    ASSERT_EQ(children.size(), 3u);
    // The upper edge expected of the next window. It carries on from the one before, so a gap or
    // an overlap fails at once.
    int top = 0;
    for (CMDIChildWnd* pChild : children) {
        const QRect geometry = pChild->GetSafeHwnd()->geometry();
        EXPECT_EQ(geometry.left(), 0);
        EXPECT_EQ(geometry.width(), area.width());
        EXPECT_EQ(geometry.top(), top);
        // The height may not divide by three, hence the tolerance of 1. A height of 301, for
        // example, allows 100, 100 and 101.
        EXPECT_NEAR(geometry.height(), area.height() / 3, 1);
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the next
        // window begins one below it.
        top = geometry.bottom() + 1;
    }
    // The last window must end exactly at the lower edge, so no remainder of the division stays
    // uncovered.
    EXPECT_EQ(top, area.height());
}

TEST_F(MainWindow, NewWindowWithoutADocumentSaysCommandFailed)
{
    Close(ActiveChild());
    QString text;
    // Set before the command, which does not return until the box has been answered.
    WhenNextModalAppears([&text](QWidget* box) {
        text = MessageText(box);
        ClickButton(box, "OK");
    });
    // Reached through the frame's map although no menu offers it now.
    Main()->ExecuteCommand(ID_WINDOW_NEW);
    EXPECT_EQ(text, "Command failed.");
}

TEST_F(MainWindow, ViewToolbarCheckFollowsTheToolbarHoweverItIsHidden)
{
    QMenu* view = OpenPopup("&View");
    EXPECT_TRUE(Item(view, "&Toolbar")->isChecked());
    Item(view, "&Toolbar")->trigger();
    // Check marks are refreshed when a popup opens, so the menu is opened again before each
    // reading.
    OpenPopup("&View");
    EXPECT_FALSE(Item(view, "&Toolbar")->isChecked());
    EXPECT_FALSE(Main()->GetControlBar(AFX_IDW_TOOLBAR)->IsVisible());

    // Shown here without the menu command: the mark must follow the bar's real state and not count
    // the menu's own clicks.
    Main()->ShowControlBar(Main()->GetControlBar(AFX_IDW_TOOLBAR), TRUE, FALSE);
    OpenPopup("&View");
    EXPECT_TRUE(Item(view, "&Toolbar")->isChecked());

    Item(view, "&Status Bar")->trigger();
    OpenPopup("&View");
    EXPECT_FALSE(Item(view, "&Status Bar")->isChecked());
}

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Doing nothing means four things here: no dialog, no window gained or lost, the focus where it
// was, and at the end a document that is still unmodified.
TEST_F(MainWindow, EditAndPaneKeysDoNothingInADocumentWindow)
{
    const KeyCase keys[] = {
        {Qt::Key_C, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},      {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},    {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_Delete, Qt::ShiftModifier}, {Qt::Key_Backspace, Qt::AltModifier},  {Qt::Key_F6, Qt::NoModifier},
        {Qt::Key_F6, Qt::ShiftModifier},
    };
    // Taken before the first key, so a key that moves the focus and a later one that moves it back
    // are still noticed.
    QWidget* focus = QApplication::focusWidget();
    for (const KeyCase& key : keys) {
        Press(key.key, key.modifiers);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(Children().size(), 1u);
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
    EXPECT_FALSE(ActiveChild()->GetActiveDocument()->IsModified());
}

TEST_F(MainWindow, CtrlDOpensTheParametersDialogOnlyWithADocumentWindow)
{
    QString caption;
    // Cancel ends the dialog's loop, so the key press below can return.
    WhenNextModalAppears([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        ClickButton(dialog, "Cancel");
    });
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(caption, "Airfoil Characteristics");

    Close(ActiveChild());
    // The same key now has no document to act on, and neither has Ctrl+S; no dialog may come up.
    Press(Qt::Key_D, Qt::ControlModifier);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(MenuBarTitles(), (QStringList{"&File", "&View", "&Help"}));
}

TEST_F(MainWindow, StatusLineShowsPromptsAndTheIdleText)
{
    EXPECT_EQ(StatusText(), "For Help, press F1");

    QMenu* file = OpenPopup("&File");
    // The selections are reported to the frame directly, without moving a highlight. A popup title
    // has no prompt and empties the line; the idle text comes back only when the popup closes.
    Main()->OnMenuSelect(ID_APP_EXIT, korvan::windows::MenuItemKind::Command);
    EXPECT_EQ(StatusText(), "Quit the application; prompts to save documents");
    Main()->OnMenuSelect(0, korvan::windows::MenuItemKind::PopupTitle);
    EXPECT_EQ(StatusText(), "");
    Main()->OnMenuSelect(0xF060, korvan::windows::MenuItemKind::Command);
    EXPECT_EQ(StatusText(), "Close the active window and prompts to save the documents");
    // 0xFF00 is also the lower limit by which the Window menu test picks out the window entries.
    Main()->OnMenuSelect(0xFF00, korvan::windows::MenuItemKind::Command);
    EXPECT_EQ(StatusText(), "Activate this window");
    ClosePopup(file);
    EXPECT_EQ(StatusText(), "For Help, press F1");
}

// Qt reports only the enabled items it makes active; the status line follows
// what the menu highlights all the same. Input goes through the window, as the
// window system delivers it.
TEST_F(MainWindow, PopupTitlesSeparatorsAndDisabledItemsPromptAsHighlighted)
{
    QMenuBar* bar = static_cast<QMainWindow*>(MainWidget())->menuBar();
    QAction* fileTitle = bar->actions().front();
    // A mouse click opens the popup with no item highlighted, so the line is empty and not yet
    // back at the idle text.
    QTest::mouseClick(MainWidget()->windowHandle(), Qt::LeftButton, {},
                      bar->mapTo(MainWidget(), bar->actionGeometry(fileTitle).center()));
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file, fileTitle->menu());
    EXPECT_EQ(file->activeAction(), nullptr);
    EXPECT_EQ(StatusText(), "");

    const auto pointAt = [file](QAction* item) {
        // The popup is a window of its own, so the point is in its coordinates and the move goes
        // to its handle.
        QTest::mouseMove(file->windowHandle(), file->actionGeometry(item).center());
    };
    QAction* saveAs = Item(file, "Save &As...");
    pointAt(saveAs);
    EXPECT_EQ(StatusText(), "Save the active document with a new name");
    const QList<QAction*> items = file->actions();
    // The separator is found by its place right after Save As, since it has no text to look for;
    // the next line makes sure of it.
    QAction* separator = items.at(items.indexOf(saveAs) + 1);
    ASSERT_TRUE(separator->isSeparator());
    pointAt(separator);
    EXPECT_EQ(StatusText(), "");
    QAction* recent = Item(file, "Recent File");
    ASSERT_FALSE(recent->isEnabled());
    pointAt(recent);
    EXPECT_EQ(StatusText(), "Open this document");

    QTest::keyClick(file->windowHandle(), Qt::Key_Escape);
    // The first Esc closes the popup, the second leaves the menu bar. Only then does the idle text
    // return.
    QTest::keyClick(MainWidget()->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(StatusText(), "For Help, press F1");
}

TEST_F(MainWindow, AMenuOpenedFromTheKeyboardPromptsWhatItHighlights)
{
    QTest::keyClick(MainWidget()->windowHandle(), Qt::Key_V, Qt::AltModifier);
    auto* view = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->activeAction(), nullptr);
    // Unlike a mouse click, opening by key highlights the first item at once, so its prompt shows
    // without any further input.
    EXPECT_EQ(view->activeAction()->text(), "&Toolbar");
    EXPECT_EQ(StatusText(), "Show or hide the toolbar");
    QTest::keyClick(view->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(StatusText(), "Show or hide the status bar");
}

// Alt takes up the menu bar with a title highlighted, and Esc in a popup opened
// from there goes back to the title before it leaves the bar.
TEST_F(MainWindow, TheMenuBarTakenUpFromTheKeyboardHighlightsATitle)
{
    QWindow* window = MainWidget()->windowHandle();
    // keyClick() sends press and release, so this is Alt tapped alone, with no letter.
    QTest::keyClick(window, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(StatusText(), "");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(StatusText(), "For Help, press F1");

    QTest::keyClick(window, Qt::Key_V, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(StatusText(), "Show or hide the toolbar");
    // The popup has its own native window, and Esc must go there; the main window gets the second
    // one.
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(StatusText(), "");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(StatusText(), "For Help, press F1");
}

// A view shows nothing of having the focus: menus opened over it from the
// keyboard and closed with Esc leave the drawing as it was, unpainted.
TEST_F(MainWindow, MenusOpenedAndClosedFromTheKeyboardLeaveTheDrawingUnpainted)
{
    QWidget* main = MainWidget();
    main->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below need this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // A second window, made as the keys make it, takes the focus to its view.
    NewWindow();
    QWidget* view = ActiveChild()->GetActiveView()->GetSafeHwnd();
    ASSERT_EQ(QApplication::focusWidget(), view);
    int paints = 0;
    EventCounter counter(QEvent::Paint, paints);
    view->installEventFilter(&counter);
    // A forced repaint first proves that the counter sees this view; otherwise the zeros below
    // would prove nothing.
    view->update();
    QApplication::processEvents();
    ASSERT_GT(paints, 0) << "the count sees no paint of the view";

    const struct {
        Qt::Key key;
        const char* menu;
    } openings[] = {
        {Qt::Key_W, "the Window menu"},
        {Qt::Key_F, "the File menu"},
        {Qt::Key_Minus, "the document window's system menu"},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.menu);
        // Drops whatever was painted before this round, so each menu is judged alone.
        paints = 0;
        QTest::keyClick(main->windowHandle(), opening.key, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        // Lets pending paints happen while the popup is up, and again after it has closed, before
        // the count is read.
        QApplication::processEvents();
        // Esc leaves the popup, and Esc again the menu bar when the popup came from there.
        QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
        QTest::keyClick(main->windowHandle(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), view);
        EXPECT_EQ(paints, 0);
    }
}

TEST_F(MainWindow, LockKeyPanesShowTheirTextOnlyWhileTheKeyIsOn)
{
    auto* pStatusBar = DynamicDowncast<CStatusBar>(Main()->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(pStatusBar, nullptr);
    // Pane 0 is the message; the lock keys' panes come after it, with Caps Lock in pane 1.
    ASSERT_EQ(pStatusBar->GetCount(), 4);
    Idle();
    const int width = pStatusBar->GetPaneWidth(1);
    EXPECT_EQ(pStatusBar->GetPaneText(1), "");

    // Without a window system that reports the indicators, key presses are followed.
    Press(Qt::Key_CapsLock);
    // The panes are updated at idle time, so each key press is followed by Idle().
    Idle();
    EXPECT_EQ(pStatusBar->GetPaneText(1), "CAP");
    EXPECT_EQ(pStatusBar->GetPaneText(2), "");
    Press(Qt::Key_CapsLock);
    Idle();
    EXPECT_EQ(pStatusBar->GetPaneText(1), "");
    // The pane keeps its width whether it is empty or shows CAP, so the other panes do not shift.
    EXPECT_EQ(pStatusBar->GetPaneWidth(1), width);
}

TEST_F(MainWindow, APromptNeitherWidensTheWindowNorLaysOutTheStatusBar)
{
    QWidget* window = MainWidget();
    auto* bar = window->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    window->resize(320, 400);
    Idle();
    // Read back after Idle(), because a minimum size may have kept the window from becoming 320 by
    // 400.
    const QSize size = window->size();
    // The bar is laid out again, and all its panes repainted, only when asked.
    int layouts = 0;
    EventCounter counter(QEvent::LayoutRequest, layouts);
    // Installed after the resize has settled, so only layouts caused by the prompts are counted.
    bar->installEventFilter(&counter);
    // The long one is wider than the window: the pane cuts it off where it ends.
    for (const std::string prompt :
         {"", "Arrange windows as non-overlapping tiles, and a good deal more to say about it than fits", "Ready"}) {
        Main()->SetMessageText(prompt.c_str());
        // Layout requests are posted, not sent, so they must be delivered here to be counted.
        QApplication::processEvents();
        EXPECT_EQ(StatusText(), prompt);
        EXPECT_EQ(window->size(), size) << prompt;
    }
    EXPECT_EQ(layouts, 0);
}

TEST_F(MainWindow, DocumentWindowSystemMenuPromptsCloseAsThePlatformDoes)
{
    auto* window = static_cast<QMdiSubWindow*>(ActiveChild()->GetSafeHwnd());
    QAction* close = nullptr;
    for (QAction* action : window->systemMenu()->actions()) {
        // The mnemonic mark is removed first, so the entry is found wherever the & stands in its
        // text.
        if (action->text().remove('&') == "Close")
            close = action;
    }
    ASSERT_NE(close, nullptr);
    // The signal is emitted by hand, so the menu need not be opened. The prompt is the one that
    // the status line test gets for 0xF060.
    emit window->systemMenu()->hovered(close);
    EXPECT_EQ(StatusText(), "Close the active window and prompts to save the documents");
}

} // namespace
} // namespace korvan::test
