// A library that gives up, or Qt on one of its own fatal paths, ends the
// process through exit() while the windows are open. The process must end
// with that status: no destructor may reach windows, menus or fonts after the
// parts of Qt they need are gone.
#include <QApplication>
#include <QMenu>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "AppTestSupport.h"
#include "KORVAN.h"
#include "MainFrm.h"
#include "resource.h"

using namespace korvan::app;

namespace korvan::test {
namespace {

constexpr int kStatus = 3;

struct ExitCase {
    const char* name;
    // Brings the program into the state in which exit() comes.
    std::function<void(CMainFrame&)> reach;
};

void PrintTo(const ExitCase& exitCase, std::ostream* out)
{
    *out << exitCase.name;
}

class ProcessExit : public AppTest, public testing::WithParamInterface<ExitCase> {
public:
    void OpenAndExit()
    {
        if (!Start())
            std::_Exit(9);
        // A second document window, and every popup of the menu bar built and drawn.
        Main()->OnMenuOrKeyCommand(ID_FILE_NEW);
        for (const QString& title : MenuBarTitles()) {
            if (QMenu* popup = OpenPopup(title)) {
                popup->grab();
                ClosePopup(popup);
            }
        }
        MainWidget()->grab();
        QApplication::processEvents();
        GetParam().reach(*Main());
        std::exit(kStatus);
    }
};

TEST_P(ProcessExit, EndsTheProcessWithItsStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenAndExit(), testing::ExitedWithCode(kStatus), "");
}

INSTANTIATE_TEST_SUITE_P(
    WhileWindowsAreOpen, ProcessExit,
    testing::Values(ExitCase{"FromTheEventLoop", [](CMainFrame&) {}},
                    // The exit comes inside the dialog's own event loop.
                    ExitCase{"WithAModalDialogOpen",
                             [](CMainFrame& frame) {
                                 WhenNextModalAppears([](QWidget*) { std::exit(kStatus); });
                                 frame.OnMenuOrKeyCommand(ID_PROFILE_DRAWAIRFOIL);
                             }},
                    ExitCase{"WithTheHelpWindowOpen",
                             [](CMainFrame& frame) { frame.OnMenuOrKeyCommand(ID_HELP_FINDER); }},
                    // Its object and its document wait for their deletion, which never comes.
                    ExitCase{"RightAfterADocumentWindowClosed",
                             [](CMainFrame& frame) { frame.MDIGetActive()->GetSafeHwnd()->close(); }},
                    // Half-way through the end of the run: the save prompt of a modified document.
                    ExitCase{"WithTheSavePromptOpen",
                             [](CMainFrame& frame) {
                                 WhenNextModalAppears([](QWidget* dialog) { ClickButton(dialog, "OK"); });
                                 frame.OnMenuOrKeyCommand(ID_PROFILE_DRAWAIRFOIL);
                                 WhenNextModalAppears([](QWidget*) { std::exit(kStatus); });
                                 frame.OnMenuOrKeyCommand(ID_APP_EXIT);
                             }}),
    [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvan::test
