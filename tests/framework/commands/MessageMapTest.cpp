/*
 * Checks how a command number travels through linked tables of handlers. Each test class publishes
 * a static table that points to its base class's table, and a virtual GetMessageMap tells the
 * dispatcher which table to begin with. ExecuteCommand runs a handler, HandlesCommand asks whether
 * there is one, and CCmdUIState::DoUpdate lets update handlers set the enabled and checked state.
 * Handlers append their names to one shared list, so a test can compare both which handlers ran
 * and in what order. The last test adds a document behind a view as a further stop on the route.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CCmdTarget.h"
#include "commands/CCmdUI.h"
#include "docview/CDocument.h"
#include "docview/CView.h"

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::docview;
using namespace korvan::drawing;

namespace {

constexpr UINT kBaseOnly = 100;
constexpr UINT kDerivedOnly = 101;
constexpr UINT kOverridden = 200;
// This number has both a command handler and an update handler in Base, while the next two have an
// update handler and no command handler. That difference decides the results of the automatic
// enabling rule below.
constexpr UINT kDisabledByHandler = 300;
constexpr UINT kCheckedByHandler = 301;
constexpr UINT kSilentUpdate = 302;
constexpr UINT kRangeFirst = 400;
constexpr UINT kRangeLast = 403;
constexpr UINT kDeclined = 500;
constexpr UINT kPassedOn = 501;
constexpr UINT kNobody = 999;
constexpr UINT kSystemUnhandled = 0xF010;

// Shared by every handler in these tests. SetUp empties it, and a test that makes a second round
// of calls clears it again before comparing.
std::vector<std::string> g_calls;

class Base : public CCmdTarget {
public:
    // Static, so that a derived table can store this function's address as its link to the base.
    // The arrays are static too, because the returned pointer is used after the function has
    // returned.
    static const AFX_MSGMAP* GetThisMessageMap()
    {
        static constexpr AFX_MSGMAP_ENTRY entries[] = {
            OnCommand<&Base::OnBaseOnly>(kBaseOnly),
            OnCommand<&Base::OnOverridden>(kOverridden),
            OnCommand<&Base::OnBaseOnly>(kDisabledByHandler),
            OnUpdateCommandUI<&Base::OnUpdateDisable>(kDisabledByHandler),
            OnUpdateCommandUI<&Base::OnUpdateCheck>(kCheckedByHandler),
            OnUpdateCommandUI<&Base::OnUpdateSilently>(kSilentUpdate),
            OnCommandRange<&Base::OnRange>(kRangeFirst, kRangeLast),
            OnCommandRangeEx<&Base::OnDeclining>(kDeclined, kDeclined),
            OnUpdateCommandUI<&Base::OnUpdatePassingOn>(kPassedOn),
        };
        // The first member is the link followed when no entry here matches. Naming the wrong base
        // would drop the tables in between from the search.
        static constexpr AFX_MSGMAP map{&CCmdTarget::GetThisMessageMap, entries};
        return &map;
    }
    // Virtual, so the search starts at the table of the object's real class even when the
    // dispatcher holds a CCmdTarget. A class that adds a table must override this as well, or its
    // entries are not reached.
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    void OnBaseOnly() { g_calls.push_back("Base::OnBaseOnly"); }
    void OnOverridden() { g_calls.push_back("Base::OnOverridden"); }
    void OnUpdateDisable(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    void OnUpdateSilently(CCmdUI*) { g_calls.push_back("Base::OnUpdateSilently"); }
    void OnRange(UINT nID) { g_calls.push_back("Base::OnRange " + std::to_string(nID)); }
    // The FALSE result is what sets this apart from OnRange: the handler has run, yet the command
    // still counts as unanswered.
    BOOL OnDeclining(UINT)
    {
        g_calls.push_back("Base::OnDeclining");
        return FALSE;
    }
    // The update counterpart of returning FALSE from a command handler: OnCmdMsg reports the
    // request as not handled.
    void OnUpdatePassingOn(CCmdUI* pCmdUI) { pCmdUI->ContinueRouting(); }
};

class Derived : public Base {
public:
    static const AFX_MSGMAP* GetThisMessageMap()
    {
        static constexpr AFX_MSGMAP_ENTRY entries[] = {
            OnCommand<&Derived::OnOverridden>(kOverridden),
            OnCommand<&Derived::OnDerivedOnly>(kDerivedOnly),
        };
        static constexpr AFX_MSGMAP map{&Base::GetThisMessageMap, entries};
        return &map;
    }
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    // Not virtual, and merely hides the Base method of the same name. Which of the two runs is
    // decided by table order, not by C++ overriding.
    void OnOverridden() { g_calls.push_back("Derived::OnOverridden"); }
    void OnDerivedOnly() { g_calls.push_back("Derived::OnDerivedOnly"); }
};

class MessageMap : public testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Derived target;
};

TEST_F(MessageMap, HandlerIsFoundThroughTheBaseTable)
{
    // Derived's table has no entry for 100, so the search follows the link to Base's table. 101 is
    // found in the first table.
    EXPECT_TRUE(target.ExecuteCommand(kBaseOnly));
    EXPECT_TRUE(target.ExecuteCommand(kDerivedOnly));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Base::OnBaseOnly", "Derived::OnDerivedOnly"}));
}

TEST_F(MessageMap, FirstMapThatNamesTheCommandWins)
{
    EXPECT_TRUE(target.ExecuteCommand(kOverridden));
    EXPECT_EQ(g_calls, std::vector<std::string>{"Derived::OnOverridden"});

    // A plain Base starts at its own table, so the entry in Derived plays no part although the
    // number is the same.
    Base base;
    g_calls.clear();
    EXPECT_TRUE(base.ExecuteCommand(kOverridden));
    EXPECT_EQ(g_calls, std::vector<std::string>{"Base::OnOverridden"});
}

TEST_F(MessageMap, RangeHandlerReceivesTheCommandNumber)
{
    EXPECT_TRUE(target.ExecuteCommand(kRangeFirst));
    EXPECT_TRUE(target.ExecuteCommand(kRangeLast));
    // The range includes both ends: 400 and 403 are answered, 404 is one past the last and is not.
    // The refused call leaves no entry in the list.
    EXPECT_FALSE(target.ExecuteCommand(kRangeLast + 1));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Base::OnRange 400", "Base::OnRange 403"}));
}

TEST_F(MessageMap, CommandNobodyNamesIsNotAnswered)
{
    EXPECT_FALSE(target.ExecuteCommand(kNobody));
    EXPECT_FALSE(target.HandlesCommand(kNobody));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(MessageMap, HandlersCanLetTheRouteGoOn)
{
    // A handler that declines leaves the command unanswered here.
    EXPECT_FALSE(target.ExecuteCommand(kDeclined));
    EXPECT_EQ(g_calls, std::vector<std::string>{"Base::OnDeclining"});

    // An update request carries its state object along, since the update handler needs something
    // to act on. Here the handler asks for the route to go on, and nothing further along answers.
    CCmdUIState state;
    state.m_nID = kPassedOn;
    EXPECT_FALSE(target.OnCmdMsg({kPassedOn, CommandRequest::Code::UpdateUI, &state}));
}

TEST_F(MessageMap, ProbingRunsNoHandler)
{
    EXPECT_TRUE(target.HandlesCommand(kBaseOnly));
    // 401 lies inside the range 400 to 403 without being named by itself, so probing has to
    // understand ranges as well as single numbers.
    EXPECT_TRUE(target.HandlesCommand(kRangeFirst + 1));
    EXPECT_TRUE(g_calls.empty());
}

// One row of the table below: the command, whether automatic disabling is on, and the state
// expected after DoUpdate.
struct UpdateCase {
    UINT nID;
    BOOL bDisableIfNoHandler;
    bool enabled;
    int check;
};

// Inherits the MessageMap fixture, so every case gets a fresh Derived target and an emptied call
// list.
class CommandState : public MessageMap, public testing::WithParamInterface<UpdateCase> {};

TEST_P(CommandState, FollowsUpdateHandlerThenAutomaticRule)
{
    const UpdateCase& expected = GetParam();
    CCmdUIState state;
    state.m_nID = expected.nID;
    state.DoUpdate(&target, expected.bDisableIfNoHandler);
    EXPECT_EQ(state.m_bEnabled, expected.enabled);
    EXPECT_EQ(state.m_nCheck, expected.check);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandState,
                         testing::Values(
                             // An update handler that disables wins over the command's own handler.
                             UpdateCase{kDisabledByHandler, TRUE, false, 0},
                             // A handled command without update handler is enabled.
                             UpdateCase{kBaseOnly, TRUE, true, 0},
                             // Nobody handles it: disabled, unless automatic disabling is off.
                             UpdateCase{kNobody, TRUE, false, 0}, UpdateCase{kNobody, FALSE, true, 0},
                             // A handler that only checks leaves enabling to the automatic rule:
                             // the command has no handler, so it is disabled.
                             UpdateCase{kCheckedByHandler, TRUE, false, 1},
                             UpdateCase{kSystemUnhandled, FALSE, true, 0}));

TEST_F(MessageMap, UpdateHandlerRunsOnceAndCommandHandlerNever)
{
    CCmdUIState state;
    state.m_nID = kSilentUpdate;
    // The handler leaves the state untouched, which must not make DoUpdate call it a second time.
    // The single entry in the list proves that.
    state.DoUpdate(&target, FALSE);
    EXPECT_EQ(g_calls, std::vector<std::string>{"Base::OnUpdateSilently"});
}

// A view offers a command to its own maps, then to its document's.
constexpr UINT kViewCommand = 500;
// These numbers repeat kDeclined and kPassedOn without conflict, because the view and document
// tables link to CView and CDocument and not to Base.
constexpr UINT kDocumentCommand = 501;
constexpr UINT kBothCommand = 502;

class TracedDocument : public CDocument {
public:
    static const AFX_MSGMAP* GetThisMessageMap()
    {
        static constexpr AFX_MSGMAP_ENTRY entries[] = {
            OnCommand<&TracedDocument::OnDocument>(kDocumentCommand),
            OnCommand<&TracedDocument::OnBoth>(kBothCommand),
        };
        static constexpr AFX_MSGMAP map{&CDocument::GetThisMessageMap, entries};
        return &map;
    }
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }
    void OnDocument() { g_calls.push_back("document"); }
    // Named in both tables on purpose. In the test below the view answers first, so this entry
    // must stay out of the list.
    void OnBoth() { g_calls.push_back("document both"); }
};

class TracedView : public CView {
public:
    static const AFX_MSGMAP* GetThisMessageMap()
    {
        static constexpr AFX_MSGMAP_ENTRY entries[] = {
            OnCommand<&TracedView::OnView>(kViewCommand),
            OnCommand<&TracedView::OnBoth>(kBothCommand),
        };
        static constexpr AFX_MSGMAP map{&CView::GetThisMessageMap, entries};
        return &map;
    }
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }
    void OnDraw(CDC*) override {}
    void OnView() { g_calls.push_back("view"); }
    void OnBoth() { g_calls.push_back("view both"); }
};

TEST_F(MessageMap, ViewOffersCommandsToItsDocumentAfterItself)
{
    TracedDocument document;
    TracedView view;
    // The link made here is what lets the view pass commands on. 501 is missing from the view's
    // tables and reaches the document, 502 stops at the view, and 999 fails in both.
    document.AddView(&view);

    EXPECT_TRUE(view.ExecuteCommand(kViewCommand));
    EXPECT_TRUE(view.ExecuteCommand(kDocumentCommand));
    EXPECT_TRUE(view.ExecuteCommand(kBothCommand));
    EXPECT_FALSE(view.ExecuteCommand(kNobody));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"view", "document", "view both"}));

    // With the link gone, the same command that succeeded above finds no handler, so the route
    // must be worked out at the time of the call.
    document.RemoveView(&view);
    EXPECT_FALSE(view.ExecuteCommand(kDocumentCommand));
}

} // namespace
