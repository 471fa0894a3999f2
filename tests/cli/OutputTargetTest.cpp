// Where the tool's output may not go: over the document it reads, through a
// circle of links, into a pipe or a device, or to no name at all. And what a
// save meets in a folder it shares: whatever others left beside its file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ToolTestSupport.h"

namespace {

const std::string kDocument = "KORVAN airfoil 1\nthickness=12\ncamber=4\nangle=0\n";
constexpr uid_t kOtherUser = 65534;

// What a folder's entries are: which file each name reaches, of which kind,
// where a link points and what a regular file holds.
struct EntryState {
    ino_t inode;
    mode_t mode;
    std::string content;

    bool operator==(const EntryState&) const = default;
};

void PrintTo(const EntryState& state, std::ostream* out)
{
    *out << "inode " << state.inode << ", mode " << std::oct << state.mode << std::dec << ", "
         << testing::PrintToString(state.content);
}

std::map<std::string, EntryState> StateOf(const std::string& folder)
{
    std::map<std::string, EntryState> state;
    for (const std::string& name : RawEntries(folder)) {
        const std::string path = folder + "/" + name;
        struct stat status {};
        EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
        std::string content;
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t length = readlink(path.c_str(), target, sizeof target);
            content.assign(target, length > 0 ? static_cast<std::size_t>(length) : 0);
        } else if (S_ISREG(status.st_mode)) {
            content = ReadBytes(path);
        }
        state[name] = {status.st_ino, status.st_mode, content};
    }
    return state;
}

struct Refusal {
    std::vector<std::string> arguments;
    std::string message;
};

// Each refusal ends with status 1 and its message, and leaves the folder's
// entries exactly as they were.
void ExpectRefusedLeavingTheFolder(const TemporaryFolder& folder, const std::vector<Refusal>& refusals)
{
    const std::map<std::string, EntryState> before = StateOf(folder.Folder());
    for (const Refusal& refusal : refusals) {
        ExpectRefused(refusal.arguments, 1, refusal.message + "\n");
        EXPECT_EQ(StateOf(folder.Folder()), before);
    }
}

// The document under its own name, a second hard link and a symbolic link:
// whichever names the output, the document stays, and so do its names.
TEST(OutputTarget, NeverTheDocumentThatIsRead)
{
    TemporaryFolder folder;
    const std::string document = folder.Path("wing.kvn");
    WriteBytes(document, kDocument);
    const std::string hard = folder.Path("hard.png");
    const std::string soft = folder.Path("soft.png");
    ASSERT_EQ(link(document.c_str(), hard.c_str()), 0);
    ASSERT_EQ(symlink("wing.kvn", soft.c_str()), 0);
    // Documents under names that the export takes for its formats.
    const std::string dat = folder.Path("wing.dat");
    WriteBytes(dat, kDocument);
    const std::string svg = folder.Path("hard.svg");
    ASSERT_EQ(link(document.c_str(), svg.c_str()), 0);

    const auto itself = [](const std::string& output, const std::string& read) {
        return output + " is the document " + read + " itself: write to another file.";
    };
    ExpectRefusedLeavingTheFolder(folder, {
                                              {{"--thumbnail", "64", document, document}, itself(document, document)},
                                              {{"--thumbnail", "64", document, hard}, itself(hard, document)},
                                              {{"--thumbnail", "64", document, soft}, itself(soft, document)},
                                              {{"--thumbnail", "64", soft, document}, itself(document, soft)},
                                              {{"--export", dat, dat}, itself(dat, dat)},
                                              {{"--export", svg, "--chord", "200", document}, itself(svg, document)},
                                              {{"--export", soft, document}, itself(soft, document)},
                                          });
    EXPECT_EQ(ReadBytes(document), kDocument);
}

// A save through a circle of links would put a file in place of the last link.
TEST(OutputTarget, ACircleOfLinksIsAnInvalidPathAsForReading)
{
    TemporaryFolder folder;
    const std::string document = folder.Path("wing.kvn");
    WriteBytes(document, kDocument);
    const std::string self = folder.Path("self.svg");
    const std::string first = folder.Path("first.png");
    const std::string second = folder.Path("second.png");
    ASSERT_EQ(symlink("self.svg", self.c_str()), 0);
    ASSERT_EQ(symlink("second.png", first.c_str()), 0);
    ASSERT_EQ(symlink("first.png", second.c_str()), 0);

    ExpectRefusedLeavingTheFolder(folder,
                                  {
                                      {{"--info", self}, self + " contains an invalid path."},
                                      {{"--export", self}, self + " contains an invalid path."},
                                      {{"--export", first, "--pressure"}, first + " contains an invalid path."},
                                      {{"--thumbnail", "64", document, second}, second + " contains an invalid path."},
                                  });
}

// Renaming over a pipe, a socket or a device would replace it; opening one to
// write could wait for ever. A reader holds the pipe open, so that a writer
// would not wait but leave bytes in it.
TEST(OutputTarget, NoPipeNoDeviceAndNoEmptyName)
{
    TemporaryFolder folder;
    const std::string document = folder.Path("wing.kvn");
    WriteBytes(document, kDocument);
    const std::string pipe = folder.Path("pipe.svg");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const std::string toPipe = folder.Path("to-pipe.dat");
    ASSERT_EQ(symlink("pipe.svg", toPipe.c_str()), 0);
    const std::string null = folder.Path("null.svg");
    ASSERT_EQ(symlink("/dev/null", null.c_str()), 0);

    const std::string socketPath = folder.Path("socket.png");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const std::string picture = folder.Path("out.png");
    const std::string empty = "The file name is empty.";
    ExpectRefusedLeavingTheFolder(
        folder, {
                    {{"--export", pipe}, pipe + " is a named pipe or a socket, not a file."},
                    {{"--thumbnail", "64", document, pipe}, pipe + " is a named pipe or a socket, not a file."},
                    {{"--export", toPipe}, toPipe + " is a named pipe or a socket, not a file."},
                    {{"--export", socketPath, "--pressure"}, socketPath + " is a named pipe or a socket, not a file."},
                    {{"--export", null, "--chord", "200"}, null + " is a device, not a file."},
                    {{"--thumbnail", "64", document, "/dev/null"}, "/dev/null is a device, not a file."},
                    {{"--thumbnail", "64", document, ""}, empty},
                    {{"--thumbnail", "64", "", picture}, empty},
                    {{"--info", ""}, empty},
                    {{"--export", folder.Path("out.svg"), ""}, empty},
                });
    char byte = 0;
    EXPECT_LE(read(reader, &byte, 1), 0) << "something was written into the pipe";
    close(reader);
    close(listener);
    struct stat status {};
    ASSERT_EQ(stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// A save's temporary name is its own: what another save, a person or an
// earlier version left beside the file under such a name blocks no save, and
// stays as it was.
TEST(OutputTarget, WhatOthersLeftBesideTheFileBlocksNoSave)
{
    TemporaryFolder folder;
    const std::string target = folder.Path("out.svg");
    WriteBytes(folder.Path("elsewhere"), "someone else's");
    const std::string fixedName = folder.Path(".out.svg.korvan-save");
    const std::string uniqueName = folder.Path(".out.svg.0123456789abcdef.korvan-save");
    const struct {
        const char* name;
        void (*make)(const std::string& elsewhere, const std::string& at);
    } leftovers[] = {
        {"a folder", [](const std::string&, const std::string& at) { ASSERT_EQ(mkdir(at.c_str(), 0755), 0); }},
        {"a symbolic link", [](const std::string& elsewhere,
                               const std::string& at) { ASSERT_EQ(symlink(elsewhere.c_str(), at.c_str()), 0); }},
        {"a hard link", [](const std::string& elsewhere,
                           const std::string& at) { ASSERT_EQ(link(elsewhere.c_str(), at.c_str()), 0); }},
    };
    for (const auto& leftover : leftovers) {
        for (const std::string& at : {fixedName, uniqueName}) {
            SCOPED_TRACE(std::string(leftover.name) + " at " + at);
            leftover.make(folder.Path("elsewhere"), at);
            const std::map<std::string, EntryState> before = StateOf(folder.Folder());
            const ToolRun run = RunTool({"--export", target});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(ReadBytes(target).starts_with("<?xml")) << ReadBytes(target);
            std::map<std::string, EntryState> after = StateOf(folder.Folder());
            after.erase("out.svg");
            std::map<std::string, EntryState> expected = before;
            expected.erase("out.svg");
            EXPECT_EQ(after, expected);
            ASSERT_EQ(remove(at.c_str()), 0);
        }
    }

    // One that a save still running holds.
    WriteBytes(fixedName, "being written");
    const int held = open(fixedName.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const ToolRun run = RunTool({"--export", target, "--thickness", "15"});
    EXPECT_EQ(run.status, 0) << run.err;
    close(held);
    EXPECT_EQ(ReadBytes(fixedName), "being written");
    EXPECT_EQ(RawEntries(folder.Folder()), (std::vector<std::string>{".out.svg.korvan-save", "elsewhere", "out.svg"}));
}

// The temporary name holds a cut title, so that a name as long as a folder
// entry may be still has room for it; saves over it still go on side by side.
TEST(OutputTarget, ANameAsLongAsAFolderEntryMayBe)
{
    TemporaryFolder folder;
    const std::string name = std::string(NAME_MAX - 4, 'w') + ".svg";
    for (const char* thickness : {"10", "15"}) {
        const ToolRun run = RunTool({"--export", folder.Path(name), "--thickness", thickness});
        EXPECT_EQ(run.status, 0) << run.err;
    }
    EXPECT_NE(ReadBytes(folder.Path(name)).find("t=15"), std::string::npos);
    EXPECT_EQ(RawEntries(folder.Folder()), std::vector<std::string>{name});
}

// In a shared folder, a temporary file that another user's interrupted save
// left is theirs to remove; this user's saves go on beside it.
TEST(OutputTarget, AnotherUsersLeftoverBlocksNoSave)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can leave a file of another user's here";
    TemporaryFolder folder;
    const std::string target = folder.Path("out.svg");
    for (const char* name : {".out.svg.korvan-save", ".out.svg.0123456789abcdef.korvan-save"}) {
        WriteBytes(folder.Path(name), "KORVAN airf");
        ASSERT_EQ(chown(folder.Path(name).c_str(), kOtherUser, kOtherUser), 0);
    }
    const std::map<std::string, EntryState> before = StateOf(folder.Folder());
    for (const char* thickness : {"10", "15"}) {
        const ToolRun run = RunTool({"--export", target, "--thickness", thickness});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(ReadBytes(target).find("t=" + std::string(thickness)), std::string::npos) << thickness;
    }
    std::map<std::string, EntryState> after = StateOf(folder.Folder());
    after.erase("out.svg");
    EXPECT_EQ(after, before);
    for (const auto& [name, state] : after) {
        struct stat status {};
        ASSERT_EQ(stat(folder.Path(name).c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, kOtherUser) << name;
    }
}

} // namespace
