/*
 * Builds the frame window that the toolbar tests drive, and sets it up and takes it down around
 * each test. SetUp loads the frame, whose creation message leads through the message map to
 * OnCreate, where the two bars are made and the toolbar docked. Only then is the window shown and
 * its idle text set. Two helpers take a picture of the frame and save it on request.
 */
#include "ToolbarTestFrame.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QWidget>
#include <QtTest/QTest>

#include "windows/DeferredDelete.h"

using namespace korvan::bars;
using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::windows;

namespace {

// The first pane, a separator, is the one StatusText reads for prompts and the idle text.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

} // namespace

const AFX_MSGMAP* ToolbarTestFrame::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnWmCreate<&ToolbarTestFrame::OnCreate>(),
        OnCommand<&ToolbarTestFrame::OnFileNew>(ID_FILE_NEW),
        OnCommand<&ToolbarTestFrame::OnFileSave>(ID_FILE_SAVE),
        OnUpdateCommandUI<&ToolbarTestFrame::OnUpdateFileSave>(ID_FILE_SAVE),
        OnCommand<&ToolbarTestFrame::OnContextHelp>(ID_CONTEXT_HELP),
        OnUpdateCommandUI<&ToolbarTestFrame::OnUpdateContextHelp>(ID_CONTEXT_HELP),
    };
    // Commands without an entry here are looked up in the map of CMDIFrameWnd.
    static constexpr AFX_MSGMAP map{&CMDIFrameWnd::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* ToolbarTestFrame::GetMessageMap() const
{
    return GetThisMessageMap();
}

int ToolbarTestFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class goes first, and -1 from any step makes the creation fail.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(128))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, 4))
        return -1;
    // Both the bar and the frame must allow docking before the bar is docked.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

QImage ScreenImage(ToolbarTestFrame& frame)
{
    QWidget* window = frame.GetSafeHwnd();
    QImage image = window->grab().toImage();
    QWidget* floating = frame.m_wndToolBar.GetFloatingWindow();
    if (floating != nullptr && floating->isVisible()) {
        QPainter painter(&image);
        // Both positions are on the screen, so their difference is the place in the picture: (140,
        // 120) less (40, 40) gives (100, 80).
        painter.drawPixmap(floating->geometry().topLeft() - window->geometry().topLeft(), floating->grab());
    }
    return image;
}

void SaveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KORVAN_TEST_OUTPUT");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name + ".png"));
}

void ToolbarTest::SetUp()
{
    // Saved before anything can fail, because TearDown restores it in any case.
    m_palette = QApplication::palette();
    frame = CWnd::Adopt(std::make_unique<ToolbarTestFrame>());
    ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    frame->GetSafeHwnd()->setGeometry(40, 40, 640, 440);
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->GetSafeHwnd()));
    frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
}

void ToolbarTest::TearDown()
{
    if (frame != nullptr)
        frame->DestroyWindow();
    korvan::windows::DeleteDeferredObjects();
    QApplication::setPalette(m_palette);
}
