// Docking at the frame's edges, floating in a window of its own, resizing into
// rows, and showing and hiding wherever the bar is.
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>
#include <set>

#include "ToolbarTestFrame.h"

using namespace korvan::bars;
using namespace korvan::core;
using namespace korvan::windows;

namespace {

// The entries that are buttons, in their order on the bar. Separators are entries too but are left
// out, since the tests ask each of these for its button.
const std::vector<int> kButtons = {kNew, kOpen, kSave, kCut, kCopy, kPaste, kPrint, kAbout, kContextHelp};

// The cast is unchecked and relies on the frame's window being a QMainWindow.
QMainWindow* MainWindowOf(ToolbarTestFrame* frame)
{
    return static_cast<QMainWindow*>(frame->GetSafeHwnd());
}

// Gives the QToolBar also while the bar floats; it is hidden then, and the buttons sit in the
// floating window.
QToolBar* DockedBar(CToolBar& bar)
{
    return static_cast<QToolBar*>(bar.GetSafeHwnd());
}

// Collects the distinct y positions of the buttons, so the size of the set is the number of rows.
std::set<int> RowsOf(CToolBar& bar)
{
    std::set<int> rows;
    for (int entry : kButtons)
        rows.insert(bar.GetButton(entry)->y());
    return rows;
}

// Drags a widget with the left button from one of its points to another, in
// its coordinates at the start. The widget may move on the way: each step is
// sent where the pointer then is over it.
void Drag(QWidget* widget, QPoint from, QPoint to)
{
    // Both ends are fixed on the screen before the press, because the widget's own coordinates
    // shift as soon as it moves.
    const QPoint start = widget->mapToGlobal(from);
    const QPoint end = widget->mapToGlobal(to);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    // Four even steps: a drag of 40 pixels passes 10, 20, 30 and 40. Mapping back on every step
    // keeps the pointer on its screen path while the widget follows it.
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(widget, widget->mapFromGlobal(start + (end - start) * i / 4));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromGlobal(end));
    // Lets posted events, such as pending layout work, run before the caller checks the result.
    QCoreApplication::processEvents();
}

class ToolbarMoves : public ToolbarTest {
protected:
    QWidget* FloatWindow() { return Bar().GetFloatingWindow(); }

    void FloatInTheMiddle()
    {
        // The geometry of a top-level window is in screen coordinates and leaves out the window
        // manager's frame, so the bar's position is an offset from the client area's corner.
        const QRect client = frame->GetSafeHwnd()->geometry();
        Bar().Float({client.left() + 200, client.top() + 150});
        QCoreApplication::processEvents();
    }
};

TEST_F(ToolbarMoves, StartsDockedAlongTheTopWithAGripper)
{
    EXPECT_FALSE(Bar().IsFloating());
    EXPECT_EQ(MainWindowOf(frame)->toolBarArea(DockedBar(Bar())), Qt::TopToolBarArea);
    EXPECT_TRUE(DockedBar(Bar())->isMovable());
    EXPECT_EQ(DockedBar(Bar())->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_EQ(RowsOf(Bar()).size(), 1u);
    // The gripper comes first, ahead of the first button.
    EXPECT_GT(Bar().GetButton(kNew)->x(), 4);
    SaveScreenshot(ScreenImage(*frame), "toolbar-docked-top");
}

TEST_F(ToolbarMoves, DocksAtEachEdge)
{
    // Top comes last, so that docking there is a real move from the right edge and not just the
    // starting state.
    const std::vector<std::pair<DWORD, Qt::ToolBarArea>> edges = {
        {CBRS_ALIGN_LEFT, Qt::LeftToolBarArea},
        {CBRS_ALIGN_BOTTOM, Qt::BottomToolBarArea},
        {CBRS_ALIGN_RIGHT, Qt::RightToolBarArea},
        {CBRS_ALIGN_TOP, Qt::TopToolBarArea},
    };
    for (const auto& [align, area] : edges) {
        Bar().Dock(align);
        QCoreApplication::processEvents();
        EXPECT_EQ(MainWindowOf(frame)->toolBarArea(DockedBar(Bar())), area) << "edge " << align;
        EXPECT_TRUE(Bar().IsVisible());
        const bool vertical = align == CBRS_ALIGN_LEFT || align == CBRS_ALIGN_RIGHT;
        const QToolButton* first = Bar().GetButton(kNew);
        const QToolButton* second = Bar().GetButton(kOpen);
        // Buttons are 23 wide and 22 high, so neighbours are 22 apart in a column and 23 apart in
        // a row.
        EXPECT_EQ(vertical ? second->y() - first->y() : second->x() - first->x(), vertical ? 22 : 23)
            << "edge " << align;
        // The other coordinate must be equal, or the buttons would be stepped and not in line.
        EXPECT_EQ(vertical ? second->x() : second->y(), vertical ? first->x() : first->y()) << "edge " << align;
    }
}

TEST_F(ToolbarMoves, DockedLeftTheButtonsStandInAColumn)
{
    Bar().Dock(CBRS_ALIGN_LEFT);
    QCoreApplication::processEvents();
    std::set<int> columns;
    for (int entry : kButtons)
        columns.insert(Bar().GetButton(entry)->x());
    // One shared x and as many different y values as buttons: a single column with nothing side by
    // side.
    EXPECT_EQ(columns.size(), 1u);
    EXPECT_EQ(RowsOf(Bar()).size(), kButtons.size());
    SaveScreenshot(ScreenImage(*frame), "toolbar-docked-left");
}

TEST_F(ToolbarMoves, FloatsInOneRowInAWindowOfItsOwn)
{
    FloatInTheMiddle();
    ASSERT_TRUE(Bar().IsFloating());
    QWidget* window = FloatWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    // The docked widget is hidden while the bar floats, yet the bar itself still counts as
    // visible.
    EXPECT_FALSE(DockedBar(Bar())->isVisible());
    EXPECT_TRUE(Bar().IsVisible());
    EXPECT_EQ(window->geometry().topLeft(), frame->GetSafeHwnd()->geometry().topLeft() + QPoint(200, 150));
    EXPECT_EQ(RowsOf(Bar()).size(), 1u);
    for (int entry : kButtons) {
        QToolButton* button = Bar().GetButton(entry);
        EXPECT_EQ(button->window(), window);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->size(), QSize(23, 22));
    }
    // The floating buttons show the same states and run the same commands.
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(Bar().GetButton(kCut)->isEnabled());
    QTest::mouseClick(Bar().GetButton(kNew), Qt::LeftButton);
    // The whole list is compared, so a click that ran its command twice would fail as well.
    EXPECT_EQ(frame->m_ran, std::vector<UINT>{ID_FILE_NEW});
    EXPECT_EQ(Bar().GetButton(kAbout)->toolTip(), "About");
    SaveScreenshot(ScreenImage(*frame), "toolbar-floating");
}

TEST_F(ToolbarMoves, ResizedNarrowTheFloatingButtonsWrapIntoRows)
{
    FloatInTheMiddle();
    QWidget* window = FloatWindow();
    const QRect wide = window->geometry();
    // Whatever the window's width holds besides the span from the first button to the last.
    // QRect::right() is the last pixel inside, hence the added 1.
    const int chrome =
        wide.width() - (Bar().GetButton(kContextHelp)->geometry().right() + 1 - Bar().GetButton(kNew)->x());
    // Drag the right border in until three buttons fit in a row.
    const QPoint border(window->width() - 2, window->height() / 2);
    // Three buttons take 69 pixels. The drag starts 2 pixels inside the right border and ends 2
    // pixels inside the wanted one, so the width changes by exactly the difference.
    const int wanted = chrome + 3 * 23;
    Drag(window, border, QPoint(wanted - 2, border.y()));

    const QRect narrow = window->geometry();
    EXPECT_EQ(narrow.left(), wide.left());
    EXPECT_EQ(narrow.top(), wide.top());
    EXPECT_EQ(narrow.width(), wanted);
    // Separators at a row's end give way; Print, its separator and About share a row.
    const QPoint origin = Bar().GetButton(kNew)->pos();
    // Offsets from the first button, in steps of 23 and 22. About is left out because the
    // separator before it shifts it by a width not fixed here; the two checks after the loop only
    // ask that it is in Print's row, beyond Print.
    const std::vector<std::pair<int, QPoint>> expected = {
        {kNew, {0, 0}},    {kOpen, {23, 0}},   {kSave, {46, 0}},  {kCut, {0, 22}},
        {kCopy, {23, 22}}, {kPaste, {46, 22}}, {kPrint, {0, 44}}, {kContextHelp, {0, 66}},
    };
    for (const auto& [entry, offset] : expected)
        EXPECT_EQ(Bar().GetButton(entry)->pos(), origin + offset) << "entry " << entry;
    EXPECT_EQ(Bar().GetButton(kAbout)->y(), origin.y() + 44);
    EXPECT_GT(Bar().GetButton(kAbout)->x(), origin.x() + 23);
    // Four rows in place of one add three button heights, 66 pixels.
    EXPECT_EQ(narrow.height(), wide.height() + 3 * 22);
    for (int entry : kButtons)
        EXPECT_TRUE(window->rect().contains(Bar().GetButton(entry)->geometry())) << "entry " << entry;
    SaveScreenshot(ScreenImage(*frame), "toolbar-floating-rows");

    // Pulling the bottom border up asks for fewer rows.
    Drag(window, QPoint(window->width() / 2, window->height() - 2),
         QPoint(window->width() / 2, window->height() - 2 - 3 * 22));
    // The border was pulled up by those same 66 pixels, which leaves height for one row. The
    // window must then widen again to its first geometry, not just get lower.
    EXPECT_EQ(RowsOf(Bar()).size(), 1u);
    EXPECT_EQ(window->geometry(), wide);
}

TEST_F(ToolbarMoves, WithoutDynamicSizeTheFloatingWindowKeepsItsSize)
{
    CToolBar fixed;
    // The style carries no CBRS_SIZE_DYNAMIC, which is what this test is about.
    ASSERT_TRUE(fixed.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, {0, 0, 0, 0}, 200));
    ASSERT_TRUE(fixed.LoadToolBar(128));
    const QRect client = frame->GetSafeHwnd()->geometry();
    fixed.Float({client.left() + 100, client.top() + 100});
    QWidget* window = fixed.GetFloatingWindow();
    const QRect before = window->geometry();
    // The same kind of border drag that wraps the other bar into rows must change nothing here.
    Drag(window, QPoint(window->width() - 2, window->height() / 2), QPoint(60, window->height() / 2));
    EXPECT_EQ(window->geometry(), before);
    EXPECT_EQ(RowsOf(fixed).size(), 1u);
}

TEST_F(ToolbarMoves, DoubleClickOnTheCaptionDocksWhereTheBarWas)
{
    // Docked left first, so that the return there shows the last edge was remembered; ending at
    // the top could just as well be a default.
    Bar().Dock(CBRS_ALIGN_LEFT);
    FloatInTheMiddle();
    QWidget* window = FloatWindow();
    // 8 pixels below the window's upper edge lies within the caption.
    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(window->width() / 2, 8));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Bar().IsFloating());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(MainWindowOf(frame)->toolBarArea(DockedBar(Bar())), Qt::LeftToolBarArea);
    EXPECT_TRUE(Bar().GetButton(kNew)->isVisible());
    // Docking must hand the buttons back to the tool bar, or they would stay behind in the hidden
    // floating window.
    EXPECT_EQ(Bar().GetButton(kNew)->parentWidget(), DockedBar(Bar()));
}

TEST_F(ToolbarMoves, DraggedByItsCaptionOntoAnEdgeItDocksThere)
{
    FloatInTheMiddle();
    QWidget* window = FloatWindow();
    QWidget* frameWindow = frame->GetSafeHwnd();
    // Onto the bottom edge, just above the status bar.
    const QPoint target = frameWindow->mapToGlobal(QPoint(frameWindow->width() / 2, 0)) +
                          QPoint(0, frameWindow->height() - MainWindowOf(frame)->statusBar()->height() - 8);
    const QPoint grip(window->width() / 2, 8);
    // Drag expects both points in the widget's own coordinates, so the target on the screen is
    // mapped back first.
    Drag(window, grip, window->mapFromGlobal(target));
    EXPECT_FALSE(Bar().IsFloating());
    EXPECT_EQ(MainWindowOf(frame)->toolBarArea(DockedBar(Bar())), Qt::BottomToolBarArea);
}

TEST_F(ToolbarMoves, DraggedByItsCaptionElsewhereItStaysFloating)
{
    FloatInTheMiddle();
    QWidget* window = FloatWindow();
    const QPoint before = window->pos();
    const QPoint grip(window->width() / 2, 8);
    Drag(window, grip, grip + QPoint(40, 30));
    EXPECT_TRUE(Bar().IsFloating());
    // The window follows the pointer one to one, with no snapping away from the edges.
    EXPECT_EQ(window->pos(), before + QPoint(40, 30));
}

TEST_F(ToolbarMoves, DraggedByItsGripperOffTheEdgesItFloats)
{
    QToolBar* docked = DockedBar(Bar());
    // The gripper lies left of the first button, so a press 3 pixels in does not hit a button.
    const QPoint gripper(3, docked->height() / 2);
    // The centre of the frame, far from all four edges, expressed in the docked bar's coordinates
    // for Drag.
    const QPoint middle = docked->mapFromGlobal(frame->GetSafeHwnd()->geometry().center());
    Drag(docked, gripper, middle);
    EXPECT_TRUE(Bar().IsFloating());
    EXPECT_TRUE(FloatWindow()->isVisible());
    // The floating window must turn up under the pointer, where the drag was released.
    EXPECT_TRUE(FloatWindow()->geometry().contains(docked->mapToGlobal(middle)));
}

TEST_F(ToolbarMoves, HidingAndShowingFollowTheBarWhereverItIs)
{
    FloatInTheMiddle();
    Bar().SetVisible(false);
    EXPECT_FALSE(FloatWindow()->isVisible());
    EXPECT_FALSE(Bar().IsVisible());

    // View > Toolbar shows it again where it was, and hides it from there.
    frame->OnBarCheck(ID_VIEW_TOOLBAR);
    // The same command shows a hidden bar and hides a visible one, so the result depends on the
    // SetVisible call above.
    EXPECT_TRUE(Bar().IsVisible());
    EXPECT_TRUE(FloatWindow()->isVisible());
    EXPECT_TRUE(Bar().IsFloating());

    // The close box of the floating window hides the bar.
    auto* close = FloatWindow()->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(Bar().IsVisible());

    // A hidden bar docks hidden, and shows docked.
    Bar().Dock(CBRS_ALIGN_TOP);
    EXPECT_FALSE(Bar().IsVisible());
    EXPECT_FALSE(DockedBar(Bar())->isVisible());
    frame->OnBarCheck(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(DockedBar(Bar())->isVisible());
    // Once docked, the bar shows in the frame only; the floating window must not reappear with it.
    EXPECT_FALSE(FloatWindow()->isVisible());
}

} // namespace
