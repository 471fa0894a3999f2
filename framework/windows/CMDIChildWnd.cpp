/*
 * Makes a document window inside the main frame, gives it its place and size, activates it and
 * takes it away again. LoadFrame must come first: it finds the main frame, attaches the Qt window,
 * adds it to the client area and runs the creation handler. ActivateFrame then places the window,
 * decides whether it opens maximized and makes it the active one. The maximized state passes from
 * window to window, both when one opens and when one is destroyed. Changes of title, window state
 * or system menu highlight go on to the main frame, which shows them.
 */
#include "windows/CMDIChildWnd.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <string>

#include "core/ApplicationFace.h"
#include "resources/ResourceConstants.h"
#include "windows/FrameView.h"
#include "windows/FrameWidgets.h"
#include "windows/MdiFrame.h"
#include "windows/MenuHighlight.h"
#include "windows/ResourceIcons.h"

namespace korvan::windows {

using namespace korvan::core;

namespace {

// The platform's system commands, by the items of Qt's window menu.
struct SystemCommand {
    const char* text;
    UINT nID;
};
// ConnectSystemMenu compares these labels with the menu's texts after taking out the "&" marks, so
// they must match Qt's wording exactly. An item that matches none of them is hidden.
constexpr SystemCommand kSystemCommands[] = {
    {"Restore", SC_RESTORE},   {"Move", SC_MOVE},         {"Size", SC_SIZE},
    {"Minimize", SC_MINIMIZE}, {"Maximize", SC_MAXIMIZE}, {"Close", SC_CLOSE},
};

} // namespace

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() = default;

const CRuntimeClass* CMDIChildWnd::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CMDIChildWnd, CFrameWnd>("CMDIChildWnd");
    return &record;
}

// Returns FALSE either before a window exists, through PostNcDestroy, or after the creation
// handler refused, through DestroyWindow. The main frame is pParentWnd if given, otherwise the
// application's main window.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace();
    m_pMDIFrame = dynamic_cast<korvan::windows::MdiFrame*>(
        pParentWnd != nullptr ? pParentWnd : (pApp ? pApp->GetMainWindow() : nullptr));
    CREATESTRUCT cs;
    cs.style = dwDefaultStyle | WS_CHILD;
    if (m_pMDIFrame == nullptr || !m_pMDIFrame->HasClientArea() || !PreCreateWindow(cs)) {
        TRACE("Warning: a document window needs the main frame's client area\n");
        // DestroyWindow does nothing without a window handle, so the end-of-life step is called
        // directly here.
        PostNcDestroy();
        return FALSE;
    }
    m_dwStyle = cs.style;
    CMDIChildWnd* pActive = m_pMDIFrame->MDIGetActive();
    // Read before AddChild, because the new window may itself become the current one once it is in
    // the area.
    m_bOpensMaximized = pActive != nullptr && pActive->IsMaximized();
    if (pContext != nullptr)
        m_pSharedMenu = pContext->m_pSharedMenu;

    // Attach has to precede the next calls: AddChild and ConnectSystemMenu both work on the window
    // handle.
    Attach(CreateFrameWidget(m_pMDIFrame));
    m_hWnd->setWindowIcon(korvan::windows::LoadResourceIcon(nIDResource));
    m_pMDIFrame->AddChild(*this);
    ConnectSystemMenu();

    // The context belongs to the caller, so the frame holds it only while the creation handler
    // runs.
    SetActiveContext(pContext);
    const int created = SendCreate(cs);
    SetActiveContext(nullptr);
    if (created == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

HWND CMDIChildWnd::CreateFrameWidget(CWnd*)
{
    // The casts of m_hWnd to QMdiSubWindow throughout this class rest on the kind of widget made
    // here.
    return new korvan::windows::ChildFrameWidget(&CFrameWnd::CloseRequested);
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return CFrameWnd::PreCreateWindow(cs);
}

void CMDIChildWnd::PlaceView(korvan::windows::FrameView* pView)
{
    static_cast<QMdiSubWindow*>(m_hWnd)->setWidget(pView->GetSafeHwnd());
}

void CMDIChildWnd::ConnectSystemMenu()
{
    QMenu* menu = static_cast<QMdiSubWindow*>(m_hWnd)->systemMenu();
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        // Qt marks mnemonics in its labels: "&Close" has to become "Close" to be found in the
        // table.
        const QString text = action->text().remove('&');
        bool known = action->isSeparator();
        for (const SystemCommand& command : kSystemCommands) {
            if (text == command.text) {
                action->setData(command.nID);
                known = true;
            }
        }
        // Only the platform's window commands belong in a document window's menu.
        action->setVisible(known);
        if (action->data().toUInt() == SC_CLOSE)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    }
    menu->addSeparator();
    QAction* next = menu->addAction("Nex&t");
    next->setData(SC_NEXTWINDOW);
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
    // The handlers capture the handle and look the frame up when they run, so they hold no pointer
    // to the frame object. With hWnd as the context object, Qt drops the connections when the
    // widget is destroyed.
    HWND hWnd = m_hWnd;
    QObject::connect(next, &QAction::triggered, hWnd, [hWnd] {
        if (auto* pChild = DynamicDowncast<CMDIChildWnd>(CWnd::FromHandle(hWnd)))
            pChild->OnSysCommand(SC_NEXTWINDOW);
    });
    // The grey items as well: Restore of a window that is not maximized.
    korvan::windows::FollowMenuHighlight(*menu, [hWnd](QAction* action) {
        auto* pChild = DynamicDowncast<CMDIChildWnd>(CWnd::FromHandle(hWnd));
        // A null action means nothing is highlighted, and is reported as command 0.
        if (pChild != nullptr && pChild->GetMDIFrame() != nullptr)
            pChild->GetMDIFrame()->OnMenuSelect(action != nullptr ? action->data().toUInt() : 0,
                                                korvan::windows::MenuItemKind::Command);
    });
    QObject::connect(menu, &QMenu::aboutToHide, hWnd, [hWnd] {
        auto* pChild = DynamicDowncast<CMDIChildWnd>(CWnd::FromHandle(hWnd));
        if (pChild != nullptr && pChild->GetMDIFrame() != nullptr)
            pChild->GetMDIFrame()->OnMenuClosed();
    });
    // The main frame's title takes a different form while the active document window is maximized,
    // so it is set again at each change of state.
    QObject::connect(static_cast<QMdiSubWindow*>(hWnd), &QMdiSubWindow::windowStateChanged, hWnd, [hWnd] {
        auto* pChild = DynamicDowncast<CMDIChildWnd>(CWnd::FromHandle(hWnd));
        if (pChild != nullptr && pChild->GetMDIFrame() != nullptr)
            pChild->GetMDIFrame()->OnUpdateFrameTitle(TRUE);
    });
}

// The order matters: the maximized state is read while the window exists, the window leaves the
// area, and only then is it destroyed. After the base call only local variables are used, so the
// rest does not depend on this object still being there.
BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    korvan::windows::MdiFrame* pFrame = m_pMDIFrame;
    const bool wasMaximized = IsMaximized();
    if (pFrame != nullptr)
        pFrame->RemoveChild(*this);
    const BOOL destroyed = CFrameWnd::DestroyWindow();
    if (pFrame == nullptr)
        return destroyed;
    // The area stays in maximized mode: the window that comes next takes it over.
    CMDIChildWnd* pNext = pFrame->MDIGetActive();
    if (wasMaximized && pNext != nullptr)
        pNext->ShowWindow(SW_SHOWMAXIMIZED);
    pFrame->OnMDIActivate();
    return destroyed;
}

// m_bPlaced stays false while the client area is hidden, so a later call tries again. Once a place
// is given, further calls leave the window where the user put it.
void CMDIChildWnd::PlaceIfNew()
{
    if (!m_bPlaced)
        m_bPlaced = m_pMDIFrame->PlaceInCascade(*this);
}

// Handles only close, next, previous and opening the menu; other commands are ignored here.
void CMDIChildWnd::OnSysCommand(UINT nID)
{
    auto* window = static_cast<QMdiSubWindow*>(m_hWnd);
    switch (nID) {
    case SC_CLOSE:
        // Closing goes through the widget's close request, not straight to DestroyWindow, so the
        // frame's OnClose gets its say.
        window->close();
        break;
    case SC_NEXTWINDOW:
        m_pMDIFrame->MDINext();
        break;
    case SC_PREVWINDOW:
        m_pMDIFrame->MDIPrev();
        break;
    case SC_KEYMENU:
        window->showSystemMenu();
        break;
    default:
        break;
    }
}

bool CMDIChildWnd::IsMaximized() const
{
    return m_hWnd != nullptr && m_hWnd->isMaximized();
}

// Needs a successful LoadFrame, since m_pMDIFrame is used unchecked. Only -1 and SW_SHOW are open
// to change: with a maximized window active, either becomes SW_SHOWMAXIMIZED, while an explicit
// SW_SHOWMINIMIZED is kept.
void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    PlaceIfNew();
    if (nCmdShow == -1 || nCmdShow == SW_SHOW) {
        // A new window opens maximized when the one it follows is.
        CMDIChildWnd* pActive = m_pMDIFrame->MDIGetActive();
        const bool maximized = m_bOpensMaximized || (pActive != nullptr && pActive != this && pActive->IsMaximized());
        nCmdShow = maximized ? SW_SHOWMAXIMIZED : SW_SHOW;
    }
    if (m_bOpensMaximized && IsMaximized()) {
        // The client area marks a window that appears beside a maximized one
        // maximized without giving it the whole area, nor a place to return to:
        // maximizing it afresh from its own place gives it both.
        m_hWnd->setWindowState(Qt::WindowNoState);
        // Without this reset PlaceIfNew would take the window as placed already and do nothing.
        m_bPlaced = false;
        PlaceIfNew();
    }
    // The flag counts for the first activation only; later ones look at the window active at that
    // time.
    m_bOpensMaximized = false;
    ShowWindow(nCmdShow);
    m_pMDIFrame->MDIActivate(this);
}

// A document titled "Plan" gives "Plan" for a single window and "Plan:2" for window number 2. The
// main frame comes second because its own title may quote this caption.
void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    const korvan::windows::FrameDocument* pDoc = GetActiveFrameDocument();
    if (bAddToTitle && pDoc != nullptr) {
        std::string caption = pDoc->GetTitle();
        if (m_nWindow > 0)
            caption += ":" + std::to_string(m_nWindow);
        SetWindowText(caption.c_str());
    }
    if (m_pMDIFrame != nullptr && m_pMDIFrame->MDIGetActive() == this)
        m_pMDIFrame->OnUpdateFrameTitle(TRUE);
}

} // namespace korvan::windows
