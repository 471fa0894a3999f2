// What a screen reader is told of the program's menus, view and parameters
// dialog, read through Qt's accessibility interfaces in-process.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include "AppTestSupport.h"
#include "MainFrm.h"
#include "resource.h"

namespace korvan::test {
namespace {

// SetUp has already started the program when a test body runs, so the helpers here can rely on a
// main window and an active document window.
class Accessibility : public AppTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    static QString Name(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    }

    // An object that offers no action interface gives the list "(no actions)", so that a failed
    // comparison tells it apart from an item whose list of keys is empty.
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
    QMenu* file = OpenPopup("&File");
    const QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(file);
    struct Case {
        QString text;
        QString name;
        QStringList keys;
    };
    // The name drops the ampersand and the part after the tab. The keys come back as one string,
    // with the mnemonic and the shortcut joined by ";;": "&New\tCtrl+N" gives "New" and
    // "Alt+N;;Ctrl+N", while "E&xit" has no shortcut and gives "Alt+X" alone.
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
    // The handler has to be registered before the command below, which brings up the dialog and
    // gives the test no other chance to fill it in.
    WhenNextModalAppears([&boxNames](QWidget* dialog) {
        const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
        for (QLineEdit* box : boxes)
            boxNames << Name(box);
        const QStringList values = {"12.5", "4", "-3"};
        // Both bounds are needed: with more or fewer boxes than values nothing is read past either
        // list, and the comparison of boxNames reports the difference.
        for (qsizetype i = 0; i < boxes.size() && i < values.size(); ++i)
            boxes[i]->setText(values[i]);
        ClickButton(dialog, "OK");
    });
    Main()->OnMenuOrKeyCommand(ID_PROFILE_DRAWAIRFOIL);
    EXPECT_EQ(boxNames,
              (QStringList{"Thickness Ratio (% of chord)", "Camber (% of chord)", "Angle of Incidence (degrees)"}));
    // The interface is queried again after the dialog, and the description must now give the
    // accepted values: 12.5, 4 and -3 in place of 10, 0 and 0.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(View())->text(QAccessible::Description),
              "Joukowski airfoil profile. Thickness ratio: 12.5% of chord. Camber: 4% of chord. "
              "Angle of incidence: -3 degrees.");
}

} // namespace
} // namespace korvan::test
