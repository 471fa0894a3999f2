#include "windows/CMDIFrameWnd.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "commands/CCmdUI.h"
#include "resources/ResourceConstants.h"
#include "windows/CMDIChildWnd.h"
#include "windows/FrameView.h"
#include "windows/MessageBox.h"

namespace {

constexpr UINT kFirstWindowListCommand = AFX_IDM_FIRST_MDICHILD;
constexpr UINT kLastWindowListCommand = 0xFFFF;
constexpr UINT kFirstWindowCommand = ID_WINDOW_NEW;
constexpr UINT kLastWindowCommand = 0xE13F;

CMDIChildWnd* ChildOf(QMdiSubWindow* window)
{
    return DynamicDowncast<CMDIChildWnd>(CWnd::FromHandle(window));
}

// Document windows made while the main window was hidden get their places
// when the client area first has a size.
class ClientAreaShown : public QObject {
public:
    explicit ClientAreaShown(QMdiArea* area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_area && event->type() == QEvent::Show) {
            for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::CreationOrder)) {
                if (CMDIChildWnd* pChild = ChildOf(window))
                    pChild->PlaceIfNew();
            }
        }
        return false;
    }

private:
    QMdiArea* m_area;
};

}  // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() = default;

const CRuntimeClass* CMDIFrameWnd::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CMDIFrameWnd, CFrameWnd>("CMDIFrameWnd");
    return &record;
}

const AFX_MSGMAP* CMDIFrameWnd::GetThisMessageMap()
{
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
    m_pMdiArea->setActivationOrder(QMdiArea::CreationOrder);
    static_cast<QMainWindow*>(m_hWnd)->setCentralWidget(m_pMdiArea);
    HWND hWnd = m_hWnd;
    QObject::connect(m_pMdiArea, &QMdiArea::subWindowActivated, hWnd, [hWnd] {
        if (auto* pFrame = DynamicDowncast<CMDIFrameWnd>(CWnd::FromHandle(hWnd)))
            pFrame->OnMDIActivate();
    });
    m_pMdiArea->installEventFilter(new ClientAreaShown(m_pMdiArea));
    return TRUE;
}

void CMDIFrameWnd::OnDestroy()
{
    for (CMDIChildWnd* pChild : GetChildFrames())
        pChild->DestroyWindow();
    CFrameWnd::OnDestroy();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    // The current window, not Qt's active one, which is null while the main
    // window itself is inactive.
    return m_pMdiArea != nullptr ? ChildOf(m_pMdiArea->currentSubWindow()) : nullptr;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const
{
    std::vector<CMDIChildWnd*> children;
    if (m_pMdiArea == nullptr)
        return children;
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (CMDIChildWnd* pChild = ChildOf(window))
            children.push_back(pChild);
    }
    return children;
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pChild)
{
    m_pMdiArea->setActiveSubWindow(static_cast<QMdiSubWindow*>(pChild->GetSafeHwnd()));
    OnMDIActivate();
}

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

void CMDIFrameWnd::OnMDIActivate()
{
    if (m_hWnd == nullptr)
        return;
    CMDIChildWnd* pActive = MDIGetActive();
    CMenu* pMenu = pActive != nullptr && pActive->GetSharedMenu() != nullptr ? pActive->GetSharedMenu() : &m_menuDefault;
    if (pMenu != GetMenu())
        SetMenu(pMenu);
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (m_hWnd == nullptr || (m_dwStyle & FWS_ADDTOTITLE) == 0)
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
    for (QAction* action : pPopup->actions()) {
        if (action->property("korvan.windowList").toBool()) {
            pPopup->removeAction(action);
            action->deleteLater();
        }
    }
    const std::vector<CMDIChildWnd*> children = GetChildFrames();
    if (children.empty())
        return;
    QAction* separator = pPopup->addSeparator();
    separator->setProperty("korvan.windowList", true);
    CMDIChildWnd* pActive = MDIGetActive();
    for (std::size_t i = 0; i < children.size(); ++i) {
        QString text = QString::fromStdString(children[i]->GetWindowText()).replace("&", "&&");
        QAction* action = pPopup->addAction(QString("&%1 %2").arg(i + 1).arg(text));
        action->setProperty("korvan.windowList", true);
        action->setData(kFirstWindowListCommand + static_cast<UINT>(i));
        action->setCheckable(true);
        action->setChecked(children[i] == pActive);
    }
}

void CMDIFrameWnd::OnWindowListEntry(UINT nID)
{
    const std::vector<CMDIChildWnd*> children = GetChildFrames();
    const std::size_t index = nID - kFirstWindowListCommand;
    if (index < children.size())
        children[index]->ActivateFrame(SW_SHOW);
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* pActive = MDIGetActive();
    korvan::windows::FrameDocument* pDoc = pActive != nullptr ? pActive->GetActiveFrameDocument() : nullptr;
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
        m_pMdiArea->cascadeSubWindows();
        break;
    case ID_WINDOW_TILE_HORZ:
        Tile(Tiling::OneAboveAnother);
        break;
    case ID_WINDOW_TILE_VERT:
        Tile(Tiling::SideBySide);
        break;
    case ID_WINDOW_ARRANGE:
        ArrangeIcons();
        break;
    default:
        break;
    }
}

namespace {

std::vector<QMdiSubWindow*> TileableWindows(QMdiArea& area)
{
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows.push_back(window);
    }
    return windows;
}

}  // namespace

void CMDIFrameWnd::Tile(Tiling tiling)
{
    const std::vector<QMdiSubWindow*> windows = TileableWindows(*m_pMdiArea);
    if (windows.empty())
        return;
    const QRect area = m_pMdiArea->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    const bool stacked = tiling == Tiling::OneAboveAnother;
    const int length = stacked ? area.height() : area.width();
    for (int i = 0; i < count; ++i) {
        const int from = length * i / count;
        const int to = length * (i + 1) / count;
        windows[i]->showNormal();
        if (stacked)
            windows[i]->setGeometry(0, from, area.width(), to - from);
        else
            windows[i]->setGeometry(from, 0, to - from, area.height());
    }
}

void CMDIFrameWnd::ArrangeIcons()
{
    const QRect area = m_pMdiArea->viewport()->rect();
    int left = 0;
    int bottom = area.height();
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (left > 0 && left + size.width() > area.width()) {
            left = 0;
            bottom -= size.height();
        }
        window->move(left, bottom - size.height());
        left += size.width();
    }
}
