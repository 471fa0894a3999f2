// The command route through the windows, documents and the application,
// traced by who was asked, in order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "afxwin.h"
#include "windows/DeferredDelete.h"

using namespace korvan::application;
using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::docview;
using namespace korvan::drawing;
using namespace korvan::windows;

namespace {

// No message map in this file has an entry for this command, so its trace shows the route to its
// very end.
constexpr UINT kNobody = 40000;
constexpr UINT kDocumentCommand = 40001;
constexpr UINT kAppCommand = 40002;

// The shared trace. The GetMessageMap overrides add a name when an object is asked, and the
// handlers add a line when they run, so the order of entries is the order of the route.
std::vector<std::string> g_asked;

// Logs in the virtual GetMessageMap and not in the static GetThisMessageMap, which derived maps
// link to as their base; following that chain therefore adds no entries.
class RouteDocument : public CDocument {
public:
    RouteDocument() = default;
    static const CRuntimeClass* GetThisClass()
    {
        static constexpr CRuntimeClass record = DynamicClass<RouteDocument, CDocument>("RouteDocument");
        return &record;
    }
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    static const AFX_MSGMAP* GetThisMessageMap()
    {
        // Both tables must be static, because the caller gets a pointer to the map after this
        // function has returned.
        static constexpr AFX_MSGMAP_ENTRY entries[] = {OnCommand<&RouteDocument::OnDocumentCommand>(kDocumentCommand)};
        static constexpr AFX_MSGMAP map{&CDocument::GetThisMessageMap, entries};
        return &map;
    }
    const AFX_MSGMAP* GetMessageMap() const override
    {
        g_asked.push_back("document");
        return GetThisMessageMap();
    }
    void OnDocumentCommand() { g_asked.push_back("document ran it"); }
};

// Has no entries of its own: it notes that it was asked and passes on the base class's map.
class RouteView : public CView {
public:
    static const CRuntimeClass* GetThisClass()
    {
        static constexpr CRuntimeClass record = DynamicClass<RouteView, CView>("RouteView");
        return &record;
    }
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    const AFX_MSGMAP* GetMessageMap() const override
    {
        g_asked.push_back("view");
        return CView::GetMessageMap();
    }
    void OnDraw(CDC*) override {}
};

class RouteChildFrame : public CMDIChildWnd {
public:
    static const CRuntimeClass* GetThisClass()
    {
        static constexpr CRuntimeClass record = DynamicClass<RouteChildFrame, CMDIChildWnd>("RouteChildFrame");
        return &record;
    }
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    const AFX_MSGMAP* GetMessageMap() const override
    {
        g_asked.push_back("document window");
        return CMDIChildWnd::GetMessageMap();
    }
};

// The tests construct this frame directly, so it needs no class record, unlike the document, child
// frame and view that the template is given by record.
class RouteMainFrame : public CMDIFrameWnd {
public:
    const AFX_MSGMAP* GetMessageMap() const override
    {
        g_asked.push_back("main frame");
        return CMDIFrameWnd::GetMessageMap();
    }
};

class RouteTemplate : public CMultiDocTemplate {
public:
    using CMultiDocTemplate::CMultiDocTemplate;
    const AFX_MSGMAP* GetMessageMap() const override
    {
        g_asked.push_back("template");
        return CMultiDocTemplate::GetMessageMap();
    }
};

class RouteApp : public CWinApp {
public:
    static const AFX_MSGMAP* GetThisMessageMap()
    {
        static constexpr AFX_MSGMAP_ENTRY entries[] = {
            OnCommand<&RouteApp::OnAppCommand>(kAppCommand),
            OnCommand<&CWinApp::OnFileNew>(ID_FILE_NEW),
        };
        static constexpr AFX_MSGMAP map{&CWinApp::GetThisMessageMap, entries};
        return &map;
    }
    const AFX_MSGMAP* GetMessageMap() const override
    {
        g_asked.push_back("application");
        return GetThisMessageMap();
    }
    void OnAppCommand() { g_asked.push_back("application ran it"); }
};

// Sets up an application with one document template and a visible main frame, but no document;
// tests that need one call OnFileNew themselves.
class CommandRoute : public testing::Test {
protected:
    void SetUp() override
    {
        app.m_pszAppName = "KORVAN";
        // Passing the logging classes here is what makes the objects behind a new document show up
        // in the trace.
        app.AddDocTemplate(std::make_unique<RouteTemplate>(129, RouteDocument::GetThisClass(),
                                                           RouteChildFrame::GetThisClass(), RouteView::GetThisClass()));
        // Adopt takes over the unique_ptr, so mainFrame is a plain pointer that the fixture never
        // deletes; TearDown ends the frame through DestroyWindow.
        mainFrame = CWnd::Adopt(std::make_unique<RouteMainFrame>());
        ASSERT_TRUE(mainFrame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        app.m_pMainWnd = mainFrame;
        mainFrame->ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        // Documents close while the main frame that holds their windows still exists. The deferred
        // deletions come last, to cover what the two calls before them have left behind.
        app.CloseAllDocuments(FALSE);
        mainFrame->DestroyWindow();
        korvan::windows::DeleteDeferredObjects();
    }

    std::vector<std::string> Route(UINT nID)
    {
        // Creating and showing windows can also ask for message maps, so earlier entries are
        // dropped to leave the trace of this command alone.
        g_asked.clear();
        mainFrame->ExecuteCommand(nID);
        return g_asked;
    }

    RouteApp app;
    RouteMainFrame* mainFrame = nullptr;
};

TEST_F(CommandRoute, WithoutDocumentWindowStartsAtTheMainFrame)
{
    // The second command takes the same path, with the handler's own line added after the
    // application is asked.
    EXPECT_EQ(Route(kNobody), (std::vector<std::string>{"main frame", "application"}));
    EXPECT_EQ(Route(kAppCommand), (std::vector<std::string>{"main frame", "application", "application ran it"}));
}

TEST_F(CommandRoute, DocumentWindowOffersToViewDocumentTemplateItselfThenApplication)
{
    app.OnFileNew();
    // Fatal, because without an active document window the traces below would be those of the
    // previous test.
    ASSERT_NE(mainFrame->MDIGetActive(), nullptr);

    // The application appears twice for an unhandled command: once at the end of the document
    // window's part, and again after the main frame has been asked itself.
    EXPECT_EQ(Route(kNobody), (std::vector<std::string>{"view", "document", "template", "document window",
                                                        "application", "main frame", "application"}));
    // The route stops at the first handler, so neither the template nor the document window is
    // asked.
    EXPECT_EQ(Route(kDocumentCommand), (std::vector<std::string>{"view", "document", "document ran it"}));
    // The application answers from inside the document window's part of the route.
    EXPECT_EQ(Route(kAppCommand), (std::vector<std::string>{"view", "document", "template", "document window",
                                                            "application", "application ran it"}));
}

TEST_F(CommandRoute, DocumentCommandsReachNobodyOnceTheLastWindowCloses)
{
    app.OnFileNew();
    app.CloseAllDocuments(FALSE);
    // Lets Qt deliver the events still queued from closing before the active window is checked.
    QApplication::processEvents();
    EXPECT_EQ(mainFrame->MDIGetActive(), nullptr);
    EXPECT_EQ(Route(kDocumentCommand), (std::vector<std::string>{"main frame", "application"}));
}

// A frame whose creation handler refuses: LoadFrame fails and the frame goes.
bool g_failingFrameDestroyed = false;

// Returning -1 from the creation handler refuses the window. The destructor sets a flag outside
// the object, since the test cannot look into a frame that is gone.
class FailingFrame : public CMDIFrameWnd {
public:
    ~FailingFrame() override { g_failingFrameDestroyed = true; }
    static const AFX_MSGMAP* GetThisMessageMap()
    {
        static constexpr AFX_MSGMAP_ENTRY entries[] = {OnWmCreate<&FailingFrame::OnCreate>()};
        static constexpr AFX_MSGMAP map{&CMDIFrameWnd::GetThisMessageMap, entries};
        return &map;
    }
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }
    int OnCreate(LPCREATESTRUCT) { return -1; }
};

TEST(FrameCreation, CreationHandlerReturningMinusOneFailsLoadFrameAndDestroysTheFrame)
{
    CWinApp app("KORVAN");
    FailingFrame* frame = CWnd::Adopt(std::make_unique<FailingFrame>());
    EXPECT_FALSE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    // Qt holds back deleteLater requests until control returns to an event loop, and none runs
    // here, so they are sent explicitly; nullptr means for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    korvan::windows::DeleteDeferredObjects();
    EXPECT_TRUE(g_failingFrameDestroyed);
    // The frame object going away is not enough: no top-level Qt widget may remain either.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(FrameCreation, MissingMenuResourceFailsLoadFrame)
{
    CWinApp app("KORVAN");
    RouteMainFrame* frame = CWnd::Adopt(std::make_unique<RouteMainFrame>());
    // The style is the one that succeeds with resource 128 elsewhere, so only the resource number
    // differs.
    EXPECT_FALSE(frame->LoadFrame(4242, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    korvan::windows::DeleteDeferredObjects();
}

// A process may end through exit() with its windows still open: a library
// that gives up calls it. The windows' objects must not be destroyed then, by
// the exit handlers, after Qt's own parts they would touch are gone.
TEST(FrameLifetime, ExitWithAFrameStillOpenEndsTheProcessWithItsStatus)
{
    // This style starts the test program afresh for the child process instead of continuing from a
    // plain fork, which matters when the parent may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Status 3 is reached only after the frame has loaded, been painted and handled its events. A
    // failed load leaves through std::_Exit with 9, which skips the exit handlers and so stays
    // distinct from a failure inside them. A crash in those handlers would end the child by a
    // signal, not with 3.
    EXPECT_EXIT(
        {
            RouteMainFrame* frame = CWnd::Adopt(std::make_unique<RouteMainFrame>());
            if (!frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
                std::_Exit(9);
            frame->ShowWindow(SW_SHOW);
            frame->GetSafeHwnd()->repaint();
            QApplication::processEvents();
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}

} // namespace
