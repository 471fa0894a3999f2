/*
 * Builds a frame's toolbar from a toolbar resource and its bitmap, and moves it between the
 * frame's edges and a floating window. CreateEx must come first, then LoadToolBar, which makes one
 * QAction per command; the docked button and its floating twin share that action, so state, icon
 * and clicks need no copying between them. m_bFloating says which of the two forms is in use, and
 * visibility, docking and dragging go by it. A finished drag ends in OnDragEnded, which docks the
 * bar, floats it or leaves it where it is. Clicks go to the frame as commands, and update handlers
 * set the actions' state in return.
 */
#include "bars/CToolBar.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "bars/ToolbarDockedWidget.h"
#include "bars/ToolbarFloatWindow.h"
#include "bars/ToolbarFlyby.h"
#include "bars/ToolbarImages.h"
#include "bars/ToolbarTooltip.h"
#include "commands/CCmdUI.h"
#include "drawing/ImageConversion.h"
#include "resources/ResourceLibrary.h"
#include "windows/CFrameWnd.h"
#include "windows/HelpMode.h"

namespace korvan::bars {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::windows;

namespace {

using korvan::bars::ToolbarDockedWidget;
using korvan::bars::ToolbarFloatWindow;
using korvan::bars::ToolbarFlyby;
using korvan::bars::ToolbarImages;

// A button is its image and 7 pixels more each way.
constexpr int kButtonMargin = 7;
// How close to a frame edge a bar dropped by its caption or gripper must be to dock there.
constexpr int kDockZone = 32;
// Taken off both coordinates of the drop point: a bar dropped at (500, 300) gets its window's
// corner at (492, 292).
constexpr int kDropOffset = 8;

// The order counts: where a style names several edges, AreaOf takes the first match, so top wins
// over left, left over right and right over bottom.
constexpr std::array<std::pair<DWORD, Qt::ToolBarArea>, 4> kEdges = {{
    {CBRS_ALIGN_TOP, Qt::TopToolBarArea},
    {CBRS_ALIGN_LEFT, Qt::LeftToolBarArea},
    {CBRS_ALIGN_RIGHT, Qt::RightToolBarArea},
    {CBRS_ALIGN_BOTTOM, Qt::BottomToolBarArea},
}};

Qt::ToolBarArea AreaOf(DWORD dwAlign)
{
    for (const auto& [align, area] : kEdges) {
        if ((dwAlign & align) != 0)
            return area;
    }
    // A style without an edge docks at the top, so addToolBar is always given a real area.
    return Qt::TopToolBarArea;
}

// The reverse of AreaOf. An area outside the table, such as Qt's NoToolBarArea for a bar that is
// not in the window's layout, counts as the top.
DWORD AlignmentOf(Qt::ToolBarArea area)
{
    for (const auto& [align, each] : kEdges) {
        if (each == area)
            return align;
    }
    return CBRS_ALIGN_TOP;
}

// Unlike AreaOf, this gathers every edge named; 0 gives an empty set, which allows no area.
Qt::ToolBarAreas AreasOf(DWORD dwAlign)
{
    Qt::ToolBarAreas areas;
    for (const auto& [align, area] : kEdges) {
        if ((dwAlign & align) != 0)
            areas |= area;
    }
    return areas;
}

// The part of the frame between its menu bar and its status bar, where bars dock.
QRect DockingRegion(const QMainWindow& mainWindow)
{
    // Worked out in the window's own coordinates; the return statement moves the corner to screen
    // coordinates, which drag positions use.
    QRect region = mainWindow.rect();
    if (const QWidget* menu = mainWindow.menuWidget(); menu != nullptr && menu->isVisible())
        region.setTop(menu->geometry().bottom() + 1);
    // Looked up as a child because QMainWindow::statusBar() would create a bar where there is
    // none. Direct children only, so that a status bar deeper inside the frame's content is not
    // taken for the frame's own.
    const auto* status = mainWindow.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (status != nullptr && status->isVisible())
        region.setBottom(status->geometry().top() - 1);
    return QRect(mainWindow.mapToGlobal(region.topLeft()), region.size());
}

// The allowed edge of the frame nearest to a point just inside it, or 0 when no edge is that near.
DWORD DockEdgeAt(const QMainWindow& mainWindow, QPoint globalPos, DWORD dwAllowed)
{
    const QRect region = DockingRegion(mainWindow);
    if (!region.contains(globalPos))
        return 0;
    // The point is inside the region here, so no distance is negative; on the outermost row or
    // column of pixels it is 0.
    const std::array<std::pair<DWORD, int>, 4> distances = {{
        {CBRS_ALIGN_TOP, globalPos.y() - region.top()},
        {CBRS_ALIGN_LEFT, globalPos.x() - region.left()},
        {CBRS_ALIGN_RIGHT, region.right() - globalPos.x()},
        {CBRS_ALIGN_BOTTOM, region.bottom() - globalPos.y()},
    }};
    DWORD nearest = 0;
    // Starting at the zone's width makes the loop's one comparison do both jobs: 31 pixels from an
    // edge docks, 32 does not. A point 10 from the top and 5 from the left picks top first, then
    // left as nearer; were left not allowed, top would stay. On a tie the earlier entry wins.
    int nearestDistance = kDockZone;
    for (const auto& [align, distance] : distances) {
        if ((dwAllowed & align) != 0 && distance < nearestDistance) {
            nearest = align;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A button's state while its command's update handler runs. A checked button
// shows pressed; it toggles only while checked, so that a click leaves no
// other button looking pressed.
class ButtonCmdUI : public CCmdUI {
public:
    ButtonCmdUI(QAction* action, UINT nID) : m_action(action) { m_nID = nID; }

    // The action is shared by the docked and the floating button, so one call changes both.
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_action->setEnabled(bOn != FALSE);
    }
    void SetCheck(int nCheck) override
    {
        // The action is made checkable first, since one that is not cannot show a check. Any
        // non-zero nCheck, 2 as well as 1, shows the button pressed.
        m_action->setCheckable(nCheck != 0);
        m_action->setChecked(nCheck != 0);
    }

private:
    QAction* m_action;
};

// A string that cannot be loaded gives an empty text, not an error.
QString FrameworkText(UINT nID)
{
    return QString::fromStdString(korvan::resources::ApplicationResources().LoadString(nID).value_or(""));
}

// What a screen reader calls a button: its tooltip or, for Print, which the
// program leaves without a string, the framework's name for it.
QString ButtonName(UINT nID, const std::string& tooltip)
{
    if (!tooltip.empty())
        return QString::fromStdString(tooltip);
    return nID == ID_FILE_PRINT ? FrameworkText(FW_IDS_NAME_FILE_PRINT) : QString();
}

// Images of 16 by 15 give buttons of 23 by 22. Without a focus policy of its own, a clicked button
// leaves the keyboard focus where it was.
void SizeButton(QToolButton* button, QSize imageSize, bool bFlat)
{
    button->setIconSize(imageSize);
    button->setFixedSize(imageSize + QSize(kButtonMargin, kButtonMargin));
    button->setAutoRaise(bFlat);
    button->setFocusPolicy(Qt::NoFocus);
}

} // namespace

CToolBar::CToolBar() = default;

CToolBar::~CToolBar() = default;

const CRuntimeClass* CToolBar::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CToolBar, CControlBar>("CToolBar");
    return &record;
}

// Fails before anything is changed unless the parent is a CFrameWnd that already has its window.
BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, [[maybe_unused]] RECT rcBorders, UINT nID)
{
    // Qt's toolbar keeps the style's margins around its buttons.
    ASSERT(rcBorders == RECT{} && "toolbar borders are not supported; pass {0, 0, 0, 0}");
    auto* pFrame = DynamicDowncast<CFrameWnd>(pParentWnd);
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr)
        return FALSE;
    auto* mainWindow = static_cast<QMainWindow*>(pFrame->GetSafeHwnd());
    m_dwCtrlStyle = dwCtrlStyle;
    // The second callback may run before any button is loaded; UpdateIcons returns early while
    // there are no images.
    m_pDocked = new ToolbarDockedWidget(
        mainWindow,
        [this](QPoint pos) {
            OnDragEnded({pos.x(), pos.y()});
        },
        [this] { UpdateIcons(); });
    // The bar stays fixed until DockInFrame finds out which edges are allowed.
    m_pDocked->setMovable(false);
    // Before any button is loaded the only one is Qt's, shown when the buttons do not fit.
    for (QToolButton* overflow : m_pDocked->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        overflow->setAccessibleName(FrameworkText(FW_IDS_NAME_TOOLBAR_OVERFLOW));
    // Until the frame docks it, the bar sits at the edge its style names.
    mainWindow->addToolBar(AreaOf(dwStyle), m_pDocked);
    Attach(m_pDocked);
    AttachToFrame(pFrame, dwStyle, nID);
    if (nID == AFX_IDW_TOOLBAR)
        m_dwStyle |= CBRS_HIDE_INPLACE;
    m_pDocked->setVisible((dwStyle & WS_VISIBLE) != 0);
    // Has to exist before LoadToolBar, which registers the buttons with it as they are made.
    // Without CBRS_FLYBY it stays null, and the buttons are not watched.
    if ((m_dwStyle & CBRS_FLYBY) != 0)
        m_pFlyby = new ToolbarFlyby(m_pDocked, [this](UINT nPromptID) { ShowPrompt(nPromptID); });
    return TRUE;
}

// Everything that can fail is loaded and checked before a member changes, so after FALSE the bar
// still has no buttons and may be loaded again.
BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    ASSERT(m_pDocked != nullptr && "create the toolbar before loading its buttons");
    ASSERT(m_buttons.empty() && "a toolbar loads its buttons once");
    const auto& resources = korvan::resources::ApplicationResources();
    const auto id = static_cast<std::uint16_t>(nIDResource);
    const auto toolbar = resources.LoadToolbar(id);
    if (!toolbar) {
        TRACE("Warning: toolbar %u: %s\n", nIDResource, toolbar.Error().message.c_str());
        return FALSE;
    }
    const auto bitmap = resources.LoadBitmap(id);
    if (!bitmap) {
        TRACE("Warning: toolbar bitmap %u: %s\n", nIDResource, bitmap.Error().message.c_str());
        return FALSE;
    }
    const QSize imageSize(toolbar->imageWidth, toolbar->imageHeight);
    auto images = std::make_unique<ToolbarImages>(korvan::drawing::ToQImage(*bitmap), imageSize);
    // Separators take no image: two commands with a separator between them need two images, not
    // three. Spare images are accepted.
    const auto buttonCount = std::count_if(toolbar->commands.begin(), toolbar->commands.end(),
                                           [](std::uint16_t nID) { return nID != ID_SEPARATOR; });
    if (images->Count() < buttonCount) {
        TRACE("Warning: toolbar bitmap %u holds %d images for %d buttons\n", nIDResource, images->Count(),
              static_cast<int>(buttonCount));
        return FALSE;
    }
    // The order from here matters: AddButtons reads the image size, MakeFloatWindow copies the
    // buttons AddButtons made, and UpdateIcons needs both the images and the actions.
    m_pImages = std::move(images);
    m_pDocked->setIconSize(imageSize);
    AddButtons(toolbar->commands);
    MakeFloatWindow();
    UpdateIcons();
    return TRUE;
}

void CToolBar::AddButtons(const std::vector<std::uint16_t>& commands)
{
    const bool bTooltips = (m_dwStyle & CBRS_TOOLTIPS) != 0;
    const bool bFlat = (m_dwCtrlStyle & TBSTYLE_FLAT) != 0;
    // Moves on only at buttons, so button, separator, button get the images 0, -1 and 1.
    int nImage = 0;
    for (const std::uint16_t nID : commands) {
        if (nID == ID_SEPARATOR) {
            m_pDocked->addSeparator();
            // Separators are kept as entries so that an index into m_buttons matches the position
            // in the resource's command list.
            m_buttons.push_back({nID, -1, nullptr, nullptr});
            continue;
        }
        auto* action = new QAction(m_pDocked);
        action->setData(static_cast<UINT>(nID));
        const auto text = korvan::resources::ApplicationResources().LoadString(nID);
        const std::string tooltip = text ? korvan::bars::TooltipFromCommandString(*text) : "";
        if (bTooltips)
            action->setToolTip(QString::fromStdString(tooltip));
        // With m_pDocked as its context the connection ends when that widget goes. The frame is
        // looked up at the click, not when the button is made.
        QObject::connect(action, &QAction::triggered, m_pDocked, [this, nID] {
            if (m_pDockSite != nullptr)
                m_pDockSite->OnMenuOrKeyCommand(nID);
        });
        m_pDocked->addAction(action);
        // For a plain QAction, QToolBar makes a QToolButton itself, which is what makes this cast
        // valid.
        auto* button = static_cast<QToolButton*>(m_pDocked->widgetForAction(action));
        SizeButton(button, m_pImages->ImageSize(), bFlat);
        button->setAccessibleName(ButtonName(nID, tooltip));
        // The tooltip is the name already; the prompt says what the button does.
        button->setAccessibleDescription(QString::fromStdString(text ? text->substr(0, text->find('\n')) : ""));
        if (m_pFlyby != nullptr)
            m_pFlyby->Watch(button, nID);
        // The floating button is filled in by MakeFloatWindow.
        m_buttons.push_back({nID, nImage++, action, nullptr});
    }
}

void CToolBar::MakeFloatWindow()
{
    const auto sizing = (m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 ? ToolbarFloatWindow::Sizing::Resizable
                                                             : ToolbarFloatWindow::Sizing::Fixed;
    // The callbacks let a drag end as it does for the docked bar, put the bar back at the edge it
    // last left, and hide it while it stays floating.
    m_pFloatWindow = new ToolbarFloatWindow(
        m_pDocked, sizing,
        [this](QPoint pos) {
            OnDragEnded({pos.x(), pos.y()});
        },
        [this] { Dock(m_dwLastDock); }, [this] { SetVisible(false); });
    const bool bFlat = (m_dwCtrlStyle & TBSTYLE_FLAT) != 0;
    for (Button& entry : m_buttons) {
        if (entry.action == nullptr) {
            m_pFloatWindow->AddSeparator();
            continue;
        }
        entry.floating = new QToolButton(m_pFloatWindow);
        // The default action brings icon, tooltip, state and click. The accessible texts were set
        // on the docked button, not on the action, so they are copied below.
        entry.floating->setDefaultAction(entry.action);
        const QWidget* docked = m_pDocked->widgetForAction(entry.action);
        entry.floating->setAccessibleName(docked->accessibleName());
        entry.floating->setAccessibleDescription(docked->accessibleDescription());
        SizeButton(entry.floating, m_pImages->ImageSize(), bFlat);
        if (m_pFlyby != nullptr)
            m_pFlyby->Watch(entry.floating, entry.nID);
        m_pFloatWindow->AddButton(entry.floating);
    }
}

// Draws the icons anew from the docked bar's current palette. Setting them on the actions reaches
// the floating buttons too.
void CToolBar::UpdateIcons()
{
    if (m_pImages == nullptr)
        return;
    const QPalette palette = m_pDocked->palette();
    for (const Button& entry : m_buttons) {
        if (entry.action != nullptr)
            entry.action->setIcon(m_pImages->Icon(entry.nImage, palette));
    }
}

UINT CToolBar::GetItemID(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < GetCount() && "toolbar entry index out of range");
    return m_buttons[static_cast<std::size_t>(nIndex)].nID;
}

QToolButton* CToolBar::GetButton(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < GetCount() && "toolbar entry index out of range");
    const Button& entry = m_buttons[static_cast<std::size_t>(nIndex)];
    if (entry.action == nullptr)
        return nullptr;
    if (m_bFloating)
        return entry.floating;
    return static_cast<QToolButton*>(m_pDocked->widgetForAction(entry.action));
}

// Null until LoadToolBar has succeeded, and again after OnDestroy.
QWidget* CToolBar::GetFloatingWindow() const
{
    return m_pFloatWindow;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    for (const Button& entry : m_buttons) {
        if (entry.action == nullptr)
            continue;
        ButtonCmdUI state(entry.action, entry.nID);
        state.DoUpdate(pTarget, bDisableIfNoHandler);
    }
}

// Asks isHidden rather than isVisible, so a bar in a frame that is itself not on screen still
// counts as shown. Dock and Float carry this answer over to the other form.
bool CToolBar::IsVisible() const
{
    if (m_bFloating)
        return !m_pFloatWindow->isHidden();
    return m_pDocked != nullptr && !m_pDocked->isHidden();
}

void CToolBar::SetVisible(bool bVisible)
{
    if (m_bFloating)
        m_pFloatWindow->setVisible(bVisible);
    else if (m_pDocked != nullptr)
        m_pDocked->setVisible(bVisible);
}

// The allowed edges are set first, then the bar goes to the edge its style names.
void CToolBar::DockInFrame()
{
    ASSERT(m_pDocked != nullptr && "create the toolbar before docking it");
    ApplyDockingStyle();
    Dock(m_dwStyle & CBRS_ALIGN_ANY);
}

// An edge needs the consent of both bar and frame: a bar for top and left in a frame for top and
// bottom may dock only at the top. Without a frame there is none.
DWORD CToolBar::AllowedEdges() const
{
    return m_pDockSite != nullptr ? (m_dwDockStyle & m_pDockSite->GetDockingStyle()) : 0;
}

void CToolBar::ApplyDockingStyle()
{
    const DWORD dwAllowed = AllowedEdges();
    m_pDocked->setAllowedAreas(AreasOf(dwAllowed));
    m_pDocked->setMovable(dwAllowed != 0);
}

void CToolBar::Dock(DWORD dwAlign)
{
    // Read before m_bFloating changes, because IsVisible asks the form in use. Afterwards it would
    // ask the docked widget, which removeToolBar has hidden.
    const bool bVisible = IsVisible();
    if (m_bFloating)
        m_pFloatWindow->hide();
    m_bFloating = false;
    // Also moves a bar that is docked already. One coming back from floating is still hidden,
    // hence the setVisible after it.
    MainWindow()->addToolBar(AreaOf(dwAlign), m_pDocked);
    m_pDocked->setVisible(bVisible);
}

void CToolBar::Float(POINT screenPos)
{
    ASSERT(m_pFloatWindow != nullptr && "load the toolbar's buttons before floating it");
    const bool bVisible = IsVisible();
    // A bar that floats already is only moved and captioned anew; its rows and the edge to return
    // to are kept.
    if (!m_bFloating) {
        // Must be read before the removal, after which Qt no longer reports an area and the top
        // would be remembered instead.
        m_dwLastDock = AlignmentOf(MainWindow()->toolBarArea(m_pDocked));
        MainWindow()->removeToolBar(m_pDocked);
        // A bar floats first in one row, as it was docked along the top.
        m_pFloatWindow->SetRowWidth(QWIDGETSIZE_MAX);
    }
    m_bFloating = true;
    const QString caption = QString::fromStdString(GetWindowText());
    m_pFloatWindow->setWindowTitle(caption);
    // A bar without a caption of its own is still named to a screen reader.
    m_pFloatWindow->setAccessibleName(caption.isEmpty() ? FrameworkText(FW_IDS_NAME_TOOLBAR) : QString());
    m_pFloatWindow->move(screenPos.x, screenPos.y);
    m_pFloatWindow->setVisible(bVisible);
}

void CToolBar::OnDragEnded(POINT screenPos)
{
    // With no edge allowed, neither branch below applies and the bar stays as it is. A floating
    // bar dropped away from the edges also stays where it was dropped.
    const DWORD dwAllowed = AllowedEdges();
    const DWORD dwEdge = DockEdgeAt(*MainWindow(), QPoint(screenPos.x, screenPos.y), dwAllowed);
    if (dwEdge != 0) {
        Dock(dwEdge);
        return;
    }
    // Dropped off the edges by its gripper, the bar floats with the pointer on its caption.
    if (!m_bFloating && dwAllowed != 0)
        Float({screenPos.x - kDropOffset, screenPos.y - kDropOffset});
}

void CToolBar::ShowPrompt(UINT nID)
{
    if (m_pDockSite == nullptr)
        return;
    // An nID of 0 asks for the frame's idle message.
    const std::string text = m_pDockSite->GetMessageString(nID == 0 ? AFX_IDS_IDLEMESSAGE : nID);
    // Help mode owns the status line until it ends; then the line shows what
    // the pointer last called for, not what it showed before.
    if (korvan::windows::IsInHelpMode())
        korvan::windows::SetTextAfterHelpMode(text);
    else
        m_pDockSite->SetMessageText(text.c_str());
}

// Works while the bar floats too, since removeToolBar takes it out of the layout but leaves the
// main window as its parent.
QMainWindow* CToolBar::MainWindow() const
{
    return static_cast<QMainWindow*>(m_pDocked->parentWidget());
}

void CToolBar::OnDestroy()
{
    // The widgets went with the bar's window.
    m_pDocked = nullptr;
    m_pFloatWindow = nullptr;
    m_pFlyby = nullptr;
    // The entries point to actions and buttons that belonged to those widgets. With the list
    // empty, OnUpdateCmdUI and UpdateIcons have nothing left to touch.
    m_buttons.clear();
    CControlBar::OnDestroy();
}

} // namespace korvan::bars
