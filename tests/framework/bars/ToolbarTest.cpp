// Toolbar 128 as the main frame shows it: its entries, images, button states,
// tooltips and the status-line prompts of its buttons.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QPalette>
#include <QToolButton>
#include <QToolTip>
#include <QtTest/QTest>
#include <chrono>

#include "ToolbarTestFrame.h"
#include "bars/ToolbarFlyby.h"
#include "drawing/ImageConversion.h"
#include "resources/ResourceLibrary.h"
#include "windows/HelpMode.h"

using namespace korvan::bars;
using namespace korvan::core;
using namespace korvan::windows;

namespace {

using korvan::bars::ToolbarFlyby;

// The text SetUp puts on the status line; the tests read it as "no prompt is showing".
constexpr const char* kIdle = "For Help, press F1";

// The order must match the ToolbarEntry enum, whose values the tests use as entry indexes: kCut is
// 4, and so is the place of ID_EDIT_CUT here.
const std::vector<UINT> kProgramEntries = {
    ID_FILE_NEW,   ID_FILE_OPEN, ID_FILE_SAVE,  ID_SEPARATOR, ID_EDIT_CUT,  ID_EDIT_COPY,
    ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT, ID_CONTEXT_HELP,
};

// Processes events until the condition holds or a generous time has passed.
template <class Condition> bool EventuallyTrue(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is called once per round, so it should only look and change nothing. Each
    // round handles events for at most about 10 ms before looking again.
    while (!condition() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more, so that a condition met during the last round still counts.
    return condition();
}

// The bitmap is a strip of 16 by 15 images. Separators have no image in it, so nImage counts
// buttons alone: Cut is entry 4 but image 3.
QImage ButtonSlice(int nImage)
{
    const auto bitmap = korvan::resources::ApplicationResources().LoadBitmap(128);
    return korvan::drawing::ToQImage(*bitmap).copy(nImage * 16, 0, 16, 15);
}

QImage IconImage(const QToolButton* button, QIcon::Mode mode)
{
    // ARGB32 holds plain, not premultiplied, colours, so a pixel can be compared directly with a
    // palette colour and its alpha read by itself.
    return button->icon().pixmap(QSize(16, 15), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The four roles get colours that differ from one another, so an image drawn with the wrong role
// cannot pass by chance. The other roles keep their present colours.
QPalette DistinctPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::ButtonText, QColor(10, 20, 200));
    palette.setColor(QPalette::Dark, QColor(90, 30, 30));
    palette.setColor(QPalette::Button, QColor(210, 230, 150));
    palette.setColor(QPalette::Light, QColor(250, 240, 100));
    return palette;
}

TEST_F(ToolbarTest, HoldsTheTwelveEntriesOfToolbar128)
{
    // Stops here on a wrong count, as the loop reads both lists up to index 11.
    ASSERT_EQ(Bar().GetCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Bar().GetItemID(i), kProgramEntries[i]) << "entry " << i;
        EXPECT_EQ(Bar().GetButton(i) == nullptr, kProgramEntries[i] == ID_SEPARATOR) << "entry " << i;
    }
}

TEST_F(ToolbarTest, KeepsItsBarStyleAndHidesInPlaceAsTheMainToolbar)
{
    const DWORD style = Bar().GetBarStyle();
    // The frame passes the first five bar styles when it creates the bar; CBRS_HIDE_INPLACE is not
    // among them and is expected all the same. The window styles WS_CHILD and WS_VISIBLE must not
    // show up in the result.
    EXPECT_EQ(style, CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_HIDE_INPLACE);
    EXPECT_EQ(Bar().GetDlgCtrlID(), static_cast<UINT>(AFX_IDW_TOOLBAR));
    EXPECT_EQ(frame->GetControlBar(ID_VIEW_TOOLBAR), &Bar());
}

TEST_F(ToolbarTest, ButtonsAreTheImageSizePlusSevenAndFlat)
{
    for (int i = 0; i < Bar().GetCount(); ++i) {
        // Separators have no button and are passed over. For the others, 16 + 7 = 23 and 15 + 7 =
        // 22.
        if (QToolButton* button = Bar().GetButton(i)) {
            EXPECT_EQ(button->size(), QSize(23, 22)) << "entry " << i;
            EXPECT_EQ(button->iconSize(), QSize(16, 15)) << "entry " << i;
            EXPECT_TRUE(button->autoRaise()) << "entry " << i;
        }
    }
}

TEST_F(ToolbarTest, FailsToLoadAToolbarThatIsNotThere)
{
    // A second bar with its own control ID, so that the failed load is tried on an empty bar and
    // the frame's toolbar keeps its buttons.
    CToolBar other;
    ASSERT_TRUE(other.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, {0, 0, 0, 0}, 200));
    EXPECT_FALSE(other.LoadToolBar(999));
    EXPECT_EQ(other.GetCount(), 0);
}

TEST_F(ToolbarTest, ImagesTakeTheButtonColoursOfThePalette)
{
    const QPalette palette = DistinctPalette();
    QApplication::setPalette(palette);
    // Lets the palette change reach the widgets before their icons are read. TearDown puts the old
    // palette back.
    QCoreApplication::processEvents();

    int nImage = 0;
    for (int i = 0; i < Bar().GetCount(); ++i) {
        const QToolButton* button = Bar().GetButton(i);
        if (button == nullptr)
            continue;
        // The image number advances only here, after separators have been skipped, which keeps it
        // in step with the strip.
        const QImage slice = ButtonSlice(nImage++);
        const QImage icon = IconImage(button, QIcon::Normal);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The alpha is forced to opaque because qRgb gives opaque colours; without it an
                // equal colour with another alpha would match none of the branches below.
                const QRgb source = slice.pixel(x, y) | 0xFF000000u;
                const QRgb shown = icon.pixel(x, y);
                SCOPED_TRACE(testing::Message() << "entry " << i << " at " << x << "," << y);
                // Black, dark grey and white follow the palette, light grey turns transparent, and
                // any other colour must come through unchanged.
                if (source == qRgb(0, 0, 0))
                    EXPECT_EQ(shown, palette.color(QPalette::ButtonText).rgb());
                else if (source == qRgb(128, 128, 128))
                    EXPECT_EQ(shown, palette.color(QPalette::Dark).rgb());
                else if (source == qRgb(192, 192, 192))
                    EXPECT_EQ(qAlpha(shown), 0) << "the face shows through";
                else if (source == qRgb(255, 255, 255))
                    EXPECT_EQ(shown, palette.color(QPalette::Light).rgb());
                else
                    EXPECT_EQ(shown, source);
            }
        }
    }
}

TEST_F(ToolbarTest, AButtonAtRestShowsItsImageOnTheButtonFace)
{
    const QPalette palette = DistinctPalette();
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();

    // The button as the bar paints it, with the bar's background behind it.
    const QWidget* button = Bar().GetButton(kNew);
    const QImage shown = Bar().GetSafeHwnd()->grab(button->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage slice = ButtonSlice(0);
    int black = 0;
    int face = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Each comparison adds 0 or 1. These are the counts in the source image, against which
            // the painted button is measured below.
            black += (slice.pixel(x, y) | 0xFF000000u) == qRgb(0, 0, 0);
            face += (slice.pixel(x, y) | 0xFF000000u) == qRgb(192, 192, 192);
        }
    }
    int text = 0;
    int shownFace = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            text += shown.pixel(x, y) == palette.color(QPalette::ButtonText).rgb();
            shownFace += shown.pixel(x, y) == palette.color(QPalette::Button).rgb();
        }
    }
    // Only positions are left out of this comparison: as many pixels must have the text colour as
    // the source has black ones.
    EXPECT_EQ(text, black);
    // The image's ground and the button's margin, all of it face.
    EXPECT_EQ(shownFace, 23 * 22 - 16 * 15 + face);
}

TEST_F(ToolbarTest, DisabledImagesAreEtchedInHighlightAndShadow)
{
    const QPalette palette = DistinctPalette();
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    // Cut has no handler in this frame, so the idle update is what disables it. The check that
    // follows makes sure the etched image belongs to a button that is really disabled.
    frame->OnIdleUpdateCmdUI();
    ASSERT_FALSE(Bar().GetButton(kCut)->isEnabled());

    const QImage slice = ButtonSlice(3);
    // Ink is whatever is neither light grey nor white. Places left of or above the image count as
    // empty, because the highlight test below asks for x - 1 and y - 1, which are -1 at the edges.
    const auto isInk = [&slice](int x, int y) {
        if (x < 0 || y < 0)
            return false;
        const QRgb source = slice.pixel(x, y) | 0xFF000000u;
        return source != qRgb(192, 192, 192) && source != qRgb(255, 255, 255);
    };
    const QImage icon = IconImage(Bar().GetButton(kCut), QIcon::Disabled);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
            // The order of the cases matters: shadow covers highlight. Ink at (4, 4) gives Dark
            // there and Light at (5, 5), unless (5, 5) is ink too and so Dark itself.
            if (isInk(x, y))
                EXPECT_EQ(icon.pixel(x, y), palette.color(QPalette::Dark).rgb());
            else if (isInk(x - 1, y - 1))
                EXPECT_EQ(icon.pixel(x, y), palette.color(QPalette::Light).rgb());
            else
                EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0);
        }
    }
}

TEST_F(ToolbarTest, IdleUpdateDisablesWhatNobodyHandles)
{
    frame->OnIdleUpdateCmdUI();
    // This frame handles New and context help; Save is handled, but its update handler disables it.
    const std::vector<std::pair<int, bool>> expected = {
        {kNew, true},    {kOpen, false},  {kSave, false},  {kCut, false},        {kCopy, false},
        {kPaste, false}, {kPrint, false}, {kAbout, false}, {kContextHelp, true},
    };
    for (const auto& [entry, enabled] : expected)
        EXPECT_EQ(frame->Button(entry)->isEnabled(), enabled) << "entry " << entry;
}

TEST_F(ToolbarTest, ClicksRunEnabledButtonsOnly)
{
    // Buttons take their enabled state from this update, so it must come before the clicks. Save
    // is the telling one: it has a handler that would add to m_ran if its click got through.
    frame->OnIdleUpdateCmdUI();
    for (int entry : {kNew, kSave, kCut, kPrint, kContextHelp})
        QTest::mouseClick(frame->Button(entry), Qt::LeftButton);
    EXPECT_EQ(frame->m_ran, (std::vector<UINT>{ID_FILE_NEW, ID_CONTEXT_HELP}));
    // New is an ordinary command, and a click must not leave its button pressed.
    EXPECT_FALSE(frame->Button(kNew)->isChecked());
}

TEST_F(ToolbarTest, ACheckedCommandShowsItsButtonPressed)
{
    // The flag by itself changes nothing on the bar. The idle update calls OnUpdateContextHelp,
    // which passes the flag to the button through SetCheck.
    frame->m_bHelpMode = true;
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(frame->Button(kContextHelp)->isChecked());

    frame->m_bHelpMode = false;
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(frame->Button(kContextHelp)->isChecked());
    // Unchecked, a click does not leave it pressed.
    QTest::mouseClick(frame->Button(kContextHelp), Qt::LeftButton);
    // The click ran OnContextHelp, which only records the command and leaves m_bHelpMode off, so
    // nothing has asked for the button to be checked.
    EXPECT_FALSE(frame->Button(kContextHelp)->isChecked());
}

TEST_F(ToolbarTest, TooltipsAreTheSecondPartOfTheCommandStrings)
{
    // Print has no tooltip here, which makes it the case where the button must refuse the help
    // event below.
    const std::vector<std::pair<int, QString>> expected = {
        {kNew, "New"},     {kOpen, "Open"},     {kSave, "Save"},   {kCut, "Cut"},          {kCopy, "Copy"},
        {kPaste, "Paste"}, {kPrint, QString()}, {kAbout, "About"}, {kContextHelp, "Help"},
    };
    for (const auto& [entry, tip] : expected) {
        QToolButton* button = frame->Button(entry);
        EXPECT_EQ(button->toolTip(), tip) << "entry " << entry;
        // What the button does when the pointer rests on it: show the text, or refuse.
        const QPoint centre = button->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, button->mapToGlobal(centre));
        // sendEvent delivers the event before it returns, so whether the button accepted it can be
        // read at once. Qt leaves the event ignored when the tooltip is empty.
        QApplication::sendEvent(button, &help);
        EXPECT_EQ(help.isAccepted(), !tip.isEmpty()) << "entry " << entry;
        if (!tip.isEmpty()) {
            EXPECT_EQ(QToolTip::text(), tip) << "entry " << entry;
        }
    }
}

TEST_F(ToolbarTest, WithoutTheirStylesButtonsHaveNoTooltipsNorPromptsAndAreRaised)
{
    CToolBar plain;
    // Neither TBSTYLE_FLAT nor CBRS_TOOLTIPS nor CBRS_FLYBY is given, and each missing style
    // accounts for one of the things checked below.
    ASSERT_TRUE(plain.CreateEx(frame, 0, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, {0, 0, 0, 0}, 200));
    ASSERT_TRUE(plain.LoadToolBar(128));
    QToolButton* about = plain.GetButton(kAbout);
    EXPECT_EQ(about->toolTip(), QString());
    EXPECT_FALSE(about->autoRaise());

    QTest::mouseMove(about);
    // Twice the prompt delay, so a prompt that was on its way would have appeared by the time the
    // status line is read.
    QTest::qWait(2 * static_cast<int>(ToolbarFlyby::kPromptDelay.count()));
    EXPECT_EQ(frame->StatusText(), kIdle);
}

// What a screen reader says of each button, docked and floating, whatever the bar's tooltip style.
TEST_F(ToolbarTest, EveryButtonHasANameForAScreenReaderDockedAndFloating)
{
    CToolBar plain;
    ASSERT_TRUE(plain.CreateEx(frame, 0, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, {0, 0, 0, 0}, 200));
    ASSERT_TRUE(plain.LoadToolBar(128));
    // Print is named although its tooltip is empty, and the plain bar shows no tooltips at all, so
    // the name cannot depend on the tooltip shown.
    const std::vector<std::pair<int, QString>> expected = {
        {kNew, "New"},     {kOpen, "Open"},   {kSave, "Save"},   {kCut, "Cut"},          {kCopy, "Copy"},
        {kPaste, "Paste"}, {kPrint, "Print"}, {kAbout, "About"}, {kContextHelp, "Help"},
    };
    const auto nameOf = [](QToolButton* button) {
        return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    };
    for (CToolBar* bar : {&frame->m_wndToolBar, &plain}) {
        for (const auto& [entry, name] : expected)
            EXPECT_EQ(nameOf(bar->GetButton(entry)), name) << "entry " << entry;
        // Qt's own button for the buttons that do not fit is named too, and so is the floating bar's close box.
        for (QToolButton* any : bar->GetSafeHwnd()->findChildren<QToolButton*>())
            EXPECT_FALSE(nameOf(any).isEmpty());
        // The docked checks come first, since floating moves the buttons to another window. After
        // it the search for buttons starts from the floating window, which takes in its close box.
        bar->Float({100, 100});
        for (const auto& [entry, name] : expected)
            EXPECT_EQ(nameOf(bar->GetButton(entry)), name) << "floating entry " << entry;
        for (QToolButton* any : bar->GetFloatingWindow()->findChildren<QToolButton*>())
            EXPECT_FALSE(nameOf(any).isEmpty());
    }
    // The description is the first part of the command string, the same text as the status-line
    // prompt.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame->Button(kNew))->text(QAccessible::Description),
              "Create a new document");
}

TEST_F(ToolbarTest, APromptShowsAfterARestThenFollowsThePointerAtOnce)
{
    QElapsedTimer clock;
    // Started before the pointer moves, so the measured time cannot come out shorter than the
    // delay itself.
    clock.start();
    QTest::mouseMove(frame->Button(kNew));
    EXPECT_EQ(frame->StatusText(), kIdle);
    ASSERT_TRUE(EventuallyTrue([this] { return frame->StatusText() == "Create a new document"; }));
    EXPECT_GE(clock.elapsed(), ToolbarFlyby::kPromptDelay.count());

    // From button to button the prompt changes without waiting, disabled buttons included.
    const std::vector<std::pair<int, std::string>> next = {
        {kOpen, "Open an existing document"},
        {kCut, "Cut the selection and put it on the Clipboard"},
        {kPrint, ""},
        {kAbout, "Display program information, version number and copyright"},
    };
    // Disables Open, Cut, Print and About, so the prompts below are all those of disabled buttons.
    // Print's prompt is empty, and the line must then be blank and not go back to the idle text.
    frame->OnIdleUpdateCmdUI();
    for (const auto& [entry, prompt] : next) {
        QTest::mouseMove(frame->Button(entry));
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->StatusText(), prompt) << "entry " << entry;
    }
}

TEST_F(ToolbarTest, OffTheButtonsTheIdleTextReturns)
{
    QTest::mouseMove(frame->Button(kNew));
    ASSERT_TRUE(EventuallyTrue([this] { return frame->StatusText() == "Create a new document"; }));

    // The gap of the separator after Save is toolbar, but no button: at once.
    QWidget* bar = Bar().GetSafeHwnd();
    const QRect save = frame->Button(kSave)->geometry();
    const QRect cut = frame->Button(kCut)->geometry();
    // Halfway between the right edge of Save and the left edge of Cut, in the bar's own
    // coordinates, lies the separator between them.
    QTest::mouseMove(bar, QPoint((save.right() + cut.left()) / 2, save.center().y()));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->StatusText(), kIdle);

    // With no prompt showing, the next button waits again.
    QElapsedTimer clock;
    // Timed anew: the prompt for New has gone, so moving to Copy must take the full delay again,
    // unlike a move made while a prompt shows.
    clock.start();
    QTest::mouseMove(frame->Button(kCopy));
    EXPECT_EQ(frame->StatusText(), kIdle);
    ASSERT_TRUE(
        EventuallyTrue([this] { return frame->StatusText() == "Copy the selection and put it on the Clipboard"; }));
    EXPECT_GE(clock.elapsed(), ToolbarFlyby::kPromptDelay.count());

    // Off the toolbar altogether.
    QWidget* window = frame->GetSafeHwnd();
    QTest::mouseMove(window, window->rect().center());
    // Waits for the text, since here, unlike over the separator, the change need not be immediate.
    EXPECT_TRUE(EventuallyTrue([this] { return frame->StatusText() == kIdle; }));
}

TEST_F(ToolbarTest, HelpModeKeepsItsTextOnTheStatusLine)
{
    korvan::windows::EnterHelpMode(frame);
    ASSERT_EQ(frame->StatusText(), "Select an object on which to get Help");
    QTest::mouseMove(frame->Button(kNew));
    // A rest long enough for a prompt, then a move to another button, then one off the bar: each
    // could change the status line outside help mode.
    QTest::qWait(2 * static_cast<int>(ToolbarFlyby::kPromptDelay.count()));
    QTest::mouseMove(frame->Button(kOpen));
    QTest::mouseMove(frame->GetSafeHwnd(), frame->GetSafeHwnd()->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->StatusText(), "Select an object on which to get Help");
    // Help mode is left before TearDown destroys the frame it was entered for.
    korvan::windows::ExitHelpMode();
}

// When help mode ends the status line says what the pointer's place calls for,
// whatever showed when help mode began.
TEST_F(ToolbarTest, AfterHelpModeTheStatusLineFollowsThePointer)
{
    struct Case {
        const char* name;
        int before; // the button the pointer rests on as help mode begins, -1 for none
        int after;  // and as it ends
        std::string shown;
    };
    const Case cases[] = {
        {"from New to off the toolbar", kNew, -1, kIdle},
        {"from off the toolbar to Open", -1, kOpen, "Open an existing document"},
        {"from New to Open", kNew, kOpen, "Open an existing document"},
        {"resting on New", kNew, kNew, "Create a new document"},
    };
    QWidget* window = frame->GetSafeHwnd();
    const auto restOn = [this, window](int entry) {
        if (entry < 0)
            QTest::mouseMove(window, window->rect().center());
        else
            QTest::mouseMove(frame->Button(entry));
        // Waits past the prompt delay so that a prompt due at this place is showing, or has had
        // its chance to, before the next step.
        QTest::qWait(2 * static_cast<int>(ToolbarFlyby::kPromptDelay.count()));
    };
    for (const Case& c : cases) {
        // Each case starts off the toolbar with the idle text, so the prompt left by the case
        // before cannot decide the result.
        restOn(-1);
        ASSERT_EQ(frame->StatusText(), kIdle) << c.name;
        restOn(c.before);
        korvan::windows::EnterHelpMode(frame);
        restOn(c.after);
        ASSERT_EQ(frame->StatusText(), "Select an object on which to get Help") << c.name;
        korvan::windows::ExitHelpMode();
        // Read without processing events in between, so ExitHelpMode itself must have set the
        // text. In the last case the pointer is on the same button throughout, and its prompt must
        // still come back.
        EXPECT_EQ(frame->StatusText(), c.shown) << c.name;
    }
}

} // namespace
