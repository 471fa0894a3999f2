// Copies of unsaved documents, kept when the program must end without asking:
// their names, the folder they go to and how they are written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "RawFiles.h"
#include "application/RecoveryCopies.h"
#include "docview/CArchive.h"
#include "docview/CDocument.h"

using namespace korvan::docview;

namespace {

using korvan::application::DescribeRecoveryCopies;
using korvan::application::RecoveryCopy;
using korvan::application::RecoveryFileName;
using korvan::application::RecoveryFolderFor;
using korvan::application::WriteRecoveryCopies;

// A document whose file form is the text it was given.
class TextDocument : public CDocument {
public:
    // The title becomes the copy's file name, and the flag decides whether a copy is made at all.
    TextDocument(const char* title, std::string text, bool modified) : m_text(std::move(text))
    {
        SetTitle(title);
        SetModifiedFlag(modified);
    }
    // The copies are compared byte for byte with this text, so each test's text brings its own
    // line end.
    void Serialize(CArchive& ar) override { ar.WriteString(m_text); }

private:
    std::string m_text;
};

// Uses lstat, so a link would be reported itself and not its target. The mask drops the file type
// and keeps the permission bits. If the call fails, the zeroed struct yields 0 and the expectation
// names the path.
mode_t ModeOf(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

class RecoveryCopies : public testing::Test {
protected:
    // The fixture does not create this folder. Tests that need it beforehand make it themselves;
    // the others see whether the writer makes the whole chain.
    std::string Folder() const { return m_root.path().toStdString() + "/state/korvan/recovered"; }
    std::string Root() const { return m_root.path().toStdString(); }

    // Hands over plain pointers while the caller's vector keeps ownership, so the documents must
    // outlive the call. The result has one entry for each modified document, also when its copy
    // failed.
    std::vector<RecoveryCopy> Write(const std::vector<std::unique_ptr<TextDocument>>& documents,
                                    const std::string& folder) const
    {
        std::vector<CDocument*> pointers;
        for (const auto& pDoc : documents)
            pointers.push_back(pDoc.get());
        return WriteRecoveryCopies(pointers, folder);
    }

    // A fresh folder for each test, removed with its content when the fixture is destroyed.
    QTemporaryDir m_root;
};

TEST(RecoveryFileName, KeepsTitlesAndMakesAnythingElseAPlainNameInTheFolder)
{
    // A leading dot or dash becomes an underscore, and so does each slash; dots further on stay.
    // Thus "../../.ssh/authorized_keys" starts with "_." for its first two dots, then "_.." for
    // the slash and the next two.
    const struct {
        std::string title;
        std::string name;
    } cases[] = {
        {"KORVAN1", "KORVAN1"},
        {"wing.kvn", "wing.kvn"},
        {"Flügel 3", "Flügel 3"},
        {"../../.ssh/authorized_keys", "_._.._.ssh_authorized_keys"},
        {"..", "_."},
        {".", "_"},
        {".hidden", "_hidden"},
        {"-rf", "_rf"},
        {"a\nb\tc\x7f", "a_b_c_"},
        // Bytes that are no UTF-8: stray, overlong, a surrogate; then a C1 control.
        {"x\xff\xfe", "x__"},
        {"\xc0\xaf", "__"},
        {"\xed\xa0\x80", "___"},
        {"a\xc2\x85", "a_"},
        {"", "untitled"},
        {std::string(300, 'a'), std::string(200, 'a')},
        // A character that does not fit whole is left out whole.
        {std::string(199, 'a') + "\xc3\xbc", std::string(199, 'a')},
    };
    // Bytes that form no valid character are replaced one by one, so the three-byte surrogate
    // gives three underscores, while the valid two-byte control character gives one. Names end at
    // 200 bytes: 199 letters plus a two-byte character would be 201, so 199 remain.
    for (const auto& c : cases)
        EXPECT_EQ(RecoveryFileName(c.title), c.name) << c.title;
}

TEST(RecoveryFolder, IsTheStateHomeFromTheEnvironmentOrTheDefault)
{
    const struct {
        // A null pointer stands for a variable that is not set, which is a different case from one
        // set to an empty string.
        const char* stateHome;
        std::string folder;
    } cases[] = {
        {"/srv/state", "/srv/state/korvan/recovered"},
        // A relative path is no state home: the default stands.
        {"state", "/home/pilot/.local/state/korvan/recovered"},
        {"", "/home/pilot/.local/state/korvan/recovered"},
        {nullptr, "/home/pilot/.local/state/korvan/recovered"},
    };
    // Overwrites any existing HOME, so the expected defaults do not depend on who runs the test.
    setenv("HOME", "/home/pilot", 1);
    // The order of the rows matters to the check after the loop: the last one leaves
    // XDG_STATE_HOME unset, so that check gets the default below HOME.
    for (const auto& c : cases) {
        if (c.stateHome != nullptr)
            setenv("XDG_STATE_HOME", c.stateHome, 1);
        else
            unsetenv("XDG_STATE_HOME");
        EXPECT_EQ(RecoveryFolderFor("korvan"), c.folder) << (c.stateHome != nullptr ? c.stateHome : "(unset)");
    }
    // The program's name is a folder's name too.
    EXPECT_EQ(RecoveryFolderFor("../korvan"), "/home/pilot/.local/state/_._korvan/recovered");
}

TEST_F(RecoveryCopies, OnlyModifiedDocumentsAreWrittenInTheirFileFormIntoAPrivateFolder)
{
    ASSERT_TRUE(m_root.isValid());
    std::vector<std::unique_ptr<TextDocument>> documents;
    documents.push_back(std::make_unique<TextDocument>("KORVAN1", "first\n", true));
    documents.push_back(std::make_unique<TextDocument>("KORVAN2", "second\n", false));
    documents.push_back(std::make_unique<TextDocument>("wing.kvn", "third\n", true));
    // The umask has no say: a copy its owner could not read back would keep nothing.
    const mode_t umaskBefore = umask(0277);
    // Under the mask 0277 a file requested with mode 0600 would come out as 0400 and a folder
    // requested with 0700 as 0500. The modes checked below therefore show that the mask was
    // overcome.
    const std::vector<RecoveryCopy> copies = Write(documents, Folder());
    // The mask belongs to the whole process, so it is put back before an assertion can leave the
    // test.
    umask(umaskBefore);

    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].path, Folder() + "/KORVAN1");
    EXPECT_EQ(copies[1].path, Folder() + "/wing.kvn");
    EXPECT_EQ(ReadBytes(Folder() + "/KORVAN1"), "first\n");
    EXPECT_EQ(ReadBytes(Folder() + "/wing.kvn"), "third\n");
    // Nothing else, no temporary file left behind.
    EXPECT_EQ(RawEntries(Folder()), (std::vector<std::string>{"KORVAN1", "wing.kvn"}));
    EXPECT_EQ(ModeOf(Folder()), 0700u);
    // Folders created on the way to the last one must be private as well.
    EXPECT_EQ(ModeOf(Root() + "/state"), 0700u);
    EXPECT_EQ(ModeOf(Folder() + "/KORVAN1"), 0600u);
    EXPECT_EQ(DescribeRecoveryCopies(copies),
              "unsaved changes were kept in \"" + Folder() + "/KORVAN1\", \"" + Folder() + "/wing.kvn\"");
}

TEST_F(RecoveryCopies, NoModifiedDocumentMakesNoFolder)
{
    std::vector<std::unique_ptr<TextDocument>> documents;
    documents.push_back(std::make_unique<TextDocument>("KORVAN1", "first\n", false));
    const std::vector<RecoveryCopy> copies = Write(documents, Folder());
    EXPECT_TRUE(copies.empty());
    // Looks at the topmost folder the writer would have had to create, so a partly made chain
    // would be noticed too.
    EXPECT_FALSE(std::filesystem::exists(Root() + "/state"));
    EXPECT_EQ(DescribeRecoveryCopies(copies), "no document had unsaved changes");
}

TEST_F(RecoveryCopies, ACopyNeverReplacesOrFollowsWhatIsThere)
{
    std::filesystem::create_directories(Folder());
    WriteBytes(Folder() + "/wing.kvn", "earlier\n");
    WriteBytes(Folder() + "/wing-2.kvn", "earlier too\n");
    WriteBytes(Root() + "/elsewhere", "not ours\n");
    // The link occupies the name KORVAN1. Writing through it would change the file elsewhere,
    // whose content is checked at the end.
    ASSERT_EQ(symlink((Root() + "/elsewhere").c_str(), (Folder() + "/KORVAN1").c_str()), 0);

    std::vector<std::unique_ptr<TextDocument>> documents;
    documents.push_back(std::make_unique<TextDocument>("wing.kvn", "one\n", true));
    documents.push_back(std::make_unique<TextDocument>("wing.kvn", "two\n", true));
    documents.push_back(std::make_unique<TextDocument>("KORVAN1", "three\n", true));
    const std::vector<RecoveryCopy> copies = Write(documents, Folder());

    ASSERT_EQ(copies.size(), 3u);
    // The number goes before the extension and counts up to the first free name. wing.kvn and
    // wing-2.kvn exist, so the first copy gets 3; that copy then occupies its name and the second
    // document of the same title gets 4.
    EXPECT_EQ(copies[0].path, Folder() + "/wing-3.kvn");
    EXPECT_EQ(copies[1].path, Folder() + "/wing-4.kvn");
    EXPECT_EQ(copies[2].path, Folder() + "/KORVAN1-2");
    EXPECT_EQ(ReadBytes(Folder() + "/wing-3.kvn"), "one\n");
    EXPECT_EQ(ReadBytes(Folder() + "/wing-4.kvn"), "two\n");
    EXPECT_EQ(ReadBytes(Folder() + "/KORVAN1-2"), "three\n");
    EXPECT_EQ(ReadBytes(Folder() + "/wing.kvn"), "earlier\n");
    EXPECT_EQ(ReadBytes(Folder() + "/wing-2.kvn"), "earlier too\n");
    EXPECT_EQ(ReadBytes(Root() + "/elsewhere"), "not ours\n");
}

TEST_F(RecoveryCopies, AFolderThatIsALinkIsRefusedAndAnOpenOneMadePrivate)
{
    std::filesystem::create_directories(Root() + "/state/korvan");
    std::filesystem::create_directories(Root() + "/other");
    // Only the last folder of the path is a link; the ones above it are real.
    ASSERT_EQ(symlink((Root() + "/other").c_str(), Folder().c_str()), 0);
    std::vector<std::unique_ptr<TextDocument>> documents;
    documents.push_back(std::make_unique<TextDocument>("KORVAN1", "first\n", true));
    const std::vector<RecoveryCopy> refused = Write(documents, Folder());
    ASSERT_EQ(refused.size(), 1u);
    // A failed copy still has its entry, marked by an empty path, so that the description can name
    // the document and the reason.
    EXPECT_TRUE(refused[0].path.empty());
    EXPECT_TRUE(RawEntries(Root() + "/other").empty());
    EXPECT_EQ(DescribeRecoveryCopies(refused),
              "the changes to \"KORVAN1\" could not be kept: the folder is a link (" + Folder() + ")");

    // Removes the link itself and leaves the folder it points to.
    ASSERT_EQ(unlink(Folder().c_str()), 0);
    ASSERT_EQ(mkdir(Folder().c_str(), 0755), 0);
    // The mode given to mkdir is cut down by the umask, so chmod makes sure the folder really
    // starts out open to others.
    ASSERT_EQ(chmod(Folder().c_str(), 0755), 0);
    // The refused attempt must have left the document marked as modified, or this second call
    // would find nothing to write.
    const std::vector<RecoveryCopy> kept = Write(documents, Folder());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].path, Folder() + "/KORVAN1");
    EXPECT_EQ(ModeOf(Folder()), 0700u);
}

} // namespace
