// The help engine as the frames use it: one window, opened on the topic list or
// a context number, closed by HELP_QUIT, and nothing opened for a bad file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <string>

#include "HelpTestSupport.h"
#include "help/HelpEngine.h"

using namespace korvan::core;

namespace korvan::help {
namespace {

using test::HelpWidget;
using test::WriteFile;

// A small help file with two sections and three topics. The context sums are the numbers the tests
// ask for: 0x20000 + 128 = 131200, 0x20000 + 129 = 131201 and 0x10000 + 57601 = 123137. The double
// brackets hold the id of another topic.
constexpr const char* kSample = "KORVAN help 1\n"
                                "@title Sample Help\n"
                                "@section Windows\n"
                                "== main-window: The Main Window\n"
                                "@context 0x20000+128\n"
                                "The frame around everything.\n"
                                "== document-window: Drawing Windows\n"
                                "@context 0x20000+129\n"
                                "Each drawing has a window. See [[main-window]].\n"
                                "@section Files\n"
                                "== file-open: Opening Files\n"
                                "@context 0x10000+57601\n"
                                "Choose a file.\n";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class HelpEngineTest : public testing::Test {
protected:
    // Each test gets its own folder and a fresh copy of the sample, so tests can rewrite or delete
    // the file freely.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = WriteFile(folder, "korvan.HLP", kSample);
    }

    // The help window outlives the call that opened it, so it is closed here to keep it from
    // reaching the next test. This also works after a test has removed the file, since HELP_QUIT
    // does not need it.
    void TearDown() override { WinHelp(path, HELP_QUIT, 0, nullptr); }

    HelpWindowState Shown() const
    {
        // With no window open, this records a failure and returns a default state, so the caller's
        // comparisons can go on without reading an empty optional.
        const auto state = CurrentHelpWindow();
        EXPECT_TRUE(state.has_value()) << "no help window is open";
        return state.value_or(HelpWindowState{});
    }

    QTemporaryDir folder;
    std::string path;
};

TEST_F(HelpEngineTest, FinderOpensTheWindowOnTheListOfTopics)
{
    ASSERT_TRUE(WinHelp(path, HELP_FINDER, 0, nullptr));
    const HelpWindowState state = Shown();
    EXPECT_EQ(state.page, HelpPage::TopicList);
    EXPECT_EQ(state.windowTitle, "Sample Help");
    EXPECT_EQ(state.title, "Sample Help");
    // Section names and topic titles must both appear, which shows that the list covers the whole
    // file.
    for (const char* part : {"Windows", "The Main Window", "Drawing Windows", "Files", "Opening Files"})
        EXPECT_TRUE(Contains(state.text, part)) << part << " missing from:\n" << state.text;
    ASSERT_NE(HelpWidget(), nullptr);
    EXPECT_TRUE(HelpWidget()->isWindow());
}

TEST_F(HelpEngineTest, ContextOpensTheTopicMappedToTheNumber)
{
    ASSERT_TRUE(WinHelp(path, HELP_CONTEXT, 131201, nullptr));
    HelpWindowState state = Shown();
    EXPECT_EQ(state.page, HelpPage::Topic);
    EXPECT_EQ(state.topicId, "document-window");
    EXPECT_EQ(state.title, "Drawing Windows");
    // The link is written as an id in the file but shown as the title of the topic it leads to.
    EXPECT_TRUE(Contains(state.text, "Each drawing has a window. See The Main Window.")) << state.text;

    // The same window serves the next request.
    ASSERT_TRUE(WinHelp(path, HELP_CONTEXT, 0x10000 + 57601, nullptr));
    state = Shown();
    EXPECT_EQ(state.topicId, "file-open");
    // Counts windows by object name among all widgets of the application, so a second help window
    // would be noticed even if it were hidden.
    int windows = 0;
    for (QWidget* widget : QApplication::allWidgets())
        windows += widget->objectName() == QLatin1String("HelpWindow") ? 1 : 0;
    EXPECT_EQ(windows, 1);
}

TEST_F(HelpEngineTest, UnmappedNumberGivesThePageSayingSo)
{
    // The first number is one past the last mapped window number, the second is zero, and the
    // third needs more than 32 bits. Each call still succeeds, because the file is good and a page
    // is shown.
    for (unsigned long context : {131202ul, 0ul, 0x1FFFFFFFFul}) {
        ASSERT_TRUE(WinHelp(path, HELP_CONTEXT, context, nullptr)) << context;
        const HelpWindowState state = Shown();
        EXPECT_EQ(state.page, HelpPage::NoTopic) << context;
        EXPECT_EQ(state.topicId, "");
    }
    // Asked again because the loop ended on a different number. The page must give the number in
    // both forms: 131202 is 0x20082.
    ASSERT_TRUE(WinHelp(path, HELP_CONTEXT, 131202, nullptr));
    const HelpWindowState state = Shown();
    EXPECT_TRUE(Contains(state.text, "131202")) << state.text;
    EXPECT_TRUE(Contains(state.text, "0x20082")) << state.text;
    test::SaveScreenshot(HelpWidget(), "help-no-topic");
}

TEST_F(HelpEngineTest, QuitClosesTheWindowAndSucceedsWithNoneOpen)
{
    ASSERT_TRUE(WinHelp(path, HELP_FINDER, 0, nullptr));
    ASSERT_TRUE(CurrentHelpWindow());
    EXPECT_TRUE(WinHelp(path, HELP_QUIT, 0, nullptr));
    EXPECT_FALSE(CurrentHelpWindow());
    EXPECT_EQ(HelpWidget(), nullptr);

    // Quitting is a request for a state, not for an action, so it succeeds with nothing open and
    // even when the named file does not exist.
    EXPECT_TRUE(WinHelp(path, HELP_QUIT, 0, nullptr));
    EXPECT_TRUE(WinHelp(folder.filePath("missing.HLP").toStdString(), HELP_QUIT, 0, nullptr));

    // A window closed by its user is closed for the engine too, and opens again.
    ASSERT_TRUE(WinHelp(path, HELP_FINDER, 0, nullptr));
    // Closes the widget directly, without going through WinHelp, so the engine has to notice by
    // itself.
    HelpWidget()->close();
    EXPECT_FALSE(CurrentHelpWindow());
    ASSERT_TRUE(WinHelp(path, HELP_CONTEXT, 131200, nullptr));
    EXPECT_EQ(Shown().topicId, "main-window");
}

TEST_F(HelpEngineTest, MissingOrMalformedFileOpensNothing)
{
    const std::string missing = folder.filePath("missing.HLP").toStdString();
    // Has the correct first line but links to a topic that it does not define. The next file lacks
    // that first line altogether, and the loop also tries a folder in place of a file.
    const std::string malformed = WriteFile(folder, "malformed.HLP", "KORVAN help 1\n== a: A\nSee [[nowhere]].\n");
    const std::string foreign = WriteFile(folder, "foreign.HLP", "{\\rtf1 an old help source}");
    for (const std::string& bad : {missing, malformed, foreign, folder.path().toStdString()}) {
        EXPECT_FALSE(WinHelp(bad, HELP_FINDER, 0, nullptr)) << bad;
        EXPECT_FALSE(WinHelp(bad, HELP_CONTEXT, 131201, nullptr)) << bad;
        EXPECT_FALSE(CurrentHelpWindow()) << bad;
        EXPECT_EQ(HelpWidget(), nullptr) << bad;
    }
}

TEST_F(HelpEngineTest, FileIsReadAfreshOnEveryCall)
{
    ASSERT_TRUE(WinHelp(path, HELP_CONTEXT, 131201, nullptr));
    std::string changed = kSample;
    // 15 is the length of the text being replaced. Its first occurrence is the topic's heading, so
    // the id and the context number stay the same and the request still finds the topic.
    changed.replace(changed.find("Drawing Windows"), 15, "Document Windows");
    WriteFile(folder, "korvan.HLP", changed);
    ASSERT_TRUE(WinHelp(path, HELP_CONTEXT, 131201, nullptr));
    EXPECT_EQ(Shown().title, "Document Windows");

    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    // The window from the previous call is still open, yet the request fails: neither it nor
    // earlier contents stand in for the missing file.
    EXPECT_FALSE(WinHelp(path, HELP_CONTEXT, 131201, nullptr));
    EXPECT_FALSE(WinHelp(path, HELP_FINDER, 0, nullptr));
}

TEST_F(HelpEngineTest, EveryRequestIsRecordedWithItsOutcome)
{
    // The record may already hold requests from earlier tests, including their closing HELP_QUIT,
    // so the comparison starts from this count.
    const std::size_t before = HelpRequests().size();
    const std::string missing = folder.filePath("missing.HLP").toStdString();
    WinHelp(path, HELP_CONTEXT, 131201, nullptr);
    WinHelp(missing, HELP_CONTEXT, 123137, nullptr);
    // The file is valid here and the command is the reason for the failure. Refused requests must
    // be recorded like the others.
    WinHelp(path, 3, 0, nullptr);
    WinHelp(path, HELP_FINDER, 0, nullptr);

    const std::vector<HelpRequest>& requests = HelpRequests();
    ASSERT_EQ(requests.size(), before + 4);
    const HelpRequest expected[] = {
        {HELP_CONTEXT, 131201, path, true},
        {HELP_CONTEXT, 123137, missing, false},
        {3, 0, path, false},
        {HELP_FINDER, 0, path, true},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const HelpRequest& request = requests[before + i];
        EXPECT_EQ(request.command, expected[i].command) << i;
        EXPECT_EQ(request.data, expected[i].data) << i;
        EXPECT_EQ(request.helpFilePath, expected[i].helpFilePath) << i;
        EXPECT_EQ(request.succeeded, expected[i].succeeded) << i;
    }
    ASSERT_TRUE(LastHelpRequest());
    EXPECT_EQ(LastHelpRequest()->command, HELP_FINDER);
}

TEST_F(HelpEngineTest, TopicTreeButtonsAndHistoryNavigate)
{
    ASSERT_TRUE(WinHelp(path, HELP_FINDER, 0, nullptr));
    QWidget* window = HelpWidget();
    ASSERT_NE(window, nullptr);
    // The tree has to be laid out on screen before the position of an item can be used for a
    // click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* tree = window->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);

    // Topics sit below their sections in the tree, so the search has to descend and not stop at
    // the top level.
    const QList<QTreeWidgetItem*> items = tree->findItems("Opening Files", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1);
    // Item rectangles are relative to the tree's viewport, which is therefore the widget to click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(items.front()).center());
    EXPECT_EQ(Shown().topicId, "file-open");

    QToolButton* back = nullptr;
    QToolButton* contents = nullptr;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->text() == "Back")
            back = button;
        if (button->text() == "Contents")
            contents = button;
    }
    ASSERT_NE(back, nullptr);
    ASSERT_NE(contents, nullptr);
    // The list of topics was the page before the click on the tree, so Back returns to it.
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Shown().page, HelpPage::TopicList);

    ASSERT_TRUE(WinHelp(path, HELP_CONTEXT, 131201, nullptr));
    EXPECT_EQ(Shown().topicId, "document-window");
    // A request from outside must move the selection in the tree along with the page, or the two
    // would disagree.
    EXPECT_EQ(tree->currentItem()->text(0), "Drawing Windows");
    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(Shown().page, HelpPage::TopicList);
}

// F1 while a message box or dialog is open: the help window must take input
// while that modal window waits, and stay open after it has gone.
TEST_F(HelpEngineTest, WindowWorksWhileAModalWindowIsOpenAndOutlivesIt)
{
    auto modal = std::make_unique<QDialog>();
    modal->setWindowModality(Qt::ApplicationModal);
    // show() returns immediately, unlike exec(), so the test can carry on while the dialog blocks
    // the application's other windows.
    modal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(modal.get()));
    ASSERT_EQ(QApplication::activeModalWidget(), modal.get());

    ASSERT_TRUE(WinHelp(path, HELP_CONTEXT, 131201, nullptr));
    // A QPointer turns null when its widget is deleted, which lets the check after the dialog's
    // end detect a window that was destroyed with it.
    QPointer<QWidget> window = HelpWidget();
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* tree = window->findChild<QTreeWidget*>();
    const QList<QTreeWidgetItem*> items = tree->findItems("Opening Files", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1);
    // Through the window system, which is where a modal window blocks input.
    const QPoint at = tree->viewport()->mapTo(window, tree->visualItemRect(items.front()).center());
    // Sent to the native window in window coordinates, hence the mapTo above. A click sent
    // straight to the viewport widget would go round the blocking this test is about.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Shown().topicId, "file-open");

    modal->hide();
    modal.reset();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isWindow());
    // Without a parent the window does not belong to the dialog, so deleting the dialog cannot
    // delete it too.
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(Shown().topicId, "file-open");
}

} // namespace
} // namespace korvan::help
