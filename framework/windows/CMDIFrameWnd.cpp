/*
 * Runs the main frame's client area, a QMdiArea in which document windows are opened, activated,
 * arranged and listed. OnCreateClient makes the area; its activation signal leads to
 * OnMDIActivate, which swaps the menu and title to suit the active document window. MDIGetActive
 * is the common source for who is active, and command routing, titles, the window list and the
 * window keys build on it. Commands go to the active document window first and to the frame's own
 * maps after that. The numbered window list is remembered between the opening of the menu and the
 * choice of an entry, since a command carries only a number.
 */
#include "windows/CMDIFrameWnd.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <algorithm>

#include "commands/CCmdUI.h"
#include "resources/ResourceConstants.h"
#include "windows/AccessibleWindows.h"
#include "windows/CMDIChildWnd.h"
#include "windows/FrameView.h"
#include "windows/MdiLayout.h"
#include "windows/MessageBox.h"
#include "windows/SelectWindowDialog.h"
#include "windows/WindowList.h"

namespace korvan::windows {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::docview;

namespace {

constexpr UINT kFirstWindowListCommand = AFX_IDM_FIRST_MDICHILD;
constexpr UINT kLastWindowListCommand = 0xFFFF;
// The Window popup is recognized by holding a command in this range, whatever its caption says.
constexpr UINT kFirstWindowCommand = ID_WINDOW_NEW;
constexpr UINT kLastWindowCommand = 0xE13F;
// The Window menu numbers this many windows; "More Windows..." offers the rest.
constexpr std::size_t kListedWindows = 9;

// Gives null for a subwindow whose frame is not a CMDIChildWnd, which is why callers test the
// result.
CMDIChildWnd* ChildOf(QMdiSubWindow* window)
{
    return DynamicDowncast<CMDIChildWnd>(CWnd::FromHandle(window));
}

QMdiSubWindow* WindowOf(const CMDIChildWnd& child)
{
    return static_cast<QMdiSubWindow*>(child.GetSafeHwnd());
}

// The window that the window system brings to the front when window goes: the
// nearest beneath it in the stacking order, or above it when none is beneath.
QMdiSubWindow* WindowBeneath(QMdiArea& area, QMdiSubWindow* window)
{
    // Qt lists the stacking order from bottom to top. With A, B, C stacked so, B is followed by A;
    // A has nothing beneath it, so the second loop starts at the top and finds C. Hidden windows
    // are passed over, and null means no other window can be seen.
    const QList<QMdiSubWindow*> stacking = area.subWindowList(QMdiArea::StackingOrder);
    const qsizetype at = stacking.indexOf(window);
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (!stacking[i]->isHidden())
            return stacking[i];
    }
    for (qsizetype i = stacking.size() - 1; i > at; --i) {
        if (!stacking[i]->isHidden())
            return stacking[i];
    }
    return nullptr;
}

// Document windows made while the main window was hidden get their places
// when the client area first has a size.
class ClientAreaShown : public QObject {
public:
    // Being a child of the area, the filter is deleted together with it.
    explicit ClientAreaShown(QMdiArea* area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The area can be shown many times, but PlaceIfNew acts only on windows still waiting for
        // a place.
        if (watched == m_area && event->type() == QEvent::Show) {
            for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::CreationOrder)) {
                if (CMDIChildWnd* pChild = ChildOf(window))
                    pChild->PlaceIfNew();
            }
        }
        // The event is only observed; returning true would keep it from the area itself.
        return false;
    }

private:
    QMdiArea* m_area;
};

} // namespace

CMDIFrameWnd::CMDIFrameWnd() : m_pWindowList(std::make_unique<korvan::windows::WindowList>()) {}

CMDIFrameWnd::~CMDIFrameWnd() = default;

const CRuntimeClass* CMDIFrameWnd::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CMDIFrameWnd, CFrameWnd>("CMDIFrameWnd");
    return &record;
}

const AFX_MSGMAP* CMDIFrameWnd::GetThisMessageMap()
{
    // The enabling rule starts at ID_WINDOW_NEW and so covers New Window as well as the arranging
    // commands. The last range takes in the numbered windows and "More Windows...". What matches
    // nothing here is looked up in CFrameWnd's map.
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnCommand<&CMDIFrameWnd::OnWindowNew>(ID_WINDOW_NEW),
        OnCommandRange<&CMDIFrameWnd::OnMDIWindowCmd>(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT),
        OnUpdateCommandUI<&CMDIFrameWnd::OnUpdateMDIWindowCmd>(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT),
        OnCommandRange<&CMDIFrameWnd::OnWindowListEntry>(kFirstWindowListCommand, kLastWindowListCommand),
    };
    static constexpr AFX_MSGMAP map{&CFrameWnd::GetThisMessageMap, entries};
    return &map;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    m_pMdiArea = new QMdiArea(m_hWnd);
    // Next and previous follow this order, so the window keys step through the windows as they
    // were opened.
    m_pMdiArea->setActivationOrder(QMdiArea::CreationOrder);
    // Parts of a window beyond the area stay reachable.
    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    korvan::windows::ShowScrollBarsToScreenReaders(*m_pMdiArea);
    static_cast<QMainWindow*>(m_hWnd)->setCentralWidget(m_pMdiArea);
    HWND hWnd = m_hWnd;
    QObject::connect(m_pMdiArea, &QMdiArea::subWindowActivated, hWnd, [hWnd] {
        if (auto* pFrame = DynamicDowncast<CMDIFrameWnd>(CWnd::FromHandle(hWnd)))
            pFrame->OnMDIActivate();
    });
    m_pMdiArea->installEventFilter(new ClientAreaShown(m_pMdiArea));
    return TRUE;
}

// m_bEnding is set first because each child's DestroyWindow calls back into OnMDIActivate, which
// would otherwise rewrite the title every time. The loop runs over a copy of the list, so children
// may leave the area meanwhile.
void CMDIFrameWnd::OnDestroy()
{
    m_bEnding = true;
    for (CMDIChildWnd* pChild : GetChildFrames())
        pChild->DestroyWindow();
    CFrameWnd::OnDestroy();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    // The current window, not Qt's active one, which is null while the main
    // window itself is inactive.
    if (m_pMdiArea == nullptr)
        return nullptr;
    if (QMdiSubWindow* current = m_pMdiArea->currentSubWindow())
        return ChildOf(current);
    // While another program takes the focus the area has no current window
    // either, for a moment; for the main window the last one active stays so.
    const QList<QMdiSubWindow*> history = m_pMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    const auto last =
        std::find_if(history.rbegin(), history.rend(), [](QMdiSubWindow* window) { return !window->isHidden(); });
    return last != history.rend() ? ChildOf(*last) : nullptr;
}

// Returns at most nMax frames in creation order, and an empty list before the client area exists.
// Stopping early saves the frame lookup for the remaining windows.
std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames(std::size_t nMax) const
{
    std::vector<CMDIChildWnd*> children;
    if (m_pMdiArea == nullptr)
        return children;
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (children.size() == nMax)
            break;
        if (CMDIChildWnd* pChild = ChildOf(window))
            children.push_back(pChild);
    }
    return children;
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pChild)
{
    m_pMdiArea->setActiveSubWindow(WindowOf(*pChild));
    // Called directly as well, because Qt need not signal an activation when the window was
    // already the active one.
    OnMDIActivate();
}

void CMDIFrameWnd::MDINext()
{
    m_pMdiArea->activateNextSubWindow();
}

void CMDIFrameWnd::MDIPrev()
{
    m_pMdiArea->activatePreviousSubWindow();
}

void CMDIFrameWnd::AddChild(CMDIChildWnd& child)
{
    m_pMdiArea->addSubWindow(WindowOf(child));
}

void CMDIFrameWnd::RemoveChild(CMDIChildWnd& child)
{
    if (m_pMdiArea == nullptr)
        return;
    QMdiSubWindow* window = WindowOf(child);
    // Left to itself the area would bring the next window in creation order,
    // which the window keys follow, to the front.
    if (window == m_pMdiArea->currentSubWindow()) {
        if (QMdiSubWindow* beneath = WindowBeneath(*m_pMdiArea, window))
            m_pMdiArea->setActiveSubWindow(beneath);
    }
    // Qt only takes the window out of the area here; destroying it is left to the child's
    // DestroyWindow.
    m_pMdiArea->removeSubWindow(window);
}

// The child must already have been added to the area, as its position in creation order picks its
// place. False means "not yet", and the child asks again later.
bool CMDIFrameWnd::PlaceInCascade(CMDIChildWnd& child)
{
    // The main window is still hidden at start-up and its client area has no
    // size yet; it places its new windows once it is shown.
    if (!m_pMdiArea->isVisible())
        return false;
    QMdiSubWindow* window = WindowOf(child);
    const int index = static_cast<int>(m_pMdiArea->subWindowList(QMdiArea::CreationOrder).indexOf(window));
    // Asks for as many steps as there are windows up to this one and takes the last: the third
    // window has index 2, so three rectangles are made and the third is used.
    window->setGeometry(korvan::windows::CascadeRects(m_pMdiArea->viewport()->size(), CascadeStep(), index + 1).back());
    return true;
}

// The child's whole route is tried before the frame's, so a document window can handle a command
// ahead of the main frame.
bool CMDIFrameWnd::OnCmdMsg(const CommandRequest& request)
{
    CMDIChildWnd* pActive = MDIGetActive();
    if (pActive != nullptr && pActive->OnCmdMsg(request))
        return true;
    return CFrameWnd::OnCmdMsg(request);
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive != nullptr ? pActive->GetActiveDocument() : nullptr;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive != nullptr ? static_cast<CFrameWnd*>(pActive) : this;
}

// Reached from Qt's signal, from MDIActivate and from a child's destruction, so it may run several
// times for one change. The menu is therefore set only when it differs from the one shown, while
// the title is renewed each time. Without a child, or with a child that has no shared menu, the
// default menu is used.
void CMDIFrameWnd::OnMDIActivate()
{
    if (m_hWnd == nullptr)
        return;
    CMDIChildWnd* pActive = MDIGetActive();
    CMenu* pMenu =
        pActive != nullptr && pActive->GetSharedMenu() != nullptr ? pActive->GetSharedMenu() : &m_menuDefault;
    if (pMenu != GetMenu())
        SetMenu(pMenu);
    OnUpdateFrameTitle(TRUE);
}

// Does nothing for a frame without FWS_ADDTOTITLE or while the application is ending. With the
// title "Editor" and the document "Plan", a normal window gives "Editor - Plan". A maximized one
// captioned "Plan:2" gives "Editor - [Plan:2]", taking the window's caption and so its number too.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (m_hWnd == nullptr || (m_dwStyle & FWS_ADDTOTITLE) == 0 || m_bEnding)
        return;
    CMDIChildWnd* pActive = MDIGetActive();
    const korvan::windows::FrameDocument* pDoc = pActive != nullptr ? pActive->GetActiveFrameDocument() : nullptr;
    if (bAddToTitle && pDoc != nullptr && !pActive->IsMaximized()) {
        SetWindowText((m_strTitle + " - " + pDoc->GetTitle()).c_str());
        return;
    }
    SetWindowText(m_strTitle.c_str());
    // With a maximized document window the window manager's caption adds its
    // title in brackets; the frame's own caption text stays the plain title.
    if (pActive != nullptr && pActive->IsMaximized())
        m_hWnd->setWindowTitle(QString::fromStdString(m_strTitle + " - [" + pActive->GetWindowText() + "]"));
}

// The list is added only while a document window's menu is shown, not the default one, and before
// the base handler gets the popup.
void CMDIFrameWnd::OnInitMenuPopup(QMenu* pPopup)
{
    CMenu* pMenu = GetMenu();
    if (pMenu != nullptr && pMenu != &m_menuDefault &&
        pMenu->FindPopupWithCommand(kFirstWindowCommand, kLastWindowCommand) == pPopup)
        AppendWindowList(pPopup);
    CFrameWnd::OnInitMenuPopup(pPopup);
}

void CMDIFrameWnd::AppendWindowList(QMenu* pPopup)
{
    // Finding a window's frame is not cheap, and the list needs only the
    // windows it numbers and to know whether there are more: with hundreds of
    // windows a walk over all of them would be most of the cost of an opening.
    const std::vector<CMDIChildWnd*> children = GetChildFrames(kListedWindows + 1);
    CMDIChildWnd* pActive = MDIGetActive();
    // Kept as a member so that OnWindowListEntry can turn a number back into the window it stood
    // for. With 12 windows and the 11th active, the list holds windows 1 to 8 and then the 11th.
    m_windowListShown.assign(children.begin(), children.begin() + std::min(children.size(), kListedWindows));
    // The active window is always listed, in the last place when it comes later.
    if (pActive != nullptr &&
        std::find(m_windowListShown.begin(), m_windowListShown.end(), pActive) == m_windowListShown.end())
        m_windowListShown.back() = pActive;
    std::vector<korvan::windows::WindowList::Entry> entries;
    for (CMDIChildWnd* pChild : m_windowListShown)
        entries.push_back({pChild->GetWindowText(), pChild == pActive});
    m_pWindowList->Show(*pPopup, entries, children.size() > kListedWindows, kFirstWindowListCommand);
}

// Indexes 0 to 8 are the numbered windows and 9 is "More Windows...".
void CMDIFrameWnd::OnWindowListEntry(UINT nID)
{
    const std::size_t index = nID - kFirstWindowListCommand;
    if (index == kListedWindows) {
        OnMoreWindows();
        return;
    }
    const std::vector<CMDIChildWnd*> children = GetChildFrames();
    if (index >= m_windowListShown.size())
        return;
    CMDIChildWnd* pChild = m_windowListShown[index];
    // A listed window may have closed since the menu was filled. Its pointer is only compared with
    // the living children, and used after a match is found.
    if (std::find(children.begin(), children.end(), pChild) != children.end())
        pChild->ActivateFrame(SW_SHOW);
}

// The choice comes back as an index into the captions, so it holds only if the list of windows is
// the same after the dialog. If it changed, or nothing was chosen, nothing is activated.
void CMDIFrameWnd::OnMoreWindows()
{
    const std::vector<CMDIChildWnd*> children = GetChildFrames();
    QStringList captions;
    int current = 0;
    for (CMDIChildWnd* pChild : children) {
        if (pChild == MDIGetActive())
            current = static_cast<int>(captions.size());
        captions << QString::fromStdString(pChild->GetWindowText());
    }
    const std::optional<int> chosen = korvan::windows::ChooseWindow(m_hWnd, captions, current);
    // The dialog's own window may have closed some while it was open.
    const std::vector<CMDIChildWnd*> now = GetChildFrames();
    if (chosen && now == children)
        children[static_cast<std::size_t>(*chosen)]->ActivateFrame(SW_SHOW);
}

// Returns true when the key was used up as a window command, and false for other keys or when no
// document window is active. All four keys act on the active child through its OnSysCommand.
bool CMDIFrameWnd::TranslateMDISysAccel(const QKeyEvent& key)
{
    CMDIChildWnd* pActive = MDIGetActive();
    if (pActive == nullptr)
        return false;
    // Dropping the keypad flag lets Alt with the keypad's minus count as Alt+Minus.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    UINT nID = 0;
    if (key.key() == Qt::Key_F4 && modifiers == Qt::ControlModifier)
        nID = SC_CLOSE;
    else if (key.key() == Qt::Key_F6 && modifiers == Qt::ControlModifier)
        nID = SC_NEXTWINDOW;
    else if (key.key() == Qt::Key_F6 && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        nID = SC_PREVWINDOW;
    else if (key.key() == Qt::Key_Minus && modifiers == Qt::AltModifier)
        nID = SC_KEYMENU;
    if (nID == 0)
        return false;
    pActive->OnSysCommand(nID);
    return true;
}

int CMDIFrameWnd::CascadeStep() const
{
    // Each window of a cascade is set off by a title bar and 4 pixels more, so the titles beneath
    // stay visible: a height of 24 gives a step of 28.
    return m_pMdiArea->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* pActive = MDIGetActive();
    korvan::windows::FrameDocument* pDoc = pActive != nullptr ? pActive->GetActiveFrameDocument() : nullptr;
    // One message serves all failures: no active window, a window without a document, or a
    // document that could not open another frame.
    if (pDoc == nullptr || !pDoc->OpenAnotherFrame(pActive))
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE, MB_OK | MB_ICONEXCLAMATION);
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr ? TRUE : FALSE);
}

void CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_CASCADE:
        Cascade();
        break;
    case ID_WINDOW_TILE_HORZ:
        Tile(korvan::windows::Tiling::OneAboveAnother);
        break;
    case ID_WINDOW_TILE_VERT:
        Tile(korvan::windows::Tiling::SideBySide);
        break;
    case ID_WINDOW_ARRANGE:
        ArrangeIcons();
        break;
    default:
        break;
    }
}

namespace {

// Minimized windows are left out, so that arranging does not restore them, and hidden ones so that
// it does not bring them up.
std::vector<QMdiSubWindow*> TileableWindows(QMdiArea& area)
{
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows.push_back(window);
    }
    return windows;
}

} // namespace

void CMDIFrameWnd::Cascade()
{
    std::vector<QMdiSubWindow*> windows = TileableWindows(*m_pMdiArea);
    // The active window ends up in front, the last of the cascade.
    QMdiSubWindow* active = MDIGetActive() != nullptr ? WindowOf(*MDIGetActive()) : nullptr;
    auto found = std::find(windows.begin(), windows.end(), active);
    if (found != windows.end())
        std::rotate(found, found + 1, windows.end());
    const std::vector<QRect> rects =
        korvan::windows::CascadeRects(m_pMdiArea->viewport()->size(), CascadeStep(), static_cast<int>(windows.size()));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // Restored before the geometry is set, so that a maximized window takes its rectangle as a
        // normal one. Raising them in turn leaves the last on top.
        windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
        windows[i]->raise();
    }
}

void CMDIFrameWnd::Tile(korvan::windows::Tiling tiling)
{
    const std::vector<QMdiSubWindow*> windows = TileableWindows(*m_pMdiArea);
    if (windows.empty())
        return;
    // The icons are lined up first because the top of their rows is where the tiles must end.
    // Without icons this is the full height of the area.
    const int iconsTop = ArrangeIcons();
    const std::vector<QRect> rects =
        korvan::windows::TileRects(m_pMdiArea->viewport()->size(), iconsTop, tiling, static_cast<int>(windows.size()));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

// Fills rows from the bottom left upwards and returns the top edge of the highest icon, or the
// area's height when there are none. In an area of 500 by 400, three icons of 200 by 30 go to (0,
// 370), (200, 370) and, as 400 + 200 exceeds 500, (0, 340); the result is 340.
int CMDIFrameWnd::ArrangeIcons()
{
    const QRect area = m_pMdiArea->viewport()->rect();
    int left = 0;
    int bottom = area.height();
    int top = area.height();
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // The test for left > 0 keeps an icon wider than the whole area from leaving an empty row
        // below it.
        if (left > 0 && left + size.width() > area.width()) {
            left = 0;
            bottom -= size.height();
        }
        window->move(left, bottom - size.height());
        top = std::min(top, bottom - size.height());
        left += size.width();
    }
    return top;
}

} // namespace korvan::windows
