/*
 * Runs the airfoil parameters dialog modally and drives it with keys, mouse clicks and typed text,
 * checking its texts, layout, focus order, messages and the values it leaves behind. The fixture
 * seeds the dialog's members, and RunModal hands the open dialog's widget to a callback that must
 * end by closing it. What the callback sees is checked inside it; the result and the members are
 * checked after RunModal returns. Message boxes are collected in the fixture's messages log, where
 * an empty log means no complaint. Three parameterized suites cover the ways to leave the dialog,
 * the texts OK accepts and the texts it refuses.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cmath>

#include "AirfoilCharDlg.h"
#include "DialogTestSupport.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::test;

namespace {

// The order matters: Fill pairs these boxes by index with the three texts of a case, so thickness,
// camber and angle must keep these places.
constexpr std::array kEditBoxes{IDC_THICKNESS, IDC_CAMBER, IDC_ANGLE};

// The dialog as the document opens it on a new document.
class AirfoilCharDlgTest : public DialogTest {
protected:
    // Tests that leave a member alone rely on these values: the boxes then open as "10", "0" and
    // "0".
    AirfoilCharDlgTest()
    {
        dlg.m_dThickness = 10.0;
        dlg.m_dCamber = 0.0;
        dlg.m_nAngle = 0;
    }

    CAirfoilCharDlg dlg;
};

void Fill(QWidget* dialog, const std::array<QString, 3>& texts)
{
    for (std::size_t i = 0; i < kEditBoxes.size(); ++i)
        Type(EditOf(dialog, kEditBoxes[i]), texts[i]);
}

// Pixels of a template rectangle, mapped edge by edge from the font's metrics
// as the platform maps dialog units.
QRect Mapped(const QFont& font, int x, int y, int cx, int cy)
{
    const QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded to a whole pixel before it is used. Rounding
    // only at the end would shift wide rectangles by several pixels.
    const double charWidth =
        std::round(metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0);
    const double charHeight = metrics.height();
    // Four horizontal units make one average character width and eight vertical units one
    // character height. With a width of 5, 226 units give 282.5, rounded to 283 pixels.
    const auto h = [&](int units) { return static_cast<int>(std::round(units * charWidth / 4)); };
    const auto v = [&](int units) { return static_cast<int>(std::round(units * charHeight / 8)); };
    // Both edges are mapped and the size follows from them. With a character width of 5, x 226 and
    // cx 50 run from 283 to 345, which is 62 pixels, while 50 units mapped alone would round to
    // 63. The 1 is taken off because a QRect built from two points includes its bottom right
    // corner.
    return QRect(QPoint(h(x), v(y)), QPoint(h(x + cx) - 1, v(y + cy) - 1));
}

TEST_F(AirfoilCharDlgTest, OpensWithTheMembersAsTextAndTheFocusOnOk)
{
    const int result = RunModal(dlg, [](QWidget* dialog) {
        SaveScreenshot(dialog, "airfoil-characteristics");
        EXPECT_EQ(EditOf(dialog, IDC_THICKNESS)->text(), "10");
        EXPECT_EQ(EditOf(dialog, IDC_CAMBER)->text(), "0");
        EXPECT_EQ(EditOf(dialog, IDC_ANGLE)->text(), "0");
        // The focus starts on OK and not in the first box. The Tab counts in the other tests are
        // reckoned from here.
        EXPECT_EQ(QApplication::focusWidget(), ItemOf(dialog, IDOK));
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(AirfoilCharDlgTest, WritesNumbersInTheirDialogForms)
{
    dlg.m_dThickness = 12.5;
    dlg.m_dCamber = 0.00001;
    dlg.m_nAngle = -5;
    RunModal(dlg, [](QWidget* dialog) {
        EXPECT_EQ(EditOf(dialog, IDC_THICKNESS)->text(), "12.5");
        // The exponent is written with three digits, where a C library that uses the standard's
        // minimum of two would give "1e-05".
        EXPECT_EQ(EditOf(dialog, IDC_CAMBER)->text(), "1e-005");
        EXPECT_EQ(EditOf(dialog, IDC_ANGLE)->text(), "-5");
        Press(Qt::Key_Escape);
    });
}

TEST_F(AirfoilCharDlgTest, ShowsOutOfRangeMembersWithoutComplaintAndRefusesThemOnOk)
{
    // Above the upper bound of 40, so the dialog opens with a value that it would not accept from
    // the user.
    dlg.m_dThickness = 99.0;
#ifdef _DEBUG
    // In debug builds the range is remarked on in stderr only. The capture has to start before the
    // dialog opens, as the warning comes when the members are first shown.
    testing::internal::CaptureStderr();
#endif
    RunModal(dlg, [this](QWidget* dialog) {
        EXPECT_EQ(EditOf(dialog, IDC_THICKNESS)->text(), "99");
        EXPECT_TRUE(messages.entries.empty());
        // The box still holds "99", so the first OK checks it and refuses.
        Press(Qt::Key_Return);
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].text, "Please enter a number between 0 and 40.");
        // The refusal left the dialog open, so it takes a second key to let RunModal return.
        Press(Qt::Key_Escape);
    });
#ifdef _DEBUG
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Warning: initial dialog data is out of range.\n"),
              std::string::npos);
#endif
}

TEST_F(AirfoilCharDlgTest, IsTheTemplatesWindowOwnedAndCentredByTheMainWindow)
{
    RunModal(dlg, [this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Airfoil Characteristics");
        EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(dialog->parentWidget(), mainWindow.GetSafeHwnd());
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        const QPoint offCentre = dialog->frameGeometry().center() - mainWindow.GetSafeHwnd()->frameGeometry().center();
        // The horizontal and vertical offsets may add up to 2 pixels, since halving odd sizes
        // leaves the centres a little apart.
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
        Press(Qt::Key_Escape);
    });
}

TEST_F(AirfoilCharDlgTest, LaysOutTheTemplateInUnitsOfTheDesktopFont)
{
    RunModal(dlg, [](QWidget* dialog) {
        const QFont font = dialog->font();
        EXPECT_EQ(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        EXPECT_EQ(font.pointSize(), 8);
        // Only the size is compared, because the dialog's position comes from centring and not
        // from the template.
        EXPECT_EQ(dialog->size(), Mapped(font, 0, 0, 283, 134).size());
        // The QRect here holds dialog units, not pixels: x, y, width and height as Mapped takes
        // them.
        struct Placed {
            int nID;
            QRect units;
        };
        for (const Placed& control : {Placed{IDOK, {226, 7, 50, 14}}, Placed{IDCANCEL, {226, 24, 50, 14}},
                                      Placed{IDC_THICKNESS, {117, 41, 87, 14}}, Placed{IDC_CAMBER, {117, 66, 87, 14}},
                                      Placed{IDC_ANGLE, {117, 90, 87, 14}}}) {
            const QRect& u = control.units;
            EXPECT_EQ(ItemOf(dialog, control.nID)->geometry(), Mapped(font, u.x(), u.y(), u.width(), u.height()))
                << "control " << control.nID;
        }
        // A label may run past its template width where the desktop's face is the wider.
        for (const Placed& label :
             {Placed{IDC_THICKNESS_LABEL, {7, 47, 92, 8}}, Placed{IDC_CAMBER_LABEL, {7, 72, 64, 8}},
              Placed{IDC_ANGLE_LABEL, {7, 96, 92, 8}}}) {
            const QRect& u = label.units;
            const QRect mapped = Mapped(font, u.x(), u.y(), u.width(), u.height());
            // Position and height must match the template exactly, while the width is only a lower
            // bound.
            const QRect actual = ItemOf(dialog, label.nID)->geometry();
            EXPECT_EQ(actual.topLeft(), mapped.topLeft()) << "label " << label.nID;
            EXPECT_EQ(actual.height(), mapped.height()) << "label " << label.nID;
            EXPECT_GE(actual.width(), mapped.width()) << "label " << label.nID;
            // The three boxes share the same left edge of 117 units, so the thickness box can
            // stand for the one beside each label. However wide a label grows, it must stop short
            // of it.
            EXPECT_LT(actual.right(), ItemOf(dialog, IDC_THICKNESS)->x()) << "label " << label.nID;
        }
        Press(Qt::Key_Escape);
    });
}

TEST_F(AirfoilCharDlgTest, ShowsEveryTextWhole)
{
    RunModal(dlg, [](QWidget* dialog) {
        for (int nID : {IDC_THICKNESS_LABEL, IDC_CAMBER_LABEL, IDC_ANGLE_LABEL}) {
            auto* label = qobject_cast<QLabel*>(ItemOf(dialog, nID));
            ASSERT_NE(label, nullptr);
            // Measured in fractions of a pixel, so a text that overruns its label by less than one
            // pixel is still caught.
            EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
            // A wrapped text would need more than the one line the template gives it.
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
            EXPECT_LE(label->fontMetrics().height(), label->height()) << label->text().toStdString();
        }
        EXPECT_EQ(qobject_cast<QLabel*>(ItemOf(dialog, IDC_THICKNESS_LABEL))->text(), "Thickness Ratio (% of chord)");
        EXPECT_EQ(qobject_cast<QLabel*>(ItemOf(dialog, IDC_CAMBER_LABEL))->text(), "Camber (% of chord)");
        EXPECT_EQ(qobject_cast<QLabel*>(ItemOf(dialog, IDC_ANGLE_LABEL))->text(), "Angle of Incidence (degrees)");
        for (int nID : {IDOK, IDCANCEL}) {
            auto* button = qobject_cast<QPushButton*>(ItemOf(dialog, nID));
            ASSERT_NE(button, nullptr);
            // Strictly less, because the button's frame also needs room beside the text.
            EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width());
        }
        EXPECT_EQ(qobject_cast<QPushButton*>(ItemOf(dialog, IDOK))->text(), "OK");
        EXPECT_EQ(qobject_cast<QPushButton*>(ItemOf(dialog, IDCANCEL))->text(), "Cancel");
        Press(Qt::Key_Escape);
    });
}

TEST_F(AirfoilCharDlgTest, TabVisitsOkCancelAndTheThreeBoxesInTurn)
{
    RunModal(dlg, [](QWidget* dialog) {
        // Starts one step past OK, which has the focus on opening, and goes one step beyond a full
        // round to show that Tab wraps from the angle box to OK and on to Cancel.
        const std::array<QWidget*, 6> forward{ItemOf(dialog, IDCANCEL),   ItemOf(dialog, IDC_THICKNESS),
                                              ItemOf(dialog, IDC_CAMBER), ItemOf(dialog, IDC_ANGLE),
                                              ItemOf(dialog, IDOK),       ItemOf(dialog, IDCANCEL)};
        for (QWidget* expected : forward) {
            Press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), expected);
        }
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), ItemOf(dialog, IDOK));
        // Going back from OK wraps to the last box, the reverse of the step from the angle box to
        // OK above.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), ItemOf(dialog, IDC_ANGLE));
        Press(Qt::Key_Escape);
    });
}

TEST_F(AirfoilCharDlgTest, TabbingIntoABoxSelectsItsText)
{
    RunModal(dlg, [](QWidget* dialog) {
        Press(Qt::Key_Tab);
        // The first Tab goes from OK to Cancel, the second into the thickness box.
        Press(Qt::Key_Tab);
        QLineEdit* thickness = EditOf(dialog, IDC_THICKNESS);
        EXPECT_EQ(QApplication::focusWidget(), thickness);
        EXPECT_EQ(thickness->selectedText(), "10");
        Press(Qt::Key_Escape);
    });
}

// How the dialog is left: the focus moved by so many Tabs from OK, then a key,
// or the close box.
struct Ending {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores
    // and must be unique in the suite.
    const char* name;
    // 0 stays on OK, 1 is Cancel, 2 the thickness box and 3 the camber box.
    int tabs;
    Qt::Key key; // Key_unknown: the close box
    int result;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its reports
// in place of the raw bytes of the struct.
void PrintTo(const Ending& ending, std::ostream* os)
{
    *os << ending.name;
}

class AirfoilCharDlgEnding : public AirfoilCharDlgTest, public testing::WithParamInterface<Ending> {};

TEST_P(AirfoilCharDlgEnding, EndsWithTheButtonTheKeyPresses)
{
    const Ending& ending = GetParam();
    // Differs from the fixture's 10, and is valid, so OK reads back the same number from its text
    // and Cancel leaves it alone. The check after the run therefore holds for every ending.
    dlg.m_dThickness = 12.5;
    const int result = RunModal(dlg, [&ending](QWidget* dialog) {
        for (int i = 0; i < ending.tabs; ++i)
            Press(Qt::Key_Tab);
        if (ending.key == Qt::Key_unknown)
            dialog->close();
        else
            Press(ending.key);
    });
    EXPECT_EQ(result, ending.result);
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_EQ(dlg.m_dThickness, 12.5);
}

// Return presses the button that has the focus, so it cancels on Cancel, but in a box it falls to
// OK. Escape and the close box cancel wherever the focus is.
INSTANTIATE_TEST_SUITE_P(Keys, AirfoilCharDlgEnding,
                         testing::Values(Ending{"EnterOnOk", 0, Qt::Key_Return, IDOK},
                                         Ending{"KeypadEnterOnOk", 0, Qt::Key_Enter, IDOK},
                                         Ending{"SpaceOnOk", 0, Qt::Key_Space, IDOK},
                                         Ending{"EnterOnCancel", 1, Qt::Key_Return, IDCANCEL},
                                         Ending{"SpaceOnCancel", 1, Qt::Key_Space, IDCANCEL},
                                         Ending{"EnterInABoxPressesOk", 3, Qt::Key_Return, IDOK},
                                         Ending{"EscapeOnOk", 0, Qt::Key_Escape, IDCANCEL},
                                         Ending{"EscapeInABox", 2, Qt::Key_Escape, IDCANCEL},
                                         Ending{"CloseBox", 2, Qt::Key_unknown, IDCANCEL}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(AirfoilCharDlgTest, CancelLeavesInvalidTextUnread)
{
    const int result = RunModal(dlg, [](QWidget* dialog) {
        // OK would refuse each of these three texts: no number, a blank, and an integer with a
        // decimal point. Cancel must close without looking at them.
        Fill(dialog, {"abc", "", "5.0"});
        QTest::mouseClick(ItemOf(dialog, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_EQ(dlg.m_dThickness, 10.0);
}

// Text typed into the three boxes and what OK makes of it.
struct Accepted {
    const char* name;
    // In the order of kEditBoxes, as Fill needs them.
    std::array<QString, 3> texts;
    double thickness;
    double camber;
    int angle;
};

void PrintTo(const Accepted& accepted, std::ostream* os)
{
    *os << accepted.name;
}

class AirfoilCharDlgAccepts : public AirfoilCharDlgTest, public testing::WithParamInterface<Accepted> {};

// The members are compared exactly, without a tolerance, which works because the expected values
// are the doubles nearest to the typed numbers.
TEST_P(AirfoilCharDlgAccepts, ReadsTheBoxesIntoTheMembers)
{
    const Accepted& accepted = GetParam();
    const int result = RunModal(dlg, [&accepted](QWidget* dialog) {
        Fill(dialog, accepted.texts);
        QTest::mouseClick(ItemOf(dialog, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_EQ(dlg.m_dThickness, accepted.thickness);
    EXPECT_EQ(dlg.m_dCamber, accepted.camber);
    EXPECT_EQ(dlg.m_nAngle, accepted.angle);
}

// The bounds themselves are accepted: 0 to 40, 0 to 20 and -10 to 10. Blanks around a number are
// passed over, and a "d" serves as exponent mark like an "e", so "1d1" is read as 10.
INSTANTIATE_TEST_SUITE_P(
    Texts, AirfoilCharDlgAccepts,
    testing::Values(Accepted{"UpperBounds", {"40", "20", "10"}, 40.0, 20.0, 10},
                    Accepted{"LowerBounds", {"0", "0.0", "-10"}, 0.0, 0.0, -10},
                    Accepted{"BlanksAndExponents", {" 12.5 ", "1.25e1", "007"}, 12.5, 12.5, 7},
                    Accepted{"DExponent", {"1d1", "0e5", "+3"}, 10.0, 0.0, 3},
                    // Only the first 31 characters count: all of them zeros.
                    Accepted{
                        "CutAt31Characters", {QString(31, u'0') + "25", "4", QString(31, u'0') + "7"}, 0.0, 4.0, 0}),
    [](const testing::TestParamInfo<Accepted>& info) { return std::string(info.param.name); });

// A text refused by OK: the message, and the box that gets the focus.
struct Refused {
    const char* name;
    std::array<QString, 3> texts;
    const char* message;
    // Given as a control ID, so that the test can look the box up in the open dialog.
    int nIDBox;
};

void PrintTo(const Refused& refused, std::ostream* os)
{
    *os << refused.name;
}

class AirfoilCharDlgRefuses : public AirfoilCharDlgTest, public testing::WithParamInterface<Refused> {};

TEST_P(AirfoilCharDlgRefuses, TellsWhyAndPointsAtTheBox)
{
    const Refused& refused = GetParam();
    const int result = RunModal(dlg, [this, &refused](QWidget* dialog) {
        Fill(dialog, refused.texts);
        // Takes the focus out of the boxes first, so that finding it in the refused box afterwards
        // shows that the refusal put it there.
        ItemOf(dialog, IDOK)->setFocus();
        Press(Qt::Key_Return);

        ASSERT_EQ(messages.entries.size(), 1u);
        const MessageBoxLog::Entry& shown = messages.entries[0];
        EXPECT_EQ(shown.text, refused.message);
        EXPECT_EQ(shown.caption, "KORVAN");
        EXPECT_EQ(shown.icon, QMessageBox::Warning);
        EXPECT_EQ(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        EXPECT_TRUE(dialog->isVisible());
        // Once the message box has gone the dialog must be active again, as Qt reports no focus
        // widget while no window of the program is active.
        EXPECT_TRUE(WaitUntilActive(dialog));
        QLineEdit* box = EditOf(dialog, refused.nIDBox);
        EXPECT_EQ(QApplication::focusWidget(), box);
        // The whole text is selected, so that the next keystroke replaces it.
        EXPECT_EQ(box->selectedText(), box->text());
        // An empty box has nothing to select, and QLineEdit then reports -1 as the start of the
        // selection.
        EXPECT_EQ(box->selectionStart(), box->text().isEmpty() ? -1 : 0);
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// Two kinds of refusal are kept apart. Text that does not read as a number gets the plain message,
// and so does "-0"; a number outside its bounds gets the message that names them. Values too large
// for the type count as out of range: "1e999" overflows a double and "99999999999" a 32-bit int,
// yet both are answered with the range.
INSTANTIATE_TEST_SUITE_P(
    Texts, AirfoilCharDlgRefuses,
    testing::Values(
        Refused{"ThicknessNotANumber", {"abc", "0", "0"}, "Please enter a number.", IDC_THICKNESS},
        Refused{"ThicknessDecimalComma", {"12,5", "0", "0"}, "Please enter a number.", IDC_THICKNESS},
        Refused{"ThicknessAboveRange", {"40.0001", "0", "0"}, "Please enter a number between 0 and 40.", IDC_THICKNESS},
        Refused{"ThicknessBelowRange", {"-0.5", "0", "0"}, "Please enter a number between 0 and 40.", IDC_THICKNESS},
        Refused{"ThicknessOverflow", {"1e999", "0", "0"}, "Please enter a number between 0 and 40.", IDC_THICKNESS},
        Refused{"CamberBlank", {"10", "", "0"}, "Please enter a number.", IDC_CAMBER},
        Refused{"CamberNegativeZero", {"10", "-0", "0"}, "Please enter a number.", IDC_CAMBER},
        Refused{"CamberAboveRange", {"10", "20.5", "0"}, "Please enter a number between 0 and 20.", IDC_CAMBER},
        Refused{"AngleWithPoint", {"10", "0", "5.0"}, "Please enter an integer.", IDC_ANGLE},
        Refused{"AngleBelowRange", {"10", "0", "-11"}, "Please enter an integer between -10 and 10.", IDC_ANGLE},
        Refused{"AngleClampedAboveRange",
                {"10", "0", "99999999999"},
                "Please enter an integer between -10 and 10.",
                IDC_ANGLE}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(AirfoilCharDlgTest, StopsAtTheFirstFailureKeepingWhatWentBefore)
{
    // Unlike both the fixture's 0 and the typed 7, so the check at the end can tell that the angle
    // was never written.
    dlg.m_nAngle = 3;
    const int result = RunModal(dlg, [this](QWidget* dialog) {
        // The boxes are read from top to bottom. Thickness is stored as 12.5, the blank camber
        // stops the reading, and the angle's 7 is not reached.
        Fill(dialog, {"12.5", "", "7"});
        QTest::mouseClick(ItemOf(dialog, IDOK), Qt::LeftButton);
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].text, "Please enter a number.");
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Cancelling afterwards does not undo this: the failed OK had already stored it.
    EXPECT_EQ(dlg.m_dThickness, 12.5);
    EXPECT_EQ(dlg.m_dCamber, 0.0);
    EXPECT_EQ(dlg.m_nAngle, 3);
}

TEST_F(AirfoilCharDlgTest, TypingOverTheSelectionAfterAFailureAndEnterAccepts)
{
    const int result = RunModal(dlg, [this](QWidget* dialog) {
        Fill(dialog, {"12.5", "x", "-3"});
        QTest::mouseClick(ItemOf(dialog, IDOK), Qt::LeftButton);
        ASSERT_EQ(messages.entries.size(), 1u);
        // The keys below go to whatever has the focus, so the dialog must be active again before
        // they are sent.
        ASSERT_TRUE(WaitUntilActive(dialog));
        // Sent to the focus widget and not to the camber box by its ID. The "4" lands there, and
        // replaces the "x" without any deleting, only if the refusal moved the focus and selected
        // the text.
        QTest::keyClicks(QApplication::focusWidget(), "4");
        EXPECT_EQ(EditOf(dialog, IDC_CAMBER)->text(), "4");
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    // Still the one message from the first attempt; the second OK added none.
    EXPECT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(dlg.m_dThickness, 12.5);
    EXPECT_EQ(dlg.m_dCamber, 4.0);
    EXPECT_EQ(dlg.m_nAngle, -3);
}

} // namespace
