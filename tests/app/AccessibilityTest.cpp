// What a screen reader is told of the program's menus, view and parameters
// dialog, read through Qt's accessibility interfaces in-process.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "AppTestSupport.h"
#include "MainFrm.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::core;
using namespace korvan::windows;

namespace korvan::test {
namespace {

// Every test runs against the started program. The assertion in SetUp is fatal, so when the start
// ends the run at once the test body is skipped and never reaches for a main window.
class Accessibility : public AppTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Asks for the name through the accessibility interface, as a screen reader does, and not from
    // the widget or action itself. The object must have such an interface, since the result is
    // used unchecked.
    static QString Name(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    }

    // The placeholder keeps an object without an action interface apart from one that merely has
    // no keys, which would give an empty list.
    static QStringList KeyBindings(QObject* object)
    {
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(object)->actionInterface();
        return actions != nullptr ? actions->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                                  : QStringList{"(no actions)"};
    }

    QWidget* View() const { return ActiveChild()->GetActiveView()->GetSafeHwnd(); }
};

TEST_F(Accessibility, MenuItemsAreNamedWithoutTheirKeysWhichTheyTellApart)
{
    // OpenPopup also brings the items up to date, so the popup is read here in its opened state.
    // ClosePopup at the end is its counterpart.
    QMenu* file = OpenPopup("&File");
    const QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(file);
    struct Case {
        QString text;
        QString name;
        QStringList keys;
    };
    // The name drops the ampersand and everything from the tab on. The keys hold the mnemonic and
    // then the shortcut, parted by two semicolons: "&Save\tCtrl+S" is named "Save" with
    // "Alt+S;;Ctrl+S", while "E&xit", which has no tab, gives "Alt+X" alone.
    const std::vector<Case> cases = {
        {"&New\tCtrl+N", "New", {"Alt+N;;Ctrl+N"}},
        {"&Save\tCtrl+S", "Save", {"Alt+S;;Ctrl+S"}},
        {"Save &As...", "Save As...", {"Alt+A"}},
        {"E&xit", "Exit", {"Alt+X"}},
    };
    for (const Case& each : cases) {
        QAction* item = Item(file, each.text);
        ASSERT_NE(item, nullptr) << each.text.toStdString();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
        EXPECT_EQ(node->role(), QAccessible::MenuItem);
        EXPECT_EQ(Name(item), each.name);
        EXPECT_EQ(KeyBindings(item), each.keys) << each.text.toStdString();
        // A leaf of the tree where the popup lists it.
        EXPECT_EQ(node->parent()->object(), file);
        // The position is compared with the popup's whole action list, so the index must count
        // separators as well as commands.
        EXPECT_EQ(popup->indexOfChild(node), file->actions().indexOf(item));
    }
    ClosePopup(file);
}

TEST_F(Accessibility, TheViewTellsTheParametersItShowsAndFollowsTheirChanges)
{
    EXPECT_EQ(Name(View()), "Airfoil profile");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(View())->text(QAccessible::Description),
              "Joukowski airfoil profile. Thickness ratio: 10% of chord. Camber: 0% of chord. "
              "Angle of incidence: 0 degrees.");

    QStringList boxNames;
    // The handler has to be in place before the command is sent, because the command does not
    // return while the modal dialog is open.
    WhenNextModalAppears([&boxNames](QWidget* dialog) {
        const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
        for (QLineEdit* box : boxes)
            boxNames << Name(box);
        const QStringList values = {"12.5", "4", "-3"};
        // Bounded by both lists, so a missing box shows up as a failed comparison of names below
        // and not as an index past the end.
        for (qsizetype i = 0; i < boxes.size() && i < values.size(); ++i)
            boxes[i]->setText(values[i]);
        ClickButton(dialog, "OK");
    });
    // Returns once OK has closed the dialog, so boxNames is filled and the view has its new
    // parameters when the checks run.
    Main()->OnMenuOrKeyCommand(ID_PROFILE_DRAWAIRFOIL);
    EXPECT_EQ(boxNames,
              (QStringList{"Thickness Ratio (% of chord)", "Camber (% of chord)", "Angle of Incidence (degrees)"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(View())->text(QAccessible::Description),
              "Joukowski airfoil profile. Thickness ratio: 12.5% of chord. Camber: 4% of chord. "
              "Angle of incidence: -3 degrees.");
}

// A screen reader reads the menus while they are closed, before any update
// handler has set their items' states as an opening would.
TEST_F(Accessibility, ClosedMenuItemsTellTheStateTheirMenuWillShow)
{
    // Finds the popup without emitting aboutToShow. OpenPopup would run the update handlers and so
    // set the very states that must be right without them.
    const auto closedPopup = [this](const QString& title) -> QMenu* {
        for (QAction* action : static_cast<QMainWindow*>(MainWidget())->menuBar()->actions()) {
            if (action->text() == title)
                return action->menu();
        }
        return nullptr;
    };
    // Read afresh at each call, so that the loop over the toolbar below sees every change.
    const auto state = [](QAction* item) { return QAccessible::queryAccessibleInterface(item)->state(); };
    struct Case {
        QString popup;
        QString item;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"&Edit", "&Undo\tCtrl+Z", false},   {"&Edit", "Cu&t\tCtrl+X", false},    {"&Edit", "&Copy\tCtrl+C", false},
        {"&Edit", "&Paste\tCtrl+V", false},  {"&File", "Recent File", false},     {"&File", "&Save\tCtrl+S", true},
        {"&Profile", "&Draw Airfoil", true}, {"&Window", "&Arrange Icons", true},
    };
    for (const Case& each : cases) {
        QMenu* popup = closedPopup(each.popup);
        ASSERT_NE(popup, nullptr) << each.popup.toStdString();
        QAction* item = Item(popup, each.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(!state(item).disabled, each.enabled) << each.item.toStdString();
    }

    // The check of View > Toolbar follows the bar with its menu closed; unchecked it is still a check item.
    QAction* toolbar = Item(closedPopup("&View"), "&Toolbar");
    CControlBar* bar = Main()->GetControlBar(AFX_IDW_TOOLBAR);
    // Covers the change in both directions and ends with the bar hidden, because the checks after
    // the loop need the Toolbar item unchecked.
    for (const bool shown : {false, true, false}) {
        Main()->ShowControlBar(bar, shown ? TRUE : FALSE, FALSE);
        EXPECT_EQ(state(toolbar).checked, shown);
        EXPECT_TRUE(state(toolbar).checkable);
    }
    // Opened, the menu draws no check box beside the unchecked item.
    QMenu* view = OpenPopup("&View");
    // The same unchecked item was reported as checkable while the menu was closed, so the reported
    // state cannot simply be copied from the action.
    EXPECT_FALSE(toolbar->isCheckable());
    EXPECT_TRUE(Item(view, "&Status Bar")->isChecked());
    ClosePopup(view);
}

} // namespace
} // namespace korvan::test
