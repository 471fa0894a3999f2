#include "windows/CFrameWnd.h"

#include <QApplication>
#include <QScreen>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

#include "application/CWinApp.h"
#include "commands/CCmdUI.h"
#include "docview/CDocument.h"
#include "docview/CView.h"
#include "help/HelpEngine.h"
#include "resources/ResourceConstants.h"
#include "resources/ResourceLibrary.h"
#include "windows/CControlBar.h"
#include "windows/CStatusBar.h"
#include "windows/FrameWidgets.h"
#include "windows/HelpContexts.h"
#include "windows/HelpMode.h"
#include "windows/KeyTable.h"
#include "windows/LockKeys.h"
#include "windows/MenuHighlight.h"
#include "windows/ResourceIcons.h"

namespace {

constexpr UINT kFirstSystemCommand = SC_SIZE;
constexpr UINT kLastSystemCommandWithPrompt = 0xF1EF;
// Prompts are read into a buffer of 256 characters.
constexpr std::size_t kMaxPromptLength = 255;

// The state of one menu item while its update handler runs.
class MenuItemCmdUI : public CCmdUI {
public:
    MenuItemCmdUI(QAction* action, QMenu* menu) : m_action(action)
    {
        m_nID = CMenu::CommandOf(action);
        m_pMenuItem = action;
        m_pMenu = menu;
    }

    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_action->setEnabled(bOn != FALSE);
    }
    void SetCheck(int nCheck) override
    {
        m_action->setCheckable(nCheck != 0 || m_action->isCheckable());
        m_action->setChecked(nCheck != 0);
    }
    void SetText(LPCTSTR lpszText) override { m_action->setText(QString::fromUtf8(lpszText)); }

private:
    QAction* m_action;
};

template <class F>
void ForEachPopup(QMenu& menu, const F& visit)
{
    visit(menu);
    for (QAction* action : menu.actions()) {
        if (action->menu() != nullptr)
            ForEachPopup(*action->menu(), visit);
    }
}

CFrameWnd* FrameOf(HWND hWnd)
{
    return DynamicDowncast<CFrameWnd>(CWnd::FromHandle(hWnd));
}

}  // namespace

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

const CRuntimeClass* CFrameWnd::GetRuntimeClass() const
{
    return GetThisClass();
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

const AFX_MSGMAP* CFrameWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    const auto title = korvan::resources::ApplicationResources().LoadString(nIDResource);
    m_strTitle = title ? title->substr(0, title->find('\n')) : std::string();

    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    cs.lpszName = m_strTitle.c_str();
    if (!PreCreateWindow(cs) || !m_menuDefault.LoadMenu(nIDResource)) {
        TRACE("Failed to create the frame of resource %u\n", nIDResource);
        PostNcDestroy();
        return FALSE;
    }
    m_dwStyle = cs.style;
    Attach(CreateFrameWidget(pParentWnd));
    SetWindowText(m_strTitle.c_str());
    m_hWnd->setWindowIcon(korvan::windows::LoadResourceIcon(nIDResource));
    LoadAccelTable(nIDResource);
    SetMenu(&m_menuDefault);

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
    auto* widget = new korvan::windows::FrameWidget(pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr);
    // The window system's default place and size: most of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        widget->setGeometry(available.adjusted(available.width() / 16, available.height() / 16,
                                               -available.width() / 8, -available.height() / 8));
    }
    return widget;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CWnd::PreCreateWindow(cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!OnCreateClient(lpCreateStruct, m_pCreateContext))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    return CreateView(pContext) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext)
{
    std::unique_ptr<CObject> object = pContext->m_pNewViewClass->CreateObject();
    CView* pView = DynamicDowncast<CView>(object.get());
    if (pView == nullptr) {
        TRACE("Warning: dynamic create of view failed\n");
        return nullptr;
    }
    std::unique_ptr<CView> view(pView);
    object.release();
    if (!view->Create(m_hWnd)) {
        TRACE("Warning: could not create view for frame\n");
        return nullptr;
    }
    if (pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(pView);
    PlaceView(pView);
    m_views.push_back(std::move(view));
    return pView;
}

void CFrameWnd::PlaceView(CView* pView)
{
    static_cast<QMainWindow*>(m_hWnd)->setCentralWidget(pView->GetSafeHwnd());
}

void CFrameWnd::SetActiveView(CView* pView)
{
    m_pViewActive = pView;
    if (pView != nullptr && pView->GetSafeHwnd() != nullptr)
        pView->GetSafeHwnd()->setFocus();
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    if (m_pViewActive == nullptr && !m_views.empty())
        SetActiveView(m_views.front().get());
    for (const std::unique_ptr<CView>& view : m_views)
        view->OnInitialUpdate();
    if (bMakeVisible)
        ActivateFrame(SW_SHOW);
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
    if ((m_dwStyle & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDoc = GetActiveDocument();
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
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(request);
}

void CFrameWnd::OnMenuOrKeyCommand(UINT nID)
{
    // In help mode a chosen menu command asks for its help instead of running.
    if (korvan::windows::IsInHelpMode() && nID != ID_CONTEXT_HELP) {
        if (CWinApp* pApp = AfxGetApp())
            pApp->WinHelp(korvan::windows::kHelpCommandBase + nID, HELP_CONTEXT);
        return;
    }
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
    m_pKeyTable = std::make_unique<korvan::windows::KeyTable>(*table);
    return TRUE;
}

void CFrameWnd::SetMenu(CMenu* pMenu)
{
    QMenuBar* bar = static_cast<QMainWindow*>(m_hWnd)->menuBar();
    bar->clear();
    HWND hWnd = m_hWnd;
    korvan::windows::FollowMenuBarKeyboard(
        *bar,
        [hWnd] {
            if (CFrameWnd* frame = FrameOf(hWnd))
                frame->OnMenuSelect(0, true);
        },
        [hWnd] {
            if (CFrameWnd* frame = FrameOf(hWnd))
                frame->OnMenuClosed();
        });
    m_pMenuShown = pMenu;
    if (pMenu == nullptr)
        return;
    ConnectMenu(*pMenu);
    for (const std::unique_ptr<QMenu>& popup : pMenu->Popups())
        bar->addMenu(popup.get());
}

void CFrameWnd::ConnectMenu(CMenu& menu)
{
    if (std::find(m_connectedMenus.begin(), m_connectedMenus.end(), &menu) != m_connectedMenus.end())
        return;
    m_connectedMenus.push_back(&menu);
    // The lambdas find the frame through its window, so that nothing reaches a
    // frame whose window is already being destroyed.
    HWND hWnd = m_hWnd;
    for (const std::unique_ptr<QMenu>& popup : menu.Popups()) {
        ForEachPopup(*popup, [hWnd](QMenu& each) {
            QObject::connect(&each, &QMenu::aboutToShow, hWnd, [hWnd, menu = &each] {
                if (CFrameWnd* frame = FrameOf(hWnd))
                    frame->OnInitMenuPopup(menu);
            });
            QObject::connect(&each, &QMenu::aboutToHide, hWnd, [hWnd] {
                if (CFrameWnd* frame = FrameOf(hWnd))
                    frame->OnMenuClosed();
            });
            korvan::windows::FollowMenuHighlight(each, [window = QPointer<QWidget>(hWnd)](QAction* action) {
                if (CFrameWnd* frame = window != nullptr ? FrameOf(window) : nullptr)
                    frame->OnMenuSelect(CMenu::CommandOf(action), action == nullptr || action->menu() != nullptr);
            });
            QObject::connect(&each, &QMenu::triggered, hWnd, [hWnd, menu = &each](QAction* action) {
                // A submenu passes its items' triggers on to its parents: answer once.
                if (action->parent() != menu && !menu->actions().contains(action))
                    return;
                if (CFrameWnd* frame = FrameOf(hWnd))
                    frame->OnMenuOrKeyCommand(CMenu::CommandOf(action));
            });
        });
    }
}

void CFrameWnd::OnInitMenuPopup(QMenu* pPopup)
{
    for (QAction* action : pPopup->actions()) {
        // An update handler may have rebuilt the menu around the items still to visit.
        if (!pPopup->actions().contains(action))
            continue;
        const UINT nID = CMenu::CommandOf(action);
        if (nID == 0 || nID >= AFX_IDM_FIRST_MDICHILD)
            continue;
        MenuItemCmdUI state(action, pPopup);
        state.DoUpdate(this, m_bAutoMenuEnable && nID < kFirstSystemCommand);
    }
}

void CFrameWnd::OnMenuSelect(UINT nID, bool bPopupTitle)
{
    if (bPopupTitle || nID == 0) {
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
    CWinApp* pApp = AfxGetApp();
    CFrameWnd* pFrame = GetActiveFrame();
    if (pApp == nullptr)
        return;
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
    return text->substr(0, std::min(text->find('\n'), kMaxPromptLength));
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    if (auto* pStatusBar = DynamicDowncast<CStatusBar>(GetControlBar(AFX_IDW_STATUS_BAR)))
        pStatusBar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    const auto text = korvan::resources::ApplicationResources().LoadString(nID);
    SetMessageText(text ? text->c_str() : "");
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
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
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    using korvan::windows::LockKey;
    const LockKey key = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? LockKey::Caps
                        : pCmdUI->m_nID == ID_INDICATOR_NUM ? LockKey::Num
                                                            : LockKey::Scroll;
    pCmdUI->Enable(korvan::windows::IsLockKeyOn(key) ? TRUE : FALSE);
}

void CFrameWnd::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        if (!pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        DestroyWindow();
        return;
    }
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != nullptr && !pDoc->CanCloseFrame(this))
        return;
    if (pDoc != nullptr && pDoc->IsShownOnlyIn(this)) {
        pDoc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // Views leave their documents now; their objects go with the frame's.
    for (const std::unique_ptr<CView>& view : m_views)
        view->DestroyWindow();
    m_pViewActive = nullptr;
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        korvan::windows::ExitHelpMode();
        pApp->WinHelp(0, HELP_QUIT);
        pApp->m_pMainWnd = nullptr;
        QApplication::quit();
    }
}
