// What a save leaves beside the document, and under which name: the exact bytes
// of a name that is not UTF-8, no temporary file, and the replaced file's owner.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DocumentTestSupport.h"
#include "MessageBoxLog.h"
#include "document/AirfoilFileForm.h"

using namespace korvan::app;
using namespace korvan::document;
using namespace korvan::profile;

namespace {

constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

class DocumentFileNameTest : public testing::Test {
protected:
    std::string Folder() const { return m_dir.path().toStdString(); }
    std::string Path(const std::string& name) const { return Folder() + "/" + name; }

    QTemporaryDir m_dir;
    korvan::test::MessageBoxLog m_boxes;
};

} // namespace

// Qt would turn the byte 0xFF into U+FFFD, which is "\xEF\xBF\xBD" on disk.
TEST_F(DocumentFileNameTest, ANameThatIsNotUtf8IsTheFilesExactName)
{
    const std::string name = "w\xFF.kvn";
    const std::string lookAlike = "w\xEF\xBF\xBD.kvn";
    const AirfoilParameters values{12.5, 4.0, -3};
    CKORVANDoc saved;
    saved.SetParameters(values);
    ASSERT_TRUE(saved.OnSaveDocument(Path(name).c_str()));
    EXPECT_EQ(RawEntries(Folder()), std::vector<std::string>{name});
    EXPECT_EQ(ReadBytes(Path(name)), AirfoilFileForm::Write(values));

    // With a look-alike beside it, each name still opens its own file.
    WriteBytes(Path(lookAlike), AirfoilFileForm::Write({30.0, 8.0, 5}));
    CKORVANDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(Path(name).c_str()));
    ExpectSameBits(reopened.GetParameters(), values);
    EXPECT_TRUE(m_boxes.Take().empty());
}

// A save of an earlier version killed between writing and renaming left its
// temporary file under the one name those versions wrote every save of the
// document under; the document's next save takes it away. A file under a
// name like this version's own temporary ones stays: its saves leave none
// behind where the file system lets them write a file without a name, and
// finding them would mean reading the whole folder at every save. Whatever is
// not a leftover of ours stays too, and nothing of either kind keeps the save
// from going on beside it.
TEST_F(DocumentFileNameTest, TheNextSaveRemovesTheStaleTemporaryFileOfEarlierVersionsOnly)
{
    const std::string document = Path("airfoil.kvn");
    const std::string earlier = Path(".airfoil.kvn.korvan-save");
    const std::string unique = Path(".airfoil.kvn.00000000deadbeef.korvan-save");
    const std::vector<std::string> temporaries{earlier, unique};
    WriteBytes(document, AirfoilFileForm::Write({1.0, 2.0, 3}));
    for (const std::string& temporary : temporaries)
        WriteBytes(temporary, "KORVAN airfoil 1\nthickn");
    CKORVANDoc saved;
    saved.SetParameters({12.5, 4.0, -3});
    ASSERT_TRUE(saved.OnSaveDocument(document.c_str()));
    EXPECT_EQ(RawEntries(Folder()),
              (std::vector<std::string>{".airfoil.kvn.00000000deadbeef.korvan-save", "airfoil.kvn"}));
    EXPECT_EQ(ReadBytes(unique), "KORVAN airfoil 1\nthickn");
    EXPECT_EQ(ReadBytes(document), AirfoilFileForm::Write({12.5, 4.0, -3}));
    ASSERT_EQ(unlink(unique.c_str()), 0);

    // Not ours: a link to another file, a second name of another file, and a
    // temporary file that a save still running holds.
    WriteBytes(Path("other"), "someone else's");
    const struct {
        const char* name;
        int (*make)(const char* other, const char* temporary);
    } foreign[] = {
        {"a symbolic link", [](const char* other, const char* at) { return symlink(other, at); }},
        {"a hard link", [](const char* other, const char* at) { return link(other, at); }},
    };
    for (const auto& thing : foreign) {
        for (const std::string& temporary : temporaries) {
            SCOPED_TRACE(std::string(thing.name) + " at " + temporary);
            ASSERT_EQ(thing.make(Path("other").c_str(), temporary.c_str()), 0);
            EXPECT_TRUE(saved.OnSaveDocument(document.c_str()));
            EXPECT_TRUE(m_boxes.Take().empty());
            EXPECT_EQ(ReadBytes(Path("other")), "someone else's");
            EXPECT_EQ(ReadBytes(temporary), "someone else's");
            EXPECT_EQ(ReadBytes(document), AirfoilFileForm::Write({12.5, 4.0, -3}));
            ASSERT_EQ(unlink(temporary.c_str()), 0);
        }
    }
    for (const std::string& temporary : temporaries) {
        WriteBytes(temporary, "being written");
        const int held = open(temporary.c_str(), O_RDONLY);
        ASSERT_GE(held, 0);
        ASSERT_EQ(flock(held, LOCK_EX), 0);
        EXPECT_TRUE(saved.OnSaveDocument(document.c_str()));
        EXPECT_TRUE(m_boxes.Take().empty());
        close(held);
        EXPECT_EQ(ReadBytes(temporary), "being written");
        ASSERT_EQ(unlink(temporary.c_str()), 0);
    }
    EXPECT_EQ(RawEntries(Folder()), (std::vector<std::string>{"airfoil.kvn", "other"}));
}

// Until its content is whole, a save's file has no name in the folder, so a
// save killed while writing leaves nothing behind: the folder's watch sees
// every write before the first name appears. Only where the file system can
// make a file without a name.
TEST_F(DocumentFileNameTest, ASaveNamesItsFileOnlyOnceItsContentIsWritten)
{
    const int unnamed = open(Folder().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        GTEST_SKIP() << "this file system makes no file without a name";
    ASSERT_GE(unnamed, 0);
    close(unnamed);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, Folder().c_str(), IN_CREATE | IN_MOVED_TO | IN_MODIFY), 0);
    const std::string document = Path("airfoil.kvn");
    // A new document, then one that replaces it.
    for (const double thickness : {12.5, 15.0}) {
        SCOPED_TRACE(thickness);
        CKORVANDoc saved;
        saved.SetParameters({thickness, 4.0, -3});
        ASSERT_TRUE(saved.OnSaveDocument(document.c_str()));
        std::vector<std::pair<std::uint32_t, std::string>> events;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                events.emplace_back(event->mask, event->len > 0 ? event->name : "");
                at += sizeof(inotify_event) + event->len;
            }
        }
        const auto named = [](const auto& event) { return (event.first & (IN_CREATE | IN_MOVED_TO)) != 0; };
        const auto written = [](const auto& event) { return (event.first & IN_MODIFY) != 0; };
        const auto firstName = std::find_if(events.begin(), events.end(), named);
        const auto lastWrite = std::find_if(events.rbegin(), events.rend(), written);
        ASSERT_NE(lastWrite, events.rend()) << "the watch saw no write";
        EXPECT_LT(lastWrite.base() - 1 - events.begin(), firstName - events.begin())
            << "written under the name " << lastWrite->second;
        EXPECT_EQ(ReadBytes(document), AirfoilFileForm::Write({thickness, 4.0, -3}));
        EXPECT_EQ(RawEntries(Folder()), std::vector<std::string>{"airfoil.kvn"});
    }
    close(watch);
}

// Root saving another user's document: it stays that user's, with its mode.
TEST_F(DocumentFileNameTest, AReplacedFileKeepsItsOwnerGroupAndMode)
{
    const std::string document = Path("airfoil.kvn");
    WriteBytes(document, AirfoilFileForm::Write({1.0, 2.0, 3}));
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(document.c_str(), kOtherUser, kOtherGroup), 0);
    }
    ASSERT_EQ(chmod(document.c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(stat(document.c_str(), &before), 0);

    CKORVANDoc saved;
    saved.SetParameters({12.5, 4.0, -3});
    ASSERT_TRUE(saved.OnSaveDocument(document.c_str()));
    struct stat after {};
    ASSERT_EQ(stat(document.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "the file was not replaced";
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(RawEntries(Folder()), std::vector<std::string>{"airfoil.kvn"});
}

// A save through a symbolic link writes its target and keeps the link.
TEST_F(DocumentFileNameTest, ASaveThroughALinkReplacesItsTarget)
{
    ASSERT_EQ(mkdir(Path("real").c_str(), 0755), 0);
    WriteBytes(Path("real/airfoil.kvn"), AirfoilFileForm::Write({1.0, 2.0, 3}));
    ASSERT_EQ(symlink("real/airfoil.kvn", Path("link.kvn").c_str()), 0);
    CKORVANDoc saved;
    saved.SetParameters({12.5, 4.0, -3});
    ASSERT_TRUE(saved.OnSaveDocument(Path("link.kvn").c_str()));
    struct stat status {};
    ASSERT_EQ(lstat(Path("link.kvn").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadBytes(Path("real/airfoil.kvn")), AirfoilFileForm::Write({12.5, 4.0, -3}));
    EXPECT_EQ(RawEntries(Path("real")), std::vector<std::string>{"airfoil.kvn"});
}
