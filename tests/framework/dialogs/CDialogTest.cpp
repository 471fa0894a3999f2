/*
 * Tests dialogs at three levels. The CDialog tests cover the ways DoModal can end without showing
 * a window, the DialogUnits tests cover the arithmetic from template units to pixels and the
 * choice of font, and the DialogWidget tests build small templates in memory and inspect the
 * resulting Qt controls. In the last group a test adds items to dialogTemplate, calls Build once,
 * and then looks controls up by their number.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "DialogTestSupport.h"
#include "dialogs/CDataExchange.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/DialogWidget.h"
#include "resource.h"
#include "resources/DialogTemplate.h"

using namespace korvan::core;
using namespace korvan::dialogs;
using namespace korvan::test;
namespace dialogs = korvan::dialogs;
namespace resources = korvan::resources;

namespace {

using CDialogTest = DialogTest;

// Fails, and takes the dialog down, should DoModal show a window where it must not.
void FailIfAnyDialogShows()
{
    // The timer fires from an event loop, so a DoModal that returns at once costs no waiting. If a
    // dialog does start its loop, the callback records the failure and hides the dialog so that
    // the test run does not hang.
    QTimer::singleShot(1000, qApp, [] {
        if (QWidget* shown = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog was shown";
            shown->hide();
        }
    });
}

TEST_F(CDialogTest, DoModalGivesMinusOneForATemplateThatIsNotThere)
{
    FailIfAnyDialogShows();
    CDialog dlg(4242);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

// Ends itself before it is shown.
class EndsAtInit : public CDialog {
public:
    EndsAtInit() : CDialog(IDD_ABOUTBOX) {}
    BOOL OnInitDialog() override
    {
        // The base class does its own initialising first. The value given to EndDialog must then
        // come back from DoModal as 7, although no event loop has shown the window.
        CDialog::OnInitDialog();
        EndDialog(7);
        return FALSE;
    }
};

TEST_F(CDialogTest, ADialogEndedWhileItInitialisesIsNeverShown)
{
    FailIfAnyDialogShows();
    EndsAtInit dlg;
    EXPECT_EQ(dlg.DoModal(), 7);
}

// Exchanges data with a control its template does not have.
class ExchangesWithAMissingBox : public CDialog {
public:
    ExchangesWithAMissingBox() : CDialog(IDD_ABOUTBOX) {}
    double m_dValue = 1.0;

protected:
    // The about box has no IDC_THICKNESS control, so the very first transfer to the window fails,
    // before the user could see anything.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_THICKNESS, m_dValue); }
};

TEST_F(CDialogTest, AFailedInitialExchangeEndsTheDialogWithMinusOne)
{
    FailIfAnyDialogShows();
    ExchangesWithAMissingBox dlg;
    EXPECT_EQ(dlg.DoModal(), -1);
    // The failure is reported through the return value alone, without a message box.
    EXPECT_TRUE(messages.entries.empty());
}

TEST(DialogUnits, MapsEachEdgeSoThatNeighboursStayAdjacent)
{
    // Edges are converted and sizes follow from them. Vertically, 7 * 13 / 8 = 11.375 gives 11 and
    // the bottom edge gives 34, so the height is 23; horizontally, 483 - 396 gives the width 87.
    const dialogs::DialogBaseUnits units{7, 13};
    // 226 * 7 / 4 = 395.5 rounds to 396; 276 * 7 / 4 = 483; 21 * 13 / 8 = 34.125.
    EXPECT_EQ(dialogs::MapDialogRect(units, 226, 7, 50, 14), QRect(396, 11, 87, 23));
    const QRect left = dialogs::MapDialogRect(units, 0, 0, 3, 1);
    const QRect right = dialogs::MapDialogRect(units, 3, 0, 3, 1);
    // QRect::right() is the last column inside the rectangle, hence the + 1. The shared edge 3 * 7
    // / 4 = 5.25 becomes 5 for both rectangles.
    EXPECT_EQ(left.right() + 1, right.left());
    EXPECT_EQ(left.width() + right.width(), dialogs::MapDialogRect(units, 0, 0, 6, 1).width());
    // The outer edge 6 * 7 / 4 = 10.5 becomes 11, so the widths are 5 and 6. Converting each width
    // by itself would give 5 twice and leave a gap of one pixel.
    EXPECT_NE(left.width(), right.width());
}

TEST(DialogUnits, TakeThePlatformsDialogFacesForTheDesktopsSansSerif)
{
    resources::DialogTemplate platformFace;
    platformFace.style = DS_SETFONT;
    platformFace.faceName = "MS Sans Serif";
    platformFace.pointSize = 8;
    const QFont mapped = dialogs::DialogFont(platformFace);
    EXPECT_EQ(mapped.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(mapped.pointSize(), 8);

    // Starts as a copy, so the face name and size are the sole differences from the template
    // above.
    resources::DialogTemplate ownFace = platformFace;
    ownFace.faceName = "DejaVu Serif";
    ownFace.pointSize = 11;
    const QFont kept = dialogs::DialogFont(ownFace);
    EXPECT_EQ(kept.family(), "DejaVu Serif");
    EXPECT_EQ(kept.pointSize(), 11);
}

// A template built in place, for the control kinds and placements the
// program's two templates do not show.
class DialogWidgetTest : public testing::Test {
protected:
    resources::DialogItemTemplate Item(std::uint16_t windowClass, std::uint32_t style, std::uint16_t nID,
                                       std::string text)
    {
        resources::DialogItemTemplate item;
        item.style = WS_CHILD | WS_VISIBLE | style;
        item.x = 10;
        // Stacks items downwards by 20 units, counted from those already added: the third lands at
        // 10 + 20 * 2 = 50. With a height of 14 they do not overlap.
        item.y = static_cast<std::int16_t>(10 + 20 * dialogTemplate.items.size());
        item.cx = 60;
        item.cy = 14;
        item.id = nID;
        item.windowClass = windowClass;
        item.title = std::move(text);
        return item;
    }

    void Add(std::uint16_t windowClass, std::uint32_t style, std::uint16_t nID, std::string text)
    {
        // Item only returns the new entry. Keeping the two steps apart lets a test change an item
        // before adding it, as the icon test does.
        dialogTemplate.items.push_back(Item(windowClass, style, nID, std::move(text)));
    }

    DialogWidgetTest()
    {
        dialogTemplate.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
        dialogTemplate.cx = 200;
        dialogTemplate.cy = 150;
        dialogTemplate.title = "Test";
        dialogTemplate.pointSize = 8;
        dialogTemplate.faceName = "MS Sans Serif";
    }

    resources::DialogTemplate dialogTemplate;
    QWidget owner;
    // Declared after owner, so the owner exists when the widget is made and is still there when
    // the widget is destroyed. The callback ignores its argument because these tests build the
    // dialog without running it.
    dialogs::DialogWidget widget{&owner, [](int) {}};
};

constexpr std::uint16_t kButton = resources::ControlClass::Button;
constexpr std::uint16_t kEdit = resources::ControlClass::Edit;
constexpr std::uint16_t kStatic = resources::ControlClass::Static;

TEST_F(DialogWidgetTest, RefusesAControlKindItCannotMake)
{
    constexpr std::uint32_t kAutoCheckBox = 0x3;
    // The first button is acceptable, so the refusal comes from the second item, and one
    // unsupported control makes the whole Build fail.
    Add(kButton, BS_PUSHBUTTON | WS_TABSTOP, 1, "OK");
    Add(kButton, kAutoCheckBox | WS_TABSTOP, 10, "Check");
    EXPECT_FALSE(widget.Build(dialogTemplate));
}

TEST_F(DialogWidgetTest, OnlyTabStopsTakeTheFocusFromTab)
{
    Add(kStatic, SS_LEFT, 10, "Label");
    Add(kEdit, WS_BORDER, 11, "");
    Add(kEdit, WS_BORDER | WS_TABSTOP, 12, "");
    Add(kButton, BS_PUSHBUTTON, 13, "Button");
    ASSERT_TRUE(widget.Build(dialogTemplate));
    // Control 11 comes earlier in the template but lacks WS_TABSTOP, so the search passes over it
    // to 12. Such controls can still be focused with a click.
    EXPECT_EQ(widget.FirstTabStop(), widget.Control(12));
    EXPECT_EQ(widget.Control(11)->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(widget.Control(13)->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(widget.Control(12)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(widget.Control(10)->focusPolicy(), Qt::NoFocus);
}

TEST_F(DialogWidgetTest, AnAmpersandMarksAMnemonicUnlessTheTextSaysNoPrefix)
{
    Add(kStatic, SS_LEFT, 10, "&Name");
    Add(kStatic, SS_LEFT | SS_NOPREFIX, 11, "Tom & Jerry");
    Add(kEdit, WS_BORDER | WS_TABSTOP, 12, "");
    Add(kStatic, SS_LEFT, 13, "&Last && least");
    ASSERT_TRUE(widget.Build(dialogTemplate));
    auto* name = qobject_cast<QLabel*>(widget.Control(10));
    auto* literal = qobject_cast<QLabel*>(widget.Control(11));
    auto* last = qobject_cast<QLabel*>(widget.Control(13));
    // The mnemonic goes to the next control that can take it: label 11 stands in between and is
    // skipped in favour of edit box 12.
    EXPECT_EQ(name->buddy(), widget.Control(12));
    EXPECT_EQ(literal->buddy(), nullptr);
    EXPECT_EQ(literal->text(), "Tom & Jerry");
    // Nothing after it to move to: shown as the platform shows it, marks removed.
    EXPECT_EQ(last->buddy(), nullptr);
    EXPECT_EQ(last->text(), "Last & least");
}

// A screen reader names each edit box by its label: a column of labels pairs off
// with the column of boxes after it, a label right before a box names that box,
// and a box with no unpaired label before it stays unnamed.
TEST_F(DialogWidgetTest, EditBoxesAreNamedByTheLabelsBeforeThemInTemplateOrder)
{
    Add(kStatic, SS_LEFT, 10, "First");
    Add(kStatic, SS_LEFT, 11, "&Second");
    Add(kEdit, WS_BORDER | WS_TABSTOP, 12, "");
    Add(kEdit, WS_BORDER | WS_TABSTOP, 13, "");
    Add(kStatic, SS_LEFT | SS_NOPREFIX, 14, "Tom & Jerry");
    Add(kEdit, WS_BORDER | WS_TABSTOP, 15, "");
    Add(kEdit, WS_BORDER | WS_TABSTOP, 16, "");
    Add(kButton, BS_PUSHBUTTON | WS_TABSTOP, 17, "Push");
    Add(kEdit, WS_BORDER | WS_TABSTOP, 18, "");
    Add(kStatic, SS_LEFT, 19, "&Last && least");
    Add(kEdit, WS_BORDER, 20, "");
    ASSERT_TRUE(widget.Build(dialogTemplate));
    // Labels 10 and 11 pair with boxes 12 and 13 in order, and 14 names 15. Boxes 16 and 18 find
    // no label left over. Box 20 is named even though it is not a tab stop, and mnemonic marks are
    // removed from the names.
    const std::vector<std::pair<int, QString>> expected = {
        {12, "First"}, {13, "Second"}, {15, "Tom & Jerry"}, {16, ""}, {18, ""}, {20, "Last & least"},
    };
    for (const auto& [nID, name] : expected) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget.Control(nID))->text(QAccessible::Name), name)
            << "edit box " << nID;
    }
}

TEST_F(DialogWidgetTest, AnIconControlTakesTheIconsSizeAndAnyIdFindsItsFirstControl)
{
    resources::DialogItemTemplate icon = Item(kStatic, SS_ICON, 0xFFFF, "");
    // The title holds a resource number here in place of text, and the explicit 16-bit type
    // selects that form.
    icon.title = std::uint16_t{IDR_MAINFRAME};
    icon.cx = icon.cy = 20;
    dialogTemplate.items.push_back(icon);
    Add(kStatic, SS_LEFT, 0xFFFF, "Second");
    ASSERT_TRUE(widget.Build(dialogTemplate));
    // The 20 by 20 units in the template are ignored in favour of the icon's own pixels. The size
    // also shows that the lookup found the icon and not the later label with the same number.
    EXPECT_EQ(widget.Control(IDC_STATIC)->size(), QSize(32, 32));
    EXPECT_EQ(widget.Control(0xFFFF), widget.Control(IDC_STATIC));
    EXPECT_EQ(widget.Control(99), nullptr);
}

TEST_F(DialogWidgetTest, ATemplateWithAPositionIsPlacedThereInTheOwnersClientArea)
{
    owner.setGeometry(50, 40, 500, 400);
    dialogTemplate.x = 20;
    dialogTemplate.y = 16;
    ASSERT_TRUE(widget.Build(dialogTemplate));
    // The units are read from the finished widget's font, so the expected place holds whatever
    // font the desktop supplies.
    const dialogs::DialogBaseUnits units = dialogs::BaseUnitsOf(widget.font());
    const QPoint expected = owner.mapToGlobal(dialogs::MapDialogRect(units, 20, 16, 0, 0).topLeft());
    EXPECT_EQ(widget.pos(), expected);
}

TEST_F(DialogWidgetTest, ACentringTemplateIsCentredOnTheScreen)
{
    // The owner sits in a corner and the template also has a position, so a dialog placed by
    // either of them would miss the centre of the screen.
    owner.setGeometry(0, 0, 300, 200);
    dialogTemplate.x = 20;
    dialogTemplate.y = 16;
    dialogTemplate.style |= DS_CENTER;
    ASSERT_TRUE(widget.Build(dialogTemplate));
    const QPoint offCentre = widget.geometry().center() - owner.screen()->availableGeometry().center();
    // Centres are whole pixels, so halving an odd or even size may leave a difference of one.
    EXPECT_LE(offCentre.manhattanLength(), 1);
}

} // namespace
