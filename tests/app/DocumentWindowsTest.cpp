// The document windows inside the main window: arranging them, their keys and
// system menu, and the Window menu's list of them.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>

#include "AppTestSupport.h"
#include "KORVAN.h"
#include "MainFrm.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::core;
using namespace korvan::windows;

namespace korvan::test {
namespace {

// Each test begins with the program running and one window, on KORVAN1.
class DocumentWindows : public AppTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        // A fixed size gives the comparisons with the area a known base. The events let the layout
        // settle before anything is measured.
        MainWidget()->resize(900, 600);
        QApplication::processEvents();
    }

    // Processes events after the command, so that geometry and activation are up to date when the
    // test looks at them.
    void Command(UINT nID) const
    {
        Main()->OnMenuOrKeyCommand(nID);
        QApplication::processEvents();
    }
    // The count is the total wanted, not the number to add. The new windows show the active
    // document again, which is why they are titled KORVAN1:1, KORVAN1:2 and so on.
    void OpenWindows(int count) const
    {
        while (static_cast<int>(Children().size()) < count)
            Command(ID_WINDOW_NEW);
    }
    QMdiArea* Area() const { return Main()->GetMdiArea(); }
    // Document windows are children of the viewport, so their geometry can be compared with this
    // rectangle directly.
    QRect AreaRect() const { return Area()->viewport()->rect(); }
    // The cast is unchecked and relies on the handle of a document window being a QMdiSubWindow.
    static QMdiSubWindow* Window(CMDIChildWnd* pChild) { return static_cast<QMdiSubWindow*>(pChild->GetSafeHwnd()); }
    static QString Caption(CMDIChildWnd* pChild) { return QString::fromStdString(pChild->GetWindowText()); }

    // The entries after the Window menu's own items.
    std::vector<QAction*> ListEntries(QMenu* popup) const
    {
        std::vector<QAction*> entries;
        for (QAction* action : popup->actions()) {
            // Entries are known by the command number in their data, not by their text. An action
            // without data gives 0 and is left out, while the More Windows item is let through.
            if (!action->isSeparator() && action->data().toUInt() >= AFX_IDM_FIRST_MDICHILD)
                entries.push_back(action);
        }
        return entries;
    }
};

TEST_F(DocumentWindows, CascadeKeepsEveryViewUsableAndTheActiveWindowInFront)
{
    // The second round adds eight windows to the first two. With ten, a fixed step for each window
    // could run out of the area or squeeze the last views.
    for (int count : {2, 10}) {
        OpenWindows(count);
        Command(ID_WINDOW_CASCADE);
        const QRect area = AreaRect();
        // A frame inside the area has no negative corner, so the first comparison cannot fail by
        // chance.
        QPoint previous(-1, -1);
        for (CMDIChildWnd* pChild : Children()) {
            const QRect frame = Window(pChild)->geometry();
            const QWidget* view = Window(pChild)->widget();
            EXPECT_TRUE(area.contains(frame)) << count << " windows";
            // Measures the view inside the frame, since a frame could be large enough and still
            // leave its content too small.
            EXPECT_GE(view->width(), area.width() / 2) << count << " windows";
            EXPECT_GE(view->height(), area.height() / 2) << count << " windows";
            EXPECT_NE(frame.topLeft(), previous);
            previous = frame.topLeft();
        }
        // The active window lies on top of all the others.
        QMdiSubWindow* active = Window(ActiveChild());
        // In stacking order the topmost window comes last.
        const QList<QMdiSubWindow*> stacking = Area()->subWindowList(QMdiArea::StackingOrder);
        EXPECT_EQ(stacking.back(), active) << count << " windows";
    }
}

TEST_F(DocumentWindows, TileLeavesTheIconsOfMinimizedWindowsVisible)
{
    OpenWindows(3);
    // Minimizes the oldest window, so the two newer ones are left to be tiled.
    Children()[0]->ShowWindow(SW_SHOWMINIMIZED);
    QApplication::processEvents();
    Command(ID_WINDOW_TILE_HORZ);
    // Read after tiling, so the tiles are compared with the place where the icon finally lies.
    const QRect icon = Window(Children()[0])->geometry();
    EXPECT_TRUE(AreaRect().contains(icon));
    for (CMDIChildWnd* pChild : {Children()[1], Children()[2]}) {
        const QRect tile = Window(pChild)->geometry();
        EXPECT_FALSE(tile.intersects(icon)) << Caption(pChild).toStdString();
        // Two tiles stacked in the area can have nearly half its height each. A quarter leaves
        // room for the icon and still catches a tile squeezed flat.
        EXPECT_GT(tile.height(), AreaRect().height() / 4);
    }
}

TEST_F(DocumentWindows, NewWindowBesideAMaximizedOneFillsTheAreaAndRestoresWhole)
{
    // The first command makes a new document, the second another window on the same one. The first
    // round ends with a restored window, so each round maximizes again.
    for (UINT nID : {ID_FILE_NEW, ID_WINDOW_NEW}) {
        ActiveChild()->ShowWindow(SW_SHOWMAXIMIZED);
        QApplication::processEvents();
        CMDIChildWnd* pBefore = ActiveChild();
        Command(nID);
        CMDIChildWnd* pNew = ActiveChild();
        ASSERT_NE(pNew, pBefore);
        EXPECT_TRUE(pNew->IsMaximized());
        EXPECT_EQ(Window(pNew)->geometry(), AreaRect()) << nID;

        // The new window was maximized from the start, so this is the first time its normal size
        // shows. It must be a usable one.
        Window(pNew)->showNormal();
        QApplication::processEvents();
        const QWidget* view = Window(pNew)->widget();
        EXPECT_GE(view->width(), AreaRect().width() / 2) << nID;
        EXPECT_GE(view->height(), AreaRect().height() / 2) << nID;
    }
}

TEST_F(DocumentWindows, MdiKeysGoToTheNextWindowAndClose)
{
    OpenWindows(3);
    const std::vector<CMDIChildWnd*> children = Children();
    ASSERT_EQ(ActiveChild(), children[2]);
    // The keys go round in the order the windows were made: from the last, index 2, forward to 0,
    // and with Shift from 0 back to 2.
    Press(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(ActiveChild(), children[0]);
    Press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ActiveChild(), children[2]);

    // Another window remains on the document: no prompt.
    Press(Qt::Key_F4, Qt::ControlModifier);
    const std::vector<CMDIChildWnd*> left = Children();
    EXPECT_EQ(left, (std::vector<CMDIChildWnd*>{children[0], children[1]}));

    // Closing a maximized window leaves the next one maximized.
    ActiveChild()->ShowWindow(SW_SHOWMAXIMIZED);
    Press(Qt::Key_F4, Qt::ControlModifier);
    // Two windows were left, so closing one leaves a single window, and it has to take over the
    // maximized state.
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_TRUE(ActiveChild()->IsMaximized());
}

// The window just beneath the closed one comes to the front, whatever order the
// windows were made in.
TEST_F(DocumentWindows, ClosingTheActiveWindowBringsBackTheOneBeneathIt)
{
    struct Case {
        const char* name;
        std::vector<std::size_t> activated; // made active in turn after the three are open
        bool maximized;
        std::size_t beneath;
    };
    // The last number is the index, in order of making, of the window expected in front. For {0,
    // 1} the stack from the bottom goes from 0 1 2 to 1 2 0 and then 2 0 1; closing 1 uncovers 0.
    // For {0} it ends as 1 2 0, and closing 0 uncovers 2.
    const Case cases[] = {
        {"the newest", {}, false, 1},
        {"the newest, maximized", {}, true, 1},
        {"the oldest, brought to the front", {0}, false, 2},
        {"the middle one, after the oldest", {0, 1}, false, 0},
        {"the middle one, after the oldest, maximized", {0, 1}, true, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from no windows, so the stacking left by the one before has no effect.
        // The documents are unmodified and close without a prompt.
        while (!Children().empty()) {
            Window(Children().back())->close();
            QApplication::processEvents();
        }
        for (int i = 0; i < 3; ++i)
            Command(ID_FILE_NEW);
        // The list is kept from before the close, because the expected index refers to all three
        // windows.
        const std::vector<CMDIChildWnd*> children = Children();
        ASSERT_EQ(children.size(), 3u) << c.name;
        for (std::size_t index : c.activated)
            children[index]->ActivateFrame(SW_SHOW);
        // Comes after the activations, so the window maximized is the one about to be closed.
        if (c.maximized)
            ActiveChild()->ShowWindow(SW_SHOWMAXIMIZED);
        QApplication::processEvents();

        Press(Qt::Key_F4, Qt::ControlModifier);
        CMDIChildWnd* pBeneath = children[c.beneath];
        ASSERT_EQ(Children().size(), 2u) << c.name;
        ASSERT_NE(ActiveChild(), nullptr) << c.name;
        EXPECT_EQ(ActiveChild(), pBeneath) << c.name << ": " << Caption(ActiveChild()).toStdString();
        EXPECT_EQ(ActiveChild()->IsMaximized(), c.maximized) << c.name;
        const QString title = Caption(pBeneath);
        // The base class has to be named, because the fixture's own Caption, which takes a window,
        // hides the one for the main window. A maximized window's title stands in brackets.
        EXPECT_EQ(AppTest::Caption().toStdString(),
                  (c.maximized ? "KORVAN - [" + title + "]" : "KORVAN - " + title).toStdString())
            << c.name;
        EXPECT_EQ(Area()->subWindowList(QMdiArea::StackingOrder).back(), Window(pBeneath)) << c.name;
    }
}

// Another program taking the focus leaves the document window active for the
// main window: its caption and its menu stay, maximized or not.
TEST_F(DocumentWindows, AnotherActiveProgramLeavesCaptionAndMenu)
{
    // Leaves two windows open, so the checks can also notice the activation passing to the other
    // one.
    Command(ID_FILE_NEW);
    // The plain state comes first because the second round maximizes the same window.
    for (bool maximized : {false, true}) {
        if (maximized)
            ActiveChild()->ShowWindow(SW_SHOWMAXIMIZED);
        QApplication::processEvents();
        CMDIChildWnd* pActive = ActiveChild();
        // Caption and menu are recorded once, and both steps of the deactivation are checked
        // against them.
        const std::string caption = AppTest::Caption().toStdString();
        const std::string menus = MenuBarTitles().join(" ").toStdString();
        ASSERT_EQ(caption, maximized ? "KORVAN - [KORVAN2]" : "KORVAN - KORVAN2");

        // What the area does as the window system tells Qt of the other
        // program: it deactivates its window, and then the application.
        Area()->setActiveSubWindow(nullptr);
        EXPECT_EQ(AppTest::Caption().toStdString(), caption) << maximized;
        EXPECT_EQ(MenuBarTitles().join(" ").toStdString(), menus) << maximized;
        EXPECT_EQ(ActiveChild(), pActive) << maximized;
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        EXPECT_EQ(AppTest::Caption().toStdString(), caption) << maximized;
        EXPECT_EQ(MenuBarTitles().join(" ").toStdString(), menus) << maximized;
        EXPECT_EQ(ActiveChild(), pActive) << maximized;
        // Makes the main window active again, so the next round starts as this one did.
        MainWidget()->activateWindow();
        QApplication::processEvents();
    }
}

TEST_F(DocumentWindows, CtrlF4OnTheLastWindowOfAModifiedDocumentAsksToSave)
{
    // Sets the flag directly, so no edit dialog is needed.
    ActiveChild()->GetActiveDocument()->SetModifiedFlag(TRUE);
    QString text;
    WhenNextModalAppears([&text](QWidget* box) {
        text = MessageText(box);
        ClickButton(box, "Cancel");
    });
    Press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(text, "Save changes to KORVAN1?");
    // Cancel keeps the window and the changes, so the next Ctrl+F4 has to ask again.
    EXPECT_EQ(Children().size(), 1u);

    WhenNextModalAppears([](QWidget* box) { ClickButton(box, "No"); });
    Press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(Children().empty());
}

TEST_F(DocumentWindows, SystemMenuHasThePlatformsItemsAndOpensWithAltMinus)
{
    QMenu* menu = Window(ActiveChild())->systemMenu();
    QStringList items;
    for (QAction* action : menu->actions()) {
        // Joins the text and its shortcut, so Close becomes "Close Ctrl+F4". For an item without a
        // shortcut, trimmed removes the space left at the end.
        if (action->isVisible() && !action->isSeparator())
            items << (action->text().remove('&') + " " + action->shortcut().toString()).trimmed();
    }
    EXPECT_EQ(items, (QStringList{"Restore", "Move", "Size", "Minimize", "Maximize", "Close Ctrl+F4", "Next Ctrl+F6"}));

    Press(Qt::Key_Minus, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    menu->close();

    // Next goes on to the following window, with the platform's prompt.
    OpenWindows(2);
    CMDIChildWnd* pFirst = Children()[0];
    QMenu* second = Window(Children()[1])->systemMenu();
    // Relies on Next being the last item, as the list above shows.
    QAction* next = second->actions().back();
    emit second->hovered(next);
    EXPECT_EQ(StatusText(), "Switch to the next document window");
    // The second of two windows is active, so the following one is the first again.
    next->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ActiveChild(), pFirst);
}

// Each item under the pointer shows its own prompt, the grey Restore of a window
// that is not maximized as well. Input goes through the menu's window, as the
// window system delivers it.
TEST_F(DocumentWindows, SystemMenuItemsUnderThePointerShowTheirPrompts)
{
    QMenu* menu = Window(ActiveChild())->systemMenu();
    Press(Qt::Key_Minus, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    // Finds an item by its text without the shortcut mark, or gives null when no visible item
    // matches.
    const auto item = [menu](const QString& text) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && action->text().remove('&') == text)
                return action;
        }
        return nullptr;
    };
    ASSERT_NE(item("Restore"), nullptr);
    EXPECT_FALSE(item("Restore")->isEnabled());
    // Restore comes up twice, once from Move and once from Minimize. Each time another prompt was
    // showing before, so a grey item that left the old text standing would be caught.
    const std::pair<QString, std::string> steps[] = {
        {"Move", "Change the window position"},
        {"Restore", "Restore the window to normal size"},
        {"Minimize", "Reduce the window to an icon"},
        {"Restore", "Restore the window to normal size"},
        {"Close", "Close the active window and prompts to save the documents"},
    };
    for (const auto& [text, prompt] : steps) {
        QAction* action = item(text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        QTest::mouseMove(menu->windowHandle(), menu->actionGeometry(action).center());
        EXPECT_EQ(StatusText(), prompt) << text.toStdString();
    }
    menu->close();
    QApplication::processEvents();
    // Closing the menu has to bring back the idle text in place of the last prompt.
    EXPECT_EQ(StatusText(), "For Help, press F1");
}

TEST_F(DocumentWindows, ScrollBarsReachAWindowBeyondTheArea)
{
    EXPECT_FALSE(Area()->horizontalScrollBar()->isVisible());
    // Leaves 40 pixels of the window inside the right and bottom edges. The rest lies beyond both,
    // which calls for both scroll bars.
    Window(ActiveChild())->move(AreaRect().width() - 40, AreaRect().height() - 40);
    QApplication::processEvents();
    EXPECT_TRUE(Area()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Area()->verticalScrollBar()->isVisible());
}

TEST_F(DocumentWindows, WindowListMarksOnlyTheActiveWindow)
{
    OpenWindows(3);
    const std::vector<QAction*> entries = ListEntries(OpenPopup("&Window"));
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The window opened last is the active one. The other entries must not even be checkable,
        // rather than just unchecked.
        const bool active = i == 2;
        EXPECT_EQ(entries[i]->isCheckable(), active) << i;
        EXPECT_EQ(entries[i]->isChecked(), active) << i;
    }
}

TEST_F(DocumentWindows, WindowListKeepsItsEntriesUntilTheWindowsChange)
{
    OpenWindows(2);
    const std::vector<QAction*> first = ListEntries(OpenPopup("&Window"));
    // Compares the actions themselves and not their texts: with no change in between, opening the
    // menu again has to reuse the same objects.
    EXPECT_EQ(ListEntries(OpenPopup("&Window")), first);

    Command(ID_WINDOW_NEW);
    QStringList texts;
    for (QAction* action : ListEntries(OpenPopup("&Window")))
        texts << action->text() + (action->isChecked() ? " *" : "");
    // The new window is active, so the mark moves to it.
    EXPECT_EQ(texts, (QStringList{"&1 KORVAN1:1", "&2 KORVAN1:2", "&3 KORVAN1:3 *"}));
}

TEST_F(DocumentWindows, WindowListFollowsWindowsClosedMadeAndActivatedBetweenOpenings)
{
    OpenWindows(10);
    const std::vector<CMDIChildWnd*> children = Children();
    struct Step {
        const char* what;
        std::function<void()> change;
        QStringList texts;
    };
    // The steps run in this order on the same windows, each starting from what the one before
    // left. The first changes nothing and checks the starting list.
    const std::vector<Step> steps = {
        {"ten windows",
         [] {},
         {"&1 KORVAN1:1", "&2 KORVAN1:2", "&3 KORVAN1:3", "&4 KORVAN1:4", "&5 KORVAN1:5", "&6 KORVAN1:6",
          "&7 KORVAN1:7", "&8 KORVAN1:8", "&9 KORVAN1:10 *", "&More Windows..."}},
        // Nine are left, renumbered: no more to offer.
        {"the tenth closed, the third activated",
         [&] {
             // The close comes first, since it activates a window of its own choice. This pointer
             // is not used again; the later steps use only windows still open.
             Window(children[9])->close();
             QApplication::processEvents();
             Main()->MDIActivate(children[2]);
         },
         {"&1 KORVAN1:1", "&2 KORVAN1:2", "&3 KORVAN1:3 *", "&4 KORVAN1:4", "&5 KORVAN1:5", "&6 KORVAN1:6",
          "&7 KORVAN1:7", "&8 KORVAN1:8", "&9 KORVAN1:9"}},
        {"a tenth again",
         [&] { Command(ID_WINDOW_NEW); },
         {"&1 KORVAN1:1", "&2 KORVAN1:2", "&3 KORVAN1:3", "&4 KORVAN1:4", "&5 KORVAN1:5", "&6 KORVAN1:6",
          "&7 KORVAN1:7", "&8 KORVAN1:8", "&9 KORVAN1:10 *", "&More Windows..."}},
        {"the fifth activated",
         [&] { Main()->MDIActivate(children[4]); },
         {"&1 KORVAN1:1", "&2 KORVAN1:2", "&3 KORVAN1:3", "&4 KORVAN1:4", "&5 KORVAN1:5 *", "&6 KORVAN1:6",
          "&7 KORVAN1:7", "&8 KORVAN1:8", "&9 KORVAN1:9", "&More Windows..."}},
        // The first closed: the rest move up, and the last comes into the list.
        {"the first closed",
         [&] {
             // The active window was the fifth. With the first gone it is KORVAN1:4, so the number
             // in a title follows the position and does not stay with the window.
             Window(children[0])->close();
             QApplication::processEvents();
         },
         {"&1 KORVAN1:1", "&2 KORVAN1:2", "&3 KORVAN1:3", "&4 KORVAN1:4 *", "&5 KORVAN1:5", "&6 KORVAN1:6",
          "&7 KORVAN1:7", "&8 KORVAN1:8", "&9 KORVAN1:9"}},
    };
    for (const Step& step : steps) {
        step.change();
        QStringList texts;
        for (QAction* action : ListEntries(OpenPopup("&Window")))
            texts << action->text() + (action->isChecked() ? " *" : "");
        EXPECT_EQ(texts, step.texts) << step.what;
    }
}

TEST_F(DocumentWindows, MoreThanNineWindowsListNineAndOfferTheRestInADialog)
{
    OpenWindows(12);
    const std::vector<CMDIChildWnd*> children = Children();
    QMenu* popup = OpenPopup("&Window");
    QStringList texts;
    for (QAction* action : ListEntries(popup))
        texts << action->text() + (action->isChecked() ? " *" : "");
    // The active window, the twelfth, takes the ninth place.
    EXPECT_EQ(texts,
              (QStringList{"&1 KORVAN1:1", "&2 KORVAN1:2", "&3 KORVAN1:3", "&4 KORVAN1:4", "&5 KORVAN1:5",
                           "&6 KORVAN1:6", "&7 KORVAN1:7", "&8 KORVAN1:8", "&9 KORVAN1:12 *", "&More Windows..."}));

    QStringList listed;
    int selected = -1;
    // The results are copied out here and checked later, because the dialog is gone once trigger
    // returns.
    WhenNextModalAppears([&](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->count(); ++row)
            listed << list->item(row)->text();
        selected = list->currentRow();
        // Rows count from 0, so row 9 is the tenth window, KORVAN1:10, which the menu itself
        // leaves out.
        list->setCurrentRow(9);
        ClickButton(dialog, "OK");
    });
    Item(popup, "&More Windows...")->trigger();
    QApplication::processEvents();
    // The dialog lists all twelve windows, not just those missing from the menu, and opens with
    // the active one, row 11, selected.
    EXPECT_EQ(listed.size(), 12);
    EXPECT_EQ(listed.value(9), "KORVAN1:10");
    EXPECT_EQ(selected, 11);
    EXPECT_EQ(ActiveChild(), children[9]);
}

} // namespace
} // namespace korvan::test
