/*
 * Builds the main window: OnCreate lets the base class set itself up, makes the toolbar and the
 * status bar, and finally docks the toolbar. A failure on the way returns -1, which cancels the
 * window's creation. The help commands are routed to handlers of the base classes.
 */
#include "MainFrm.h"

#include "resource.h"

namespace korvan::app {

using namespace korvan::bars;
using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::windows;

namespace {

// The panes appear from left to right in this order.
const UINT indicators[] = {
    ID_SEPARATOR, // status line indicator
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

const CRuntimeClass* CMainFrame::GetThisClass()
{
    // Startup makes the frame directly with make_unique, so unlike the document, view and child
    // frame it is not created through its record.
    static constexpr CRuntimeClass record = IdentifiedClass<CMainFrame, CMDIFrameWnd>("CMainFrame");
    return &record;
}

const AFX_MSGMAP* CMainFrame::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnWmCreate<&CMainFrame::OnCreate>(),
        OnCommand<&CWnd::OnHelpFinder>(ID_HELP_FINDER),
        OnCommand<&CFrameWnd::OnHelp>(ID_HELP),
        OnCommand<&CFrameWnd::OnContextHelp>(ID_CONTEXT_HELP),
        OnCommand<&CWnd::OnHelpFinder>(ID_DEFAULT_HELP),
    };
    static constexpr AFX_MSGMAP map{&CMDIFrameWnd::GetThisMessageMap, entries};
    return &map;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;

    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        TRACE("Failed to create toolbar\n");
        return -1;
    }

    // The division turns the array's size in bytes into its number of panes, 4 here, so a pane
    // added to the array is counted without a change in this call.
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators, sizeof(indicators) / sizeof(UINT))) {
        TRACE("Failed to create status bar\n");
        return -1;
    }

    // Docking has to be enabled on both the bar and the frame before the bar can be docked.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);

    return 0;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return CMDIFrameWnd::PreCreateWindow(cs);
}

#ifdef _DEBUG
void CMainFrame::AssertValid() const
{
    CMDIFrameWnd::AssertValid();
}

void CMainFrame::Dump(CDumpContext& dc) const
{
    CMDIFrameWnd::Dump(dc);
}
#endif

} // namespace korvan::app
