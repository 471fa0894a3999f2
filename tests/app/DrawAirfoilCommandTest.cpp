/*
 * Runs the Draw Airfoil command on a document and checks what its dialog does to the values, the
 * modified flag and the views. Edit sets up an action for the next modal dialog and then runs the
 * command, which returns once that action has closed the dialog. Two recording views show whether
 * the document sent updates. The angle is read back by opening the dialog a second time.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "DialogTestSupport.h"
#include "KORVANDoc.h"
#include "NextModalWidget.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::core;
using namespace korvan::docview;
using namespace korvan::drawing;
using namespace korvan::test;

namespace {

// A view that only notes what its document tells it.
class CountingView : public CView {
public:
    struct Update {
        CView* pSender;
        LPARAM lHint;
        CObject* pHint;
    };

    void OnDraw(CDC*) override {}
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override { updates.push_back({pSender, lHint, pHint}); }

    std::vector<Update> updates;
};

// A new document shown in two views, edited through Profile > Draw Airfoil.
class DrawAirfoilCommand : public DialogTest {
protected:
    DrawAirfoilCommand()
    {
        // Runs before the views are added, so they record nothing from the set-up.
        EXPECT_TRUE(document.OnNewDocument());
        document.AddView(&first);
        document.AddView(&second);
    }

    // Runs the command with action driving its dialog; false when no map answered it.
    bool Edit(std::function<void(QWidget*)> action)
    {
        // Has to come first, because the command blocks while its dialog is open.
        WhenNextModalAppears(std::move(action));
        return document.ExecuteCommand(ID_PROFILE_DRAWAIRFOIL);
    }

    void ExpectEveryViewUpdatedOnce()
    {
        for (const CountingView* view : {&first, &second}) {
            ASSERT_EQ(view->updates.size(), 1u);
            // A null sender means that no view is passed over as the source of the change.
            EXPECT_EQ(view->updates[0].pSender, nullptr);
            EXPECT_EQ(view->updates[0].lHint, 0);
            EXPECT_EQ(view->updates[0].pHint, nullptr);
        }
    }

    void ExpectUnchanged()
    {
        EXPECT_EQ(document.GetThickness(), 10.0);
        EXPECT_EQ(document.GetCamber(), 0.0);
        EXPECT_FALSE(document.IsModified());
        EXPECT_TRUE(first.updates.empty());
        EXPECT_TRUE(second.updates.empty());
    }

    // Declared before the views, so it is destroyed after them.
    CKORVANDoc document;
    CountingView first;
    CountingView second;
};

TEST_F(DrawAirfoilCommand, OpensTheDialogOnTheDocumentsValuesOwnedByTheMainWindow)
{
    const bool handled = Edit([this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Airfoil Characteristics");
        EXPECT_EQ(dialog->parentWidget(), mainWindow.GetSafeHwnd());
        EXPECT_EQ(EditOf(dialog, IDC_THICKNESS)->text(), "10");
        EXPECT_EQ(EditOf(dialog, IDC_CAMBER)->text(), "0");
        EXPECT_EQ(EditOf(dialog, IDC_ANGLE)->text(), "0");
        Press(Qt::Key_Escape);
    });
    // A cancelled dialog still counts as a handled command.
    EXPECT_TRUE(handled);
}

TEST_F(DrawAirfoilCommand, AcceptingUnchangedValuesMarksTheDocumentModifiedAndRedrawsEveryView)
{
    // The values stay at 10 and 0, so it is the accepting, not a difference, that marks the
    // document.
    Edit([](QWidget*) { Press(Qt::Key_Return); });
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetThickness(), 10.0);
    EXPECT_EQ(document.GetCamber(), 0.0);
    ExpectEveryViewUpdatedOnce();
}

TEST_F(DrawAirfoilCommand, AcceptedValuesBecomeTheDocumentsAndComeBackNextTime)
{
    Edit([](QWidget* dialog) {
        Type(EditOf(dialog, IDC_THICKNESS), "12.5");
        Type(EditOf(dialog, IDC_CAMBER), "4");
        Type(EditOf(dialog, IDC_ANGLE), "-3");
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(document.GetThickness(), 12.5);
    EXPECT_EQ(document.GetCamber(), 4.0);
    EXPECT_TRUE(document.IsModified());
    ExpectEveryViewUpdatedOnce();

    Edit([](QWidget* dialog) {
        EXPECT_EQ(EditOf(dialog, IDC_THICKNESS)->text(), "12.5");
        EXPECT_EQ(EditOf(dialog, IDC_CAMBER)->text(), "4");
        EXPECT_EQ(EditOf(dialog, IDC_ANGLE)->text(), "-3");
        Press(Qt::Key_Escape);
    });
}

TEST_F(DrawAirfoilCommand, CancelAfterEditsChangesNothing)
{
    Edit([](QWidget* dialog) {
        Type(EditOf(dialog, IDC_THICKNESS), "30");
        Type(EditOf(dialog, IDC_CAMBER), "5");
        Type(EditOf(dialog, IDC_ANGLE), "8");
        QTest::mouseClick(ItemOf(dialog, IDCANCEL), Qt::LeftButton);
    });
    ExpectUnchanged();
    // ExpectUnchanged does not cover the angle, so the dialog is opened again to check it.
    Edit([](QWidget* dialog) {
        EXPECT_EQ(EditOf(dialog, IDC_ANGLE)->text(), "0");
        Press(Qt::Key_Escape);
    });
}

TEST_F(DrawAirfoilCommand, ValuesTakenBeforeAFailureStayInTheDialogWhenItIsCancelled)
{
    Edit([this](QWidget* dialog) {
        Type(EditOf(dialog, IDC_THICKNESS), "12.5");
        // The thickness is valid and the camber is empty, so OK gives one message and the dialog
        // stays open. The 12.5 already taken must not reach the document after Escape.
        Type(EditOf(dialog, IDC_CAMBER), "");
        QTest::mouseClick(ItemOf(dialog, IDOK), Qt::LeftButton);
        EXPECT_EQ(messages.entries.size(), 1u);
        Press(Qt::Key_Escape);
    });
    ExpectUnchanged();
}

} // namespace
