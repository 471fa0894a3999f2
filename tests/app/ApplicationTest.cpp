// Start-up, the command line, the file commands, recent files, settings, exit.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSettings>
#include <algorithm>

#include "AppTestSupport.h"
#include "KORVAN.h"
#include "KORVANDoc.h"
#include "MainFrm.h"
#include "resource.h"

using namespace korvan::app;
using namespace korvan::core;
using namespace korvan::docview;

namespace korvan::test {
namespace {

// The tests call Start themselves, because some need a command line, a settings file or a dialog
// handler in place before the program runs.
class Application : public AppTest {
protected:
    // Returns the full path in the test's folder. WriteOnly truncates a file that is already
    // there, and the QFile closes on return, so the content is on disk before the caller uses the
    // path.
    QString MakeFile(const QString& name, const QByteArray& content = {}) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return Path(name);
    }

    // Goes straight to the application object, past the Open dialog, with the path as UTF-8 bytes.
    void Open(const QString& path) const { theApp.OpenDocumentFile(path.toUtf8().constData()); }

    // Gives an empty string when no window is active or it has no document, so a failed
    // expectation shows up as a mismatch and not as a null dereference.
    QString ActiveTitle() const
    {
        CDocument* pDoc = ActiveChild() != nullptr ? ActiveChild()->GetActiveDocument() : nullptr;
        return pDoc != nullptr ? QString::fromStdString(pDoc->GetTitle()) : QString();
    }

    // Needs an active window. The events are processed so that work queued by the close is done
    // before ActiveChild is asked again, as the closing loop below does.
    void CloseActive() const
    {
        ActiveChild()->GetSafeHwnd()->close();
        QApplication::processEvents();
    }

    // Reads the settings file and not the list in memory, so callers run End first. Numbering
    // starts at 1, the newest file.
    QString RecentEntry(int n) const
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        return settings.value(QString("Recent File List/File%1").arg(n)).toString();
    }
};

TEST_F(Application, StartsWithKORVAN1AndTheDefaultParameters)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(MainWidget()->isVisible());
    EXPECT_EQ(ActiveTitle(), "KORVAN1");
    auto* pDoc = DynamicDowncast<CKORVANDoc>(ActiveChild()->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetThickness(), 10.0);
    EXPECT_EQ(pDoc->GetCamber(), 0.0);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(RecentFileItems(), QStringList{"Recent File (grey)"});
}

// Start takes number 1 and the two commands take 2 and 3. With every window closed and only wing
// open, the next number is still 4, so it cannot come from counting open windows.
TEST_F(Application, UntitledNumbersRiseAndAreNeverReused)
{
    ASSERT_TRUE(Start());
    Main()->OnMenuOrKeyCommand(ID_FILE_NEW);
    EXPECT_EQ(ActiveTitle(), "KORVAN2");
    Main()->OnMenuOrKeyCommand(ID_FILE_NEW);
    EXPECT_EQ(ActiveTitle(), "KORVAN3");
    while (ActiveChild() != nullptr)
        CloseActive();
    // Opening a file does not count.
    Open(MakeFile("wing"));
    Main()->OnMenuOrKeyCommand(ID_FILE_NEW);
    EXPECT_EQ(ActiveTitle(), "KORVAN4");
}

TEST_F(Application, FileOnTheCommandLineOpensWithoutAnUntitledDocument)
{
    const QString wing = MakeFile("wing.kvn");
    ASSERT_TRUE(Start({wing.toStdString()}));
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_EQ(ActiveTitle(), "wing.kvn");
    // The program has to end before the settings file is read for the command-line file.
    End();
    EXPECT_EQ(RecentEntry(1), wing);
}

TEST_F(Application, RememberedFilesShowInTheFileMenuAtTheNextStart)
{
    // An INI file stores the space in a group name as %20. Neither path is created here: a
    // remembered file is listed without having to exist.
    WriteSettings(QString("[Recent%20File%20List]\nFile1=%1\nFile2=/elsewhere/a & b\n").arg(Path("wing")));
    ASSERT_TRUE(Start());
    // The file in the test's folder shows by name alone, the other by its full path. Its ampersand
    // is doubled because a single one would mark a menu shortcut letter.
    EXPECT_EQ(RecentFileItems(), (QStringList{"&1 wing", "&2 /elsewhere/a && b"}));
}

TEST_F(Application, MissingFileOnTheCommandLineEndsWithoutTheMainWindow)
{
    QString text;
    // The handler has to be set before Start, which does not return while the modal box is open.
    WhenNextModalAppears([&text](QWidget* box) {
        text = MessageText(box);
        ClickButton(box, "OK");
    });
    EXPECT_FALSE(Start({Path("nothing-here").toStdString()}));
    EXPECT_EQ(text, Path("nothing-here") + " was not found.");
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(StartStatus(), 1);
}

TEST_F(Application, AbsolutePathIsAFileNotASwitch)
{
    // With this name the path starts with a slash and ends in p, close to the print switch /p.
    // Only the whole argument can tell the two apart.
    const QString wing = MakeFile("p");
    ASSERT_TRUE(wing.startsWith('/'));
    ASSERT_TRUE(Start({wing.toStdString()}));
    EXPECT_EQ(ActiveTitle(), "p");
}

TEST_F(Application, OpeningAnOpenFileAgainActivatesItsWindow)
{
    ASSERT_TRUE(Start());
    const QString wing = MakeFile("wing");
    Open(wing);
    Main()->OnMenuOrKeyCommand(ID_FILE_NEW);
    ASSERT_EQ(Children().size(), 3u);
    // The quotes must be stripped before the path is compared. The three windows are KORVAN1, wing
    // and KORVAN2; the new one was made to take the activation away, so the title proves that wing
    // got it back.
    Open("\"" + wing + "\"");
    EXPECT_EQ(Children().size(), 3u);
    EXPECT_EQ(ActiveTitle(), "wing");

    // A symbolic link is this platform's shortcut: it names the same document.
    Main()->OnMenuOrKeyCommand(ID_FILE_NEW);
    ASSERT_TRUE(QFile::link(wing, Path("shortcut")));
    Open(Path("shortcut"));
    // The fourth window is the KORVAN3 just made; the link adds none.
    EXPECT_EQ(Children().size(), 4u);
    EXPECT_EQ(ActiveTitle(), "wing");
}

TEST_F(Application, FifthFileDropsTheOldestAndTheStoreKeepsFourNewestFirst)
{
    ASSERT_TRUE(Start());
    // Opening a to e in turn puts e first and pushes a out, which leaves e, d, c, b.
    for (const char* name : {"a", "b", "c", "d", "e"})
        Open(MakeFile(name));
    End();
    EXPECT_EQ(RecentEntry(1), Path("e"));
    EXPECT_EQ(RecentEntry(2), Path("d"));
    EXPECT_EQ(RecentEntry(3), Path("c"));
    EXPECT_EQ(RecentEntry(4), Path("b"));
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    // Listing the keys also shows that no File5 was written.
    settings.beginGroup("Recent File List");
    EXPECT_EQ(settings.childKeys(), (QStringList{"File1", "File2", "File3", "File4"}));
}

TEST_F(Application, DeletedRecentFileGivesTheMessageAndLeavesTheList)
{
    const QString gone = Path("gone");
    // Only the second file is created, so choosing the first entry must fail.
    WriteSettings(QString("[Recent%20File%20List]\nFile1=%1\nFile2=%2\n").arg(gone, MakeFile("kept")));
    ASSERT_TRUE(Start());
    QString text;
    WhenNextModalAppears([&text](QWidget* box) {
        text = MessageText(box);
        ClickButton(box, "OK");
    });
    Main()->OnMenuOrKeyCommand(ID_FILE_MRU_FILE1);
    EXPECT_EQ(text, gone + " was not found.");
    // The entry that is left moves up from place 2 to place 1.
    EXPECT_EQ(RecentFileItems(), QStringList{"&1 kept"});
}

TEST_F(Application, ExitAfterAnAcceptedEditAsksToSave)
{
    ASSERT_TRUE(Start());
    // Accepting the dialog is enough to mark the document modified, even with its values
    // untouched.
    WhenNextModalAppears([](QWidget* dialog) { ClickButton(dialog, "OK"); });
    Main()->OnMenuOrKeyCommand(ID_PROFILE_DRAWAIRFOIL);
    CDocument* pDoc = ActiveChild()->GetActiveDocument();
    ASSERT_TRUE(pDoc->IsModified());

    QString prompt;
    WhenNextModalAppears([&prompt](QWidget* box) {
        prompt = MessageText(box);
        ClickButton(box, "Cancel");
    });
    // Cancel has to stop the whole exit: the main window stays, and the document keeps its changes
    // for the second attempt.
    Main()->OnMenuOrKeyCommand(ID_APP_EXIT);
    EXPECT_EQ(prompt, "Save changes to KORVAN1?");
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(ActiveChild()->GetActiveDocument()->IsModified());

    WhenNextModalAppears([](QWidget* box) { ClickButton(box, "No"); });
    Main()->OnMenuOrKeyCommand(ID_APP_EXIT);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    // After No the exit goes through and nothing is saved. Only files directly in the folder are
    // listed, not those in subfolders.
    EXPECT_EQ(QDir(Path("")).entryList(QDir::Files), QStringList{});
}

class Unregister : public Application, public testing::WithParamInterface<const char*> {};

TEST_P(Unregister, RemovesTheSettingsShowsTheMessageAndEnds)
{
    WriteSettings(QString("[Recent%20File%20List]\nFile1=%1\n").arg(MakeFile("wing")));
    QString text;
    WhenNextModalAppears([&text](QWidget* box) {
        text = MessageText(box);
        ClickButton(box, "OK");
    });
    // Start returns false although the run succeeded, as there is no window to go on with; the
    // status 0 tells this from the missing file, which gives 1.
    EXPECT_FALSE(Start({GetParam()}));
    EXPECT_EQ(StartStatus(), 0);
    EXPECT_EQ(text, "System registry entries have been removed and the INI file (if any) was deleted.");
    EXPECT_FALSE(QFile::exists(SettingsFile()));
    // The folder has to go as well as the settings file.
    EXPECT_FALSE(QDir(Path(".config/Local AppWizard-Generated Applications")).exists());
}

INSTANTIATE_TEST_SUITE_P(SlashAndHyphen, Unregister, testing::Values("/Unregister", "-unregserver"));

struct EndingSwitch {
    const char* name;
    std::vector<std::string> arguments;
    const char* report;

    // GoogleTest finds this by argument-dependent lookup and uses it in its messages; otherwise it
    // would print the raw bytes of the struct.
    friend void PrintTo(const EndingSwitch& s, std::ostream* os) { *os << s.name; }
};

class EndsAtOnce : public Application, public testing::WithParamInterface<EndingSwitch> {};

// Nothing can be printed, and no shell command can arrive: the run ends
// without a window, says why on standard error and reports a failure.
TEST_P(EndsAtOnce, WithoutAWindowSayingWhyAndFailing)
{
    MakeFile("wing");
    // Capturing has to begin before Start, since the report is written during it.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Start(GetParam().arguments));
    const std::string error = testing::internal::GetCapturedStderr();
    // A run that left no status counts as 0 here and so fails the check.
    EXPECT_NE(StartStatus().value_or(0), 0);
    EXPECT_NE(error.find(GetParam().report), std::string::npos) << error;
    // One newline means that the report is a single line.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}

// The last argument names the cases Print, PrintTo and Dde in place of index numbers. GoogleTest
// requires such names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Switches, EndsAtOnce,
    testing::Values(EndingSwitch{"Print", {"/p", "wing"}, ": nothing was printed"},
                    EndingSwitch{"PrintTo", {"-pt", "wing", "printer", "driver", "port"}, ": nothing was printed"},
                    EndingSwitch{"Dde", {"/dde"}, ": /dde: no shell commands can reach this program"}),
    [](const testing::TestParamInfo<EndingSwitch>& info) { return std::string(info.param.name); });

TEST_F(Application, OpenDialogOffersAllFilesAndMatchesNamesWithoutADot)
{
    ASSERT_TRUE(Start());
    const QString plain = MakeFile("plain");
    QStringList filters;
    QStringList listed;
    WhenNextModalAppears([&](QWidget* widget) {
        // The cast and the child names used below need Qt's own file dialog; a native one would
        // have no such widgets.
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        EXPECT_EQ(dialog->windowTitle(), "Open");
        // What the dialog lists once it has read the folder.
        dialog->setDirectory(QFileInfo(plain).absolutePath());
        auto* view = dialog->findChild<QListView*>("listView");
        ASSERT_NE(view, nullptr);
        QElapsedTimer waited;
        waited.start();
        // The file model reads the folder in the background, so the rows arrive while events are
        // processed. The wait gives up after five seconds.
        while (view->model()->rowCount(view->rootIndex()) == 0 && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        // Typed into the name box, as a user would.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(plain);
        // QFileDialog keeps accept protected, so it is called by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Main()->OnMenuOrKeyCommand(ID_FILE_OPEN);
    EXPECT_EQ(ActiveTitle(), "plain");
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters.front().startsWith("All Files (*.*)"));
    // Taken as a plain wildcard, *.* would need a dot in the name and would leave this file out.
    EXPECT_TRUE(listed.contains("plain")) << listed.join(", ").toStdString();
}

TEST_F(Application, CorruptSettingsGiveDefaultsAndNoCrash)
{
    // Spoils the file in three ways: text where a number belongs, a group header without its
    // closing bracket, and control bytes.
    WriteSettings("[Settings]\nPreviewPages=lots\n[Recent%20File%20List\nFile1=\n\x01\x02\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.m_nNumPreviewPages, 0u);
    EXPECT_EQ(RecentFileItems(), QStringList{"Recent File (grey)"});
}

} // namespace
} // namespace korvan::test
