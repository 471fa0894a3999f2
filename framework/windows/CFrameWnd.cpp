/*
 * Runs a frame window from creation to destruction and links its menus, keys, bars, views and
 * documents. LoadFrame builds the widget from resources and sends the create message, during which
 * OnCreate makes the view. Commands go to the active view first, then to the frame, then to the
 * application's last target. Bars register themselves in a list the frame does not own, while
 * views belong to it. OnClose decides whether the window may go; OnDestroy then detaches the views
 * and, for the main frame, ends the program.
 */
#include "windows/CFrameWnd.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "commands/CCmdUI.h"
#include "core/ApplicationFace.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/CControlBar.h"
#include "windows/FrameMenus.h"
#include "windows/FrameView.h"
#include "windows/FrameWidgets.h"
#include "windows/HelpContexts.h"
#include "windows/HelpMode.h"
#include "windows/KeyTable.h"
#include "windows/LockKeys.h"
#include "windows/ResourceIcons.h"

namespace korvan::windows {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::docview;

namespace {

constexpr UINT kFirstSystemCommand = SC_SIZE;
constexpr UINT kLastSystemCommandWithPrompt = 0xF1EF;
// Prompts are read into a buffer of 256 characters.
constexpr std::size_t kMaxPromptLength = 255;

CFrameWnd* FrameOf(HWND hWnd)
{
    return DynamicDowncast<CFrameWnd>(CWnd::FromHandle(hWnd));
}

// What a frame hears of its menus. The frame is found through its window each
// time, so that nothing reaches a frame whose window is already gone.
korvan::windows::MenuListener MenuListenerOf(HWND hWnd)
{
    const auto frameOf = [window = QPointer<QWidget>(hWnd)] { return window != nullptr ? FrameOf(window) : nullptr; };
    korvan::windows::MenuListener listener;
    listener.opening = [frameOf](QMenu* pPopup) {
        if (CFrameWnd* frame = frameOf())
            frame->OnInitMenuPopup(pPopup);
    };
    listener.closed = [frameOf] {
        if (CFrameWnd* frame = frameOf())
            frame->OnMenuClosed();
    };
    listener.highlighted = [frameOf](UINT nID, korvan::windows::MenuItemKind kind) {
        if (CFrameWnd* frame = frameOf())
            frame->OnMenuSelect(nID, kind);
    };
    listener.chosen = [frameOf](UINT nID) {
        if (CFrameWnd* frame = frameOf())
            frame->OnMenuOrKeyCommand(nID);
    };
    // Works out the state of a single item without its popup being opened, under the same
    // automatic enabling that OnInitMenuPopup applies.
    listener.closedState = [frameOf](const QAction& item) {
        CFrameWnd* frame = frameOf();
        return frame != nullptr ? korvan::windows::QueryMenuItem(item, *frame, frame->m_bAutoMenuEnable != FALSE)
                                : korvan::windows::MenuItemState{};
    };
    return listener;
}

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // Bars are members of derived classes and are gone by now; views go with the frame.
    m_controlBars.clear();
    m_pViewActive = nullptr;
}

const CRuntimeClass* CFrameWnd::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CFrameWnd, CWnd>("CFrameWnd");
    return &record;
}

const AFX_MSGMAP* CFrameWnd::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnWmCreate<&CFrameWnd::OnCreate>(),
        OnCommandRangeEx<&CFrameWnd::OnBarCheck>(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR),
        OnUpdateCommandUI<&CFrameWnd::OnUpdateControlBarMenu>(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR),
        OnUpdateCommandUI<&CFrameWnd::OnUpdateKeyIndicator>(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL),
        OnUpdateCommandUI<&CFrameWnd::OnUpdateContextHelp>(ID_CONTEXT_HELP),
    };
    static constexpr AFX_MSGMAP map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    const auto title = korvan::resources::ApplicationResources().LoadString(nIDResource);
    // Only the first line of the string is the title: "Editor\nText" gives "Editor". Without a
    // line break find returns npos and the whole string is kept.
    m_strTitle = title ? title->substr(0, title->find('\n')) : std::string();

    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    cs.lpszName = m_strTitle.c_str();
    if (!PreCreateWindow(cs) || !m_menuDefault.LoadMenu(nIDResource)) {
        TRACE("Failed to create the frame of resource %u\n", nIDResource);
        // No widget is attached yet, so this path calls PostNcDestroy itself, where the later
        // failure goes through DestroyWindow.
        PostNcDestroy();
        return FALSE;
    }
    // Read back only now, so that changes made by PreCreateWindow count. OnUpdateFrameTitle tests
    // FWS_ADDTOTITLE in it.
    m_dwStyle = cs.style;
    Attach(CreateFrameWidget(pParentWnd));
    SetWindowText(m_strTitle.c_str());
    m_hWnd->setWindowIcon(korvan::windows::LoadResourceIcon(nIDResource));
    // The result is not checked: a resource without accelerators still makes a valid frame.
    LoadAccelTable(nIDResource);
    SetMenu(&m_menuDefault);

    // OnCreate receives only the create structure, so the context reaches it through this member.
    // It is reset straight after, because the caller's object need not outlive this call.
    m_pCreateContext = pContext;
    const int created = SendCreate(cs);
    m_pCreateContext = nullptr;
    if (created == -1) {
        TRACE("Warning: creating the frame of resource %u failed\n", nIDResource);
        DestroyWindow();
        return FALSE;
    }
    OnUpdateFrameTitle(TRUE);
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    return TRUE;
}

HWND CFrameWnd::CreateFrameWidget(CWnd* pParentWnd)
{
    auto* widget = new korvan::windows::FrameWidget(pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr,
                                                    &CFrameWnd::CloseRequested);
    // The window system's default place and size: most of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // The right and bottom margins are twice the left and top ones. On an available area of
        // 1600 by 800 the window starts 100 from the left and 50 from the top and measures 1300 by
        // 650.
        widget->setGeometry(available.adjusted(available.width() / 16, available.height() / 16, -available.width() / 8,
                                               -available.height() / 8));
    }
    return widget;
}

// The callback handed to the frame widget. It only passes the request on; whether the window is
// destroyed is up to OnClose.
void CFrameWnd::CloseRequested(CWnd* pWnd)
{
    if (auto* pFrame = DynamicDowncast<CFrameWnd>(pWnd))
        pFrame->OnClose();
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CWnd::PreCreateWindow(cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The value -1 is the one LoadFrame tests for; it then destroys the half-made window.
    if (!OnCreateClient(lpCreateStruct, m_pCreateContext))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // No context or no view class is not an error: the frame is simply created without a view.
    // Only a view that was asked for and could not be made counts as a failure.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    return CreateView(pContext) != nullptr;
}

korvan::windows::FrameView* CFrameWnd::CreateView(CCreateContext* pContext)
{
    std::unique_ptr<CObject> object = pContext->m_pNewViewClass->CreateObject();
    auto* pView = dynamic_cast<korvan::windows::FrameView*>(object.get());
    if (pView == nullptr) {
        TRACE("Warning: dynamic create of view failed\n");
        return nullptr;
    }
    // Ownership moves from the CObject pointer to one of the view's type. Until the release below
    // both hold the object, so nothing that can return or throw may come between the two lines.
    // From then on a failed CreateInFrame deletes the view on return.
    std::unique_ptr<korvan::windows::FrameView> view(pView);
    object.release();
    if (!view->CreateInFrame(m_hWnd, *pContext)) {
        TRACE("Warning: could not create view for frame\n");
        return nullptr;
    }
    PlaceView(pView);
    // The list owns the view; the pointer returned is only borrowed.
    m_views.push_back(std::move(view));
    return pView;
}

void CFrameWnd::PlaceView(korvan::windows::FrameView* pView)
{
    // QMainWindow takes ownership of the view's widget and deletes a central widget it replaces.
    // The cast is unchecked, so the frame's widget must be a QMainWindow.
    static_cast<QMainWindow*>(m_hWnd)->setCentralWidget(pView->GetSafeHwnd());
}

void CFrameWnd::SetActiveView(korvan::windows::FrameView* pView)
{
    m_pViewActive = pView;
    if (pView != nullptr && pView->GetSafeHwnd() != nullptr)
        pView->GetSafeHwnd()->setFocus();
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != nullptr ? m_pViewActive->GetViewedDocument() : nullptr;
}

korvan::windows::FrameDocument* CFrameWnd::GetActiveFrameDocument() const
{
    return m_pViewActive != nullptr ? m_pViewActive->GetFrameDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    // A view that is already active keeps its role; otherwise the first one made takes it. This
    // comes before the initial updates, so the active document can already be found while they
    // run.
    if (m_pViewActive == nullptr && !m_views.empty())
        SetActiveView(m_views.front().get());
    for (const std::unique_ptr<korvan::windows::FrameView>& view : m_views)
        view->OnInitialUpdate();
    if (bMakeVisible)
        ActivateFrame(SW_SHOW);
    // A view may have become active just above, so the title can now name its document.
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow);
    m_hWnd->raise();
    m_hWnd->activateWindow();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Once the frame is ending its title is left alone, since its documents may be closing at that
    // moment.
    if ((m_dwStyle & FWS_ADDTOTITLE) == 0 || m_bEnding)
        return;
    const korvan::windows::FrameDocument* pDoc = GetActiveFrameDocument();
    if (bAddToTitle && pDoc != nullptr)
        SetWindowText((m_strTitle + " - " + pDoc->GetTitle()).c_str());
    else
        SetWindowText(m_strTitle.c_str());
}

bool CFrameWnd::OnCmdMsg(const CommandRequest& request)
{
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(request))
        return true;
    if (CWnd::OnCmdMsg(request))
        return true;
    korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace();
    return pApp != nullptr && pApp->GetLastCommandTarget().OnCmdMsg(request);
}

void CFrameWnd::OnMenuOrKeyCommand(UINT nID)
{
    // In help mode a chosen menu command asks for its help instead of running.
    if (korvan::windows::IsInHelpMode() && nID != ID_CONTEXT_HELP) {
        // Command topics and window topics count from separate bases; OnHelp uses the one for
        // windows.
        if (korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace())
            pApp->WinHelp(korvan::windows::kHelpCommandBase + nID, HELP_CONTEXT);
        return;
    }
    // The state is asked for afresh, because a key can name a command whose menu was never opened
    // and so never updated. TRUE disables a command that has no handler, which then does not run.
    CCmdUIState state;
    state.m_nID = nID;
    state.DoUpdate(this, TRUE);
    if (!state.m_bEnabled)
        return;
    ExecuteCommand(nID);
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource)
{
    auto table = korvan::resources::ApplicationResources().LoadAccelerators(static_cast<std::uint16_t>(nIDResource));
    if (!table)
        return FALSE;
    // Replaced only after a successful load, so a failed one leaves the previous table in force.
    m_pKeyTable = std::make_unique<korvan::windows::KeyTable>(*table);
    return TRUE;
}

void CFrameWnd::SetMenu(CMenu* pMenu)
{
    m_pMenuShown = pMenu;
    if (pMenu != nullptr)
        ConnectMenu(*pMenu);
    korvan::windows::ShowMenu(*static_cast<QMainWindow*>(m_hWnd), pMenu, MenuListenerOf(m_hWnd));
}

void CFrameWnd::ConnectMenu(CMenu& menu)
{
    // A menu can be shown more than once, but it gets its listener only the first time; a second
    // one would report its events twice.
    if (std::find(m_connectedMenus.begin(), m_connectedMenus.end(), &menu) != m_connectedMenus.end())
        return;
    m_connectedMenus.push_back(&menu);
    korvan::windows::ListenToMenu(menu, m_hWnd, MenuListenerOf(m_hWnd));
}

void CFrameWnd::OnInitMenuPopup(QMenu* pPopup)
{
    korvan::windows::UpdateMenuItems(*pPopup, *this, m_bAutoMenuEnable != FALSE);
}

void CFrameWnd::OnMenuSelect(UINT nID, korvan::windows::MenuItemKind kind)
{
    // Popup titles and items with id 0 have no prompt, so the previous item's text is cleared
    // rather than left standing.
    if (kind == korvan::windows::MenuItemKind::PopupTitle || nID == 0) {
        SetMessageText("");
        return;
    }
    SetMessageText(GetMessageString(nID).c_str());
}

void CFrameWnd::OnMenuClosed()
{
    // A popup closed from the keyboard leaves its title highlighted in the bar.
    const auto* window = qobject_cast<QMainWindow*>(m_hWnd);
    if (window != nullptr && window->menuBar()->hasFocus()) {
        SetMessageText("");
        return;
    }
    SetMessageText(korvan::windows::IsInHelpMode() ? AFX_IDS_HELPMODEMESSAGE : AFX_IDS_IDLEMESSAGE);
}

void CFrameWnd::OnHelp()
{
    korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace();
    CFrameWnd* pFrame = GetActiveFrame();
    if (pApp == nullptr)
        return;
    // The topic is that of the active frame, which can be a document window rather than this
    // frame. Without a frame or a resource id there is no topic to open, and the default help
    // command runs instead.
    if (pFrame == nullptr || pFrame->m_nIDHelp == 0) {
        ExecuteCommand(ID_DEFAULT_HELP);
        return;
    }
    pApp->WinHelp(korvan::windows::kHelpWindowBase + pFrame->m_nIDHelp, HELP_CONTEXT);
}

void CFrameWnd::OnContextHelp()
{
    korvan::windows::EnterHelpMode(this);
}

void CFrameWnd::OnUpdateContextHelp(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(korvan::windows::IsInHelpMode() ? 1 : 0);
}

std::string CFrameWnd::GetMessageString(UINT nID) const
{
    UINT nString = nID;
    if (nID >= AFX_IDM_FIRST_MDICHILD)
        nString = AFX_IDS_MDICHILD;
    else if (nID >= kFirstSystemCommand && nID <= kLastSystemCommandWithPrompt)
        nString = AFX_IDS_SCSIZE + (nID - kFirstSystemCommand) / 16;
    const auto text = korvan::resources::ApplicationResources().LoadString(nString);
    if (!text)
        return {};
    // The prompt is the part before the line break: "Opens a file\nOpen" gives "Opens a file".
    // Without a break find returns npos, and the minimum becomes the length limit.
    return text->substr(0, std::min(text->find('\n'), kMaxPromptLength));
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // A frame without a status bar drops the text, so callers need not check for one.
    if (CControlBar* pMessageBar = GetControlBar(AFX_IDW_STATUS_BAR))
        pMessageBar->SetMessageText(lpszText);
}

std::string CFrameWnd::GetMessageText() const
{
    const CControlBar* pMessageBar = GetControlBar(AFX_IDW_STATUS_BAR);
    return pMessageBar != nullptr ? pMessageBar->GetMessageText() : std::string();
}

void CFrameWnd::SetMessageText(UINT nID)
{
    const auto text = korvan::resources::ApplicationResources().LoadString(nID);
    SetMessageText(text ? text->c_str() : "");
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // The list only borrows its bars, and each takes itself out before it goes. A bar entered
    // twice would be updated twice on idle.
    if (std::find(m_controlBars.begin(), m_controlBars.end(), pBar) == m_controlBars.end())
        m_controlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    std::erase(m_controlBars, pBar);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* pBar : m_controlBars) {
        if (pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    pBar->SetVisible(bShow != FALSE);
    // The last argument has no effect: the layout is always redone at once.
    RecalcLayout();
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
}

void CFrameWnd::DockControlBar(CControlBar* pBar)
{
    pBar->DockInFrame();
}

void CFrameWnd::RecalcLayout()
{
    // Carries out a pending layout now instead of when the event loop next gets to it. Before the
    // widget exists there is nothing to do.
    if (m_hWnd != nullptr && m_hWnd->layout() != nullptr)
        m_hWnd->layout()->activate();
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // Updating may add or remove nothing here, but iterate over a copy all the same.
    const std::vector<CControlBar*> bars = m_controlBars;
    for (CControlBar* pBar : bars)
        pBar->OnUpdateCmdUI(this, TRUE);
}

// A document window has no bars: the command goes on to the main frame.
BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    // The command id doubles as the bar's window id, so one handler serves the whole range in the
    // message map.
    CControlBar* pBar = GetControlBar(nID);
    if (pBar == nullptr)
        return FALSE;
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == nullptr) {
        // The counterpart of returning FALSE in OnBarCheck: otherwise the item would count as
        // updated here, and a frame that does have the bar would not be asked.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    using korvan::windows::LockKey;
    // Scroll needs no test of its own, because the message map sends only the range from
    // ID_INDICATOR_CAPS to ID_INDICATOR_SCRL here. A lock that is on is shown as an enabled
    // indicator.
    const LockKey key = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? LockKey::Caps
                        : pCmdUI->m_nID == ID_INDICATOR_NUM ? LockKey::Num
                                                            : LockKey::Scroll;
    pCmdUI->Enable(korvan::windows::IsLockKeyOn(key) ? TRUE : FALSE);
}

void CFrameWnd::OnClose()
{
    korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace();
    if (pApp != nullptr && pApp->GetMainWindow() == this) {
        // Saving comes first because it can still be refused, and nothing has been changed by
        // then. m_bEnding is set before the documents close so that their going does not touch the
        // title.
        if (!pApp->SaveAllModified())
            return;
        m_bEnding = true;
        pApp->CloseAllDocuments();
        DestroyWindow();
        return;
    }
    korvan::windows::FrameDocument* pDoc = GetActiveFrameDocument();
    if (pDoc != nullptr && !pDoc->CanCloseFrame(this))
        return;
    // The last frame showing a document goes by way of closing the document, so DestroyWindow is
    // not called here. If another frame still shows it, only this window is destroyed and the
    // document stays open.
    if (pDoc != nullptr && pDoc->IsShownOnlyIn(this)) {
        pDoc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // Set here as well, because a window can be destroyed without passing through OnClose, as when
    // LoadFrame fails.
    m_bEnding = true;
    // Views leave their documents now; their objects go with the frame's.
    for (const std::unique_ptr<korvan::windows::FrameView>& view : m_views)
        view->DestroyWindow();
    // Commands and title updates must no longer reach a view whose window has just been destroyed.
    m_pViewActive = nullptr;
    korvan::core::ApplicationFace* pApp = korvan::core::GetApplicationFace();
    // Only the main frame ends the program; a document window stops here. The test has to come
    // before ForgetMainWindow, which gives up the very pointer it compares.
    if (pApp != nullptr && pApp->GetMainWindow() == this) {
        korvan::windows::ExitHelpMode();
        pApp->WinHelp(0, HELP_QUIT);
        pApp->ForgetMainWindow();
        QApplication::quit();
    }
}

} // namespace korvan::windows
