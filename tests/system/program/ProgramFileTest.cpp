// The program under a file-size limit, with file names that are not UTF-8, and
// with settings files that are no settings: each run in a process of its own.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RawFiles.h"

namespace {

// Long enough for any start on a loaded machine; only a hang reaches it.
constexpr int kHangSeconds = 60;
const std::string kDocument = "KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\n";

struct ProgramRun {
    bool exited = false;
    int status = -1; // the exit status, or the signal that ended the process
    std::string err;
    long maxResidentKiB = 0;
};

class ProgramFileTest : public testing::Test {
protected:
    ProgramFileTest()
    {
        mkdir(Path("home").c_str(), 0755);
        mkdir(Path("documents").c_str(), 0755);
    }

    std::string Path(const std::string& name) const { return m_dir.path().toStdString() + "/" + name; }
    std::string SettingsFile() const { return Path("home/.config/Local AppWizard-Generated Applications/KORVAN.conf"); }
    void MakeSettingsFolder() const
    {
        mkdir(Path("home/.config").c_str(), 0755);
        mkdir(Path("home/.config/Local AppWizard-Generated Applications").c_str(), 0755);
    }

    // The program with arguments given as bytes, in the folder of documents,
    // on Qt's offscreen platform; fileSizeLimit caps what it may write.
    ProgramRun Start(const std::vector<std::string>& arguments,
                     std::optional<rlim_t> fileSizeLimit = std::nullopt) const;

    // A started program: its process and the end of its standard error.
    struct Started {
        pid_t process = -1;
        int err = -1;
    };
    // The program as Start starts it; with a gate, once it has read a byte
    // from it, so that several start at the same moment.
    Started Launch(const std::vector<std::string>& arguments, std::optional<rlim_t> fileSizeLimit, int gate = -1) const;
    static ProgramRun Finish(Started started);

    QTemporaryDir m_dir;
    std::string m_program = KORVAN_PROGRAM;
};

ProgramRun ProgramFileTest::Start(const std::vector<std::string>& arguments, std::optional<rlim_t> fileSizeLimit) const
{
    return Finish(Launch(arguments, fileSizeLimit));
}

ProgramFileTest::Started ProgramFileTest::Launch(const std::vector<std::string>& arguments,
                                                 std::optional<rlim_t> fileSizeLimit, int gate) const
{
    int errPipe[2];
    if (pipe(errPipe) != 0)
        return {};
    const std::string home = Path("home");
    const std::string folder = Path("documents");
    std::vector<std::string> line{m_program};
    line.insert(line.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : line)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // Standard error is a pipe, which the file-size limit does not cut.
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, 0);
        dup2(nothing, 1);
        dup2(errPipe[1], 2);
        close(errPipe[0]);
        if (fileSizeLimit) {
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        signal(SIGXFSZ, SIG_DFL);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        // A hang ends here, as a failure of the test rather than of the suite.
        alarm(kHangSeconds);
        if (gate >= 0) {
            char byte = 0;
            while (read(gate, &byte, 1) < 0 && errno == EINTR) {
            }
            close(gate);
        }
        execv(argv.front(), argv.data());
        _exit(127);
    }
    close(errPipe[1]);
    return {child, errPipe[0]};
}

ProgramRun ProgramFileTest::Finish(Started started)
{
    const pid_t child = started.process;
    if (child < 0)
        return {};
    ProgramRun run;
    char buffer[4096];
    for (ssize_t got; (got = read(started.err, buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            run.err.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(started.err);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    run.maxResidentKiB = usage.ru_maxrss;
    return run;
}

} // namespace

// Past the limit the write fails and says so; the signal would have killed the
// program, and its message and the old file's content with it.
TEST_F(ProgramFileTest, AFileSizeLimitFailsTheExportAndKeepsTheOldFile)
{
    const std::string target = Path("documents/profile.dat");
    WriteBytes(target, "old content\n");
    const ProgramRun run = Start({"--export", target}, 64);
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvan: There is not enough space on the disk to save " + target + ".\n");
    EXPECT_EQ(ReadBytes(target), "old content\n");
    EXPECT_EQ(RawEntries(Path("documents")), std::vector<std::string>{"profile.dat"});
}

// Exports to one file at the same time each write a temporary file of their
// own and rename it over the file: all succeed, and the file is, whole, what
// one of them wrote.
TEST_F(ProgramFileTest, ExportsToOneFileAtTheSameTimeAllSucceedAndOneWinsWhole)
{
    constexpr int kExports = 30;
    const auto argumentsOf = [](const std::string& file, int i) {
        return std::vector<std::string>{"--export", file, "--thickness", std::to_string(5 + i)};
    };
    std::set<std::string> alone;
    for (int i = 0; i < kExports; ++i) {
        ASSERT_EQ(Start(argumentsOf("alone.svg", i)).status, 0);
        alone.insert(ReadBytes(Path("documents/alone.svg")));
    }
    ASSERT_EQ(alone.size(), std::size_t{kExports}) << "the exports must differ to tell them apart";
    ASSERT_EQ(unlink(Path("documents/alone.svg").c_str()), 0);

    int gate[2];
    ASSERT_EQ(pipe2(gate, O_CLOEXEC), 0);
    std::vector<Started> started;
    for (int i = 0; i < kExports; ++i)
        started.push_back(Launch(argumentsOf("wing.svg", i), std::nullopt, gate[0]));
    const std::string go(kExports, 'g');
    EXPECT_EQ(write(gate[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
    close(gate[0]);
    close(gate[1]);
    for (int i = 0; i < kExports; ++i) {
        const ProgramRun run = Finish(started[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(run.exited && run.status == 0) << "export " << i << ": " << run.status << " " << run.err;
    }
    EXPECT_EQ(alone.count(ReadBytes(Path("documents/wing.svg"))), 1u);
    EXPECT_EQ(RawEntries(Path("documents")), std::vector<std::string>{"wing.svg"});
}

// The byte 0xFF, which Qt would read as U+FFFD ("\xEF\xBF\xBD" on disk).
TEST_F(ProgramFileTest, ANameThatIsNotUtf8IsWrittenAndReadUnderExactlyThatName)
{
    const ProgramRun exported = Start({"--export", "w\xFF.dat"});
    ASSERT_TRUE(exported.exited);
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(RawEntries(Path("documents")), std::vector<std::string>{"w\xFF.dat"});

    // A document of that name, a look-alike with other values beside it.
    WriteBytes(Path("documents/d\xFF.kor"), kDocument);
    WriteBytes(Path("documents/d\xEF\xBF\xBD.kor"), "KORVAN airfoil 1\nthickness=30\ncamber=8\nangle=5\n");
    const ProgramRun exportedFrom = Start({"--export", "from.dat", "d\xFF.kor"});
    EXPECT_EQ(exportedFrom.status, 0) << exportedFrom.err;
    EXPECT_NE(ReadBytes(Path("documents/from.dat")).find("t=12.5 c=4"), std::string::npos)
        << ReadBytes(Path("documents/from.dat")).substr(0, 80);
}

// The window side: the file named on the command line is opened by its bytes
// and heads the recent-file list that the exit writes. The switch p opens the
// file and ends the run without a window.
TEST_F(ProgramFileTest, TheCommandLinesDocumentIsTheFileOfExactlyThatName)
{
    const std::string name = "d\xFF.kor";
    WriteBytes(Path("documents/" + name), kDocument);
    const ProgramRun run = Start({"-p", name});
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status;
    EXPECT_EQ(RawEntries(Path("documents")), std::vector<std::string>{name});
    // Kept as bytes, which the settings file writes escaped.
    EXPECT_NE(ReadBytes(SettingsFile()).find("File1=@ByteArray(" + Path("documents/d") + "\\xff.kor)"),
              std::string::npos)
        << ReadBytes(SettingsFile());
}

// A pipe would block the start for ever, and a huge file would be taken in
// whole. Either is refused; the run starts with the defaults, and its exit
// replaces it with the good settings.
TEST_F(ProgramFileTest, SettingsThatAreNoSettingsFileAreReplacedAtExit)
{
    WriteBytes(Path("documents/wing.kor"), kDocument);
    const std::string remembered = "File1=" + Path("documents/wing.kor");
    MakeSettingsFolder();
    const ProgramRun small = Start({"-p", "wing.kor"});
    ASSERT_TRUE(small.exited) << "ended by signal " << small.status;
    ASSERT_NE(ReadBytes(SettingsFile()).find(remembered), std::string::npos);

    ASSERT_EQ(unlink(SettingsFile().c_str()), 0);
    ASSERT_EQ(mkfifo(SettingsFile().c_str(), 0600), 0);
    const ProgramRun pipe = Start({"-p", "wing.kor"});
    ASSERT_TRUE(pipe.exited) << "ended by signal " << pipe.status << (pipe.status == SIGALRM ? ": it hung" : "");
    struct stat status {};
    ASSERT_EQ(stat(SettingsFile().c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_NE(ReadBytes(SettingsFile()).find(remembered), std::string::npos);

    // 50 MB of entries under the recent-file section.
    {
        std::ofstream huge(SettingsFile(), std::ios::binary | std::ios::trunc);
        huge << "[Recent%20File%20List]\n";
        const std::string entry(1000, 'x');
        for (int i = 0; i < 50'000; ++i)
            huge << "Entry" << i << "=" << entry << "\n";
    }
    const ProgramRun big = Start({"-p", "wing.kor"});
    ASSERT_TRUE(big.exited) << "ended by signal " << big.status;
    // The same run as with the small file, give or take what a run varies by.
    EXPECT_LT(big.maxResidentKiB, small.maxResidentKiB + 16 * 1024)
        << "small settings: " << small.maxResidentKiB << " KiB, huge ones: " << big.maxResidentKiB << " KiB";
    const std::string written = ReadBytes(SettingsFile());
    EXPECT_LT(written.size(), 4096u);
    EXPECT_NE(written.find(remembered), std::string::npos) << written.substr(0, 200);
}

// What needs no window starts without the window system's libraries, which
// cost more to load than the work itself; a picture loads them with the
// windows module, and is drawn all the same.
TEST_F(ProgramFileTest, OnlyPicturesAndWindowsLoadQt)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string file;
        std::string start; // what the file starts with
        bool loadsQt;
    };
    const std::vector<Case> cases{
        {{"--export", "a.svg", "--chord", "1000", "--inset", "2"}, "a.svg", "<?xml", false},
        {{"--export", "a.dat"}, "a.dat", "KORVAN Joukowski", false},
        {{"--export", "a.csv", "--angle", "3"}, "a.csv", "x,y,cp", false},
        {{"--export", "a.dxf", "--chord", "200,150"}, "a.dxf", "999\ndxflib", false},
        {{"--info", "--thickness", "15"}, "", "", false},
        {{"--version"}, "", "", false},
        {{"--export", "b.png"}, "b.png", "\x89PNG", true},
        {{"--export", "b.pdf", "--chord", "200,150"}, "b.pdf", "%PDF", true},
        {{"--export", "p.svg", "--pressure"}, "p.svg", "<?xml", true},
    };
    // The dynamic loader names on standard error every library it loads.
    setenv("LD_DEBUG", "files", 1);
    for (const Case& c : cases) {
        const ProgramRun run = Start(c.arguments);
        EXPECT_TRUE(run.exited && run.status == 0) << c.arguments[0] << " " << c.arguments[1] << ": " << run.status;
        EXPECT_EQ(run.err.find("libQt6Core") != std::string::npos, c.loadsQt) << c.arguments[1];
        if (!c.file.empty()) {
            const std::string content = ReadBytes(Path("documents/" + c.file));
            EXPECT_TRUE(content.starts_with(c.start)) << c.file;
        }
    }
    unsetenv("LD_DEBUG");
}

// A picture's command line is read and checked in full before the windows
// module is loaded: what is wrong with it is told, as for a text format,
// without Qt, and nothing is written.
TEST_F(ProgramFileTest, AWrongPictureCommandIsToldWithoutLoadingQt)
{
    WriteBytes(Path("documents/wing.kor"), kDocument);
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--export", "w.png", "--thickness", "99"},
         2,
         "korvan: --thickness: Please enter a number between 0 and 40.\n"},
        {{"--export", "w.png", "--dpi", "5"}, 2, "korvan: --dpi: Please enter an integer between 10 and 1200.\n"},
        {{"--export", "w.pdf", "--line-width", "9"},
         2,
         "korvan: --line-width: Please enter a number between 0.05 and 5.\n"},
        {{"--export", "w.pdf", "--chord", "200,20", "--inset", "5"},
         2,
         "korvan: --inset: 5 mm inside the outline leaves nothing of the rib of chord 20 mm\n"},
        {{"--export", "p.svg", "--pressure", "--chord", "100"},
         2,
         "korvan: --chord cannot be combined with --pressure\nTry 'korvan --help' for more information.\n"},
        {{"--export", "p.png", "--pressure", "--target-thickness", "90"}, 2, ""},
        {{"--thumbnail", "8", "wing.kor", "t.png"},
         2,
         "korvan: --thumbnail: Please enter an integer between 16 and 1024.\n"},
        {{"--thumbnail", "64", "wing.kor"},
         2,
         "korvan: --thumbnail needs the document and the picture to write\nTry 'korvan --help' for more "
         "information.\n"},
        {{"--export", "w.png", "missing.kor"}, 1, ""},
        {{"--thumbnail", "64", "wing.kor", "wing.kor"}, 1, ""},
    };
    for (const Case& c : cases) {
        const std::string what = c.arguments[0] + " " + c.arguments[1] + " " + c.arguments[2];
        const ProgramRun quiet = Start(c.arguments);
        EXPECT_TRUE(quiet.exited) << what;
        EXPECT_EQ(quiet.status, c.status) << what << ": " << quiet.err;
        if (!c.message.empty())
            EXPECT_EQ(quiet.err, c.message) << what;
        else
            EXPECT_TRUE(quiet.err.starts_with("korvan: ") && quiet.err.ends_with("\n")) << what << ": " << quiet.err;
        // The dynamic loader names on standard error every library it loads.
        setenv("LD_DEBUG", "files", 1);
        const ProgramRun logged = Start(c.arguments);
        unsetenv("LD_DEBUG");
        EXPECT_EQ(logged.status, c.status) << what;
        EXPECT_EQ(logged.err.find("libQt6Core"), std::string::npos) << what;
        EXPECT_EQ(logged.err.find("korvan-windows.so"), std::string::npos) << what;
    }
    EXPECT_EQ(RawEntries(Path("documents")), std::vector<std::string>{"wing.kor"});
}

// A picture is drawn off screen, which needs no runtime folder: where the one
// named cannot be made (another user's, or a folder that cannot be entered),
// standard error carries nothing but the program's own lines.
TEST_F(ProgramFileTest, APictureWithoutARuntimeFolderPrintsOnlyItsOwnLines)
{
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string previous = saved != nullptr ? saved : "";
    setenv("XDG_RUNTIME_DIR", "/proc/korvan-no-runtime-folder", 1);
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--export", "a.png"}, {"--export", "a.pdf", "--chord", "200,150"}, {"--export", "p.svg", "--pressure"}}) {
        const ProgramRun run = Start(arguments);
        EXPECT_TRUE(run.exited && run.status == 0) << arguments[1] << ": " << run.status;
        EXPECT_EQ(run.err, "") << arguments[1];
        EXPECT_FALSE(ReadBytes(Path("documents/" + arguments[1])).empty()) << arguments[1];
    }
    const ProgramRun refused = Start({"--export", "missing/a.png"});
    EXPECT_EQ(refused.err, "korvan: missing/a.png contains an invalid path.\n");
    setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
}

namespace {

// A copy of the program in a folder of its own, with the windows module at
// its place beside it, as an unpacked or copied installation has them.
class ProgramCopyTest : public ProgramFileTest {
protected:
    ProgramCopyTest()
    {
        namespace fs = std::filesystem;
        m_program = Path("copy/bin/korvan");
        m_module = fs::path(m_program).parent_path() / KORVAN_WINDOWS_MODULE_PLACE;
        fs::create_directories(fs::path(m_program).parent_path());
        fs::create_directories(fs::path(m_module).parent_path());
        // A hard link where the build lies on the same file system: the
        // program's own file is then the link's path all the same.
        if (link(KORVAN_PROGRAM, m_program.c_str()) != 0)
            fs::copy_file(KORVAN_PROGRAM, m_program);
    }

    void PlaceModule(const std::string& from, std::size_t size = std::string::npos) const
    {
        WriteBytes(m_module, ReadBytes(from).substr(0, size));
        chmod(m_module.c_str(), 0755);
    }

    // The run refused the module, in one line that names it, with status 1.
    static void ExpectRefused(const ProgramRun& run, const std::string& what)
    {
        ASSERT_TRUE(run.exited) << what << ": ended by signal " << run.status;
        EXPECT_EQ(run.status, 1) << what << ": " << run.err;
        EXPECT_TRUE(run.err.starts_with("korvan: cannot load the windows: ")) << what << ": " << run.err;
        EXPECT_TRUE(run.err.ends_with("\n") && run.err.find('\n') == run.err.size() - 1) << what << ": " << run.err;
        EXPECT_EQ(run.err.find("announcing module ran"), std::string::npos) << what;
    }

    std::string m_module;
};

std::optional<uid_t> OtherUser()
{
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == geteuid() || nobody->pw_uid == 0)
        return std::nullopt;
    return nobody->pw_uid;
}

} // namespace

// A cut module is mapped past its end, and the first touch there ended the
// process with a bus error and no word, at every start of the windows and at
// every thumbnail a file manager asks for. The file is checked before it is
// mapped.
TEST_F(ProgramCopyTest, AModuleCutShortIsRefusedWithAMessage)
{
    WriteBytes(Path("documents/wing.kor"), kDocument);
    const std::vector<std::pair<std::string, std::vector<std::string>>> starts{
        {"the windows", {}},
        {"a thumbnail", {"--thumbnail", "128", "wing.kor", "wing.png"}},
    };
    for (const std::size_t size : {1000u, 5000u, 65536u}) {
        PlaceModule(KORVAN_WINDOWS_MODULE_FILE, size);
        for (const auto& [start, arguments] : starts) {
            const ProgramRun run = Start(arguments);
            ExpectRefused(run, start + " with the first " + std::to_string(size) + " bytes");
            EXPECT_NE(run.err.find("cut short"), std::string::npos) << run.err;
        }
    }
    EXPECT_EQ(RawEntries(Path("documents")), std::vector<std::string>{"wing.kor"});
}

// Any local user may make a folder in /tmp: a copy or a link of the program
// there would run whatever module that user puts at its place, as whoever
// runs it. A module that anyone but its owner may change, or that is not the
// user's or root's, is refused, and so is one that is no regular file.
TEST_F(ProgramCopyTest, AModuleOthersMayChangeIsRefused)
{
    namespace fs = std::filesystem;
    const std::string moduleFolder = fs::path(m_module).parent_path();
    const std::string libFolder = fs::path(m_program).parent_path().parent_path() / "lib";
    const std::optional<uid_t> other = OtherUser();
    struct Case {
        std::string what;
        std::function<bool()> make; // false when the case cannot be made here
    };
    const std::vector<Case> cases{
        {"a module folder anyone may write to", [&] { return chmod(moduleFolder.c_str(), 0777) == 0; }},
        {"a folder above it its group may write to", [&] { return chmod(libFolder.c_str(), 0775) == 0; }},
        {"a module anyone may write to", [&] { return chmod(m_module.c_str(), 0757) == 0; }},
        {"a module that is a pipe",
         [&] { return unlink(m_module.c_str()) == 0 && mkfifo(m_module.c_str(), 0755) == 0; }},
        {"a module that is a folder",
         [&] { return unlink(m_module.c_str()) == 0 && mkdir(m_module.c_str(), 0755) == 0; }},
        {"a module another user owns", [&] { return other && chown(m_module.c_str(), *other, -1) == 0; }},
        {"a folder on its path that another user owns",
         [&] { return other && chown(libFolder.c_str(), *other, -1) == 0; }},
    };

    // The same module, where only the user may change it, runs: it is only
    // what others may do that is refused, also below a sticky /tmp.
    PlaceModule(KORVAN_ANNOUNCING_MODULE);
    const ProgramRun trusted = Start({});
    EXPECT_TRUE(trusted.exited && trusted.status == 0) << trusted.status << ": " << trusted.err;
    EXPECT_EQ(trusted.err, "the announcing module ran\n");

    std::vector<std::string> notMade;
    for (const Case& c : cases) {
        fs::remove_all(m_module);
        PlaceModule(KORVAN_ANNOUNCING_MODULE);
        chmod(moduleFolder.c_str(), 0755);
        chmod(libFolder.c_str(), 0755);
        if (chown(libFolder.c_str(), geteuid(), -1) != 0 && geteuid() == 0)
            ADD_FAILURE() << "cannot give " << libFolder << " back";
        if (!c.make()) {
            notMade.push_back(c.what);
            continue;
        }
        ExpectRefused(Start({}), c.what);
        ExpectRefused(Start({"--export", "wing.png"}), c.what + ", for a picture");
    }
    if (!notMade.empty())
        GTEST_SKIP() << "another user's files need root and a user 'nobody'; not tried: " << notMade.front()
                     << (notMade.size() > 1 ? " and " + notMade.back() : "");
}

namespace {

// The files that the dynamic loader's log (LD_DEBUG=files) says needed library.
std::vector<std::string> NeedersOf(const std::string& log, const std::string& library)
{
    std::vector<std::string> needers;
    const std::string mark = "file=" + library + " [0];  needed by ";
    for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
        const std::size_t from = at + mark.size();
        needers.push_back(log.substr(from, log.find(' ', from) - from));
    }
    return needers;
}

} // namespace

// Qt's charts bring Qt's OpenGL with them, and SVG pictures Qt's Svg: a start
// of the windows needs neither, and loads the charts' module only for a chart.
// Qt's own image plugin for SVG icons may still take Svg, as any Qt program's does.
TEST_F(ProgramFileTest, TheWindowsStartWithoutTheChartsLibraries)
{
    struct Case {
        std::vector<std::string> arguments;
        bool chart;
    };
    const std::vector<Case> cases{
        {{}, false},
        {{"--export", "p.svg", "--pressure"}, true},
    };
    // The dynamic loader names on standard error every library it loads.
    setenv("LD_DEBUG", "files", 1);
    setenv("KORVAN_EXIT_AFTER_FIRST_PAINT", "1", 1);
    for (const Case& c : cases) {
        const std::string what = c.chart ? "a chart" : "the windows";
        const ProgramRun run = Start(c.arguments);
        EXPECT_TRUE(run.exited && run.status == 0) << what << ": " << run.status;
        EXPECT_FALSE(NeedersOf(run.err, "libQt6Widgets.so.6").empty()) << what;
        for (const char* library : {"libQt6Charts.so.6", "libQt6OpenGL.so.6", "libQt6OpenGLWidgets.so.6"})
            EXPECT_EQ(NeedersOf(run.err, library).empty(), !c.chart) << what << ": " << library;
        if (!c.chart) {
            for (const std::string& needer : NeedersOf(run.err, "libQt6Svg.so.6"))
                EXPECT_NE(needer.find("/imageformats/"), std::string::npos) << "Qt Svg needed by " << needer;
        }
    }
    unsetenv("KORVAN_EXIT_AFTER_FIRST_PAINT");
    unsetenv("LD_DEBUG");
}
