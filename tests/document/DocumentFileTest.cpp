// Opening and saving the program's document through the framework's file side.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "MessageBoxLog.h"
#include "document/AirfoilFileForm.h"

using namespace korvan::app;
using namespace korvan::core;
using namespace korvan::document;
using namespace korvan::profile;

namespace {

using Limits = std::numeric_limits<double>;

// Expected whenever the path can be reached but what lies there is not a document, be it a file
// with foreign content or a pipe.
constexpr const char* kUnexpectedFormat = "Unexpected file format.";

class DocumentFileTest : public testing::Test {
protected:
    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // The count comes first because front() of an empty vector is undefined. ASSERT_EQ leaves only
    // this helper, so after a wrong count the calling test still runs its remaining checks.
    void ExpectOneMessage(const std::string& text)
    {
        const std::vector<korvan::test::MessageBoxLog::Entry> boxes = m_boxes.Take();
        ASSERT_EQ(boxes.size(), 1u);
        const korvan::test::MessageBoxLog::Entry& box = boxes.front();
        EXPECT_EQ(box.text.toStdString(), text);
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    QTemporaryDir m_dir;
    korvan::test::MessageBoxLog m_boxes;
};

} // namespace

TEST_F(DocumentFileTest, ReopeningRestoresWhatWasSavedToTheLastBit)
{
    // Values that a writer with too few digits would lose: 0.1 and 1/3 have no exact binary form,
    // nextafter(40.0, 0.0) is the last double below 40, and min() and denorm_min() are the
    // smallest normal and the smallest positive double. The last case is all zeros.
    const AirfoilParameters cases[] = {
        {12.5, 4.0, -3},
        {0.1, 1.0 / 3.0, 10},
        {std::nextafter(40.0, 0.0), Limits::denorm_min(), -10},
        {40.0, 20.0, 1},
        {Limits::min(), std::nextafter(20.0, 0.0), 9},
        {0.0, 0.0, 0},
    };
    for (const AirfoilParameters& values : cases) {
        SCOPED_TRACE(testing::Message() << "thickness " << values.dThickness << ", camber " << values.dCamber
                                        << ", angle " << values.nAngle);
        // Each case gets a folder of its own, so no file of the case before can stand in for one
        // that was not written.
        QTemporaryDir dir;
        const std::string path = dir.filePath("airfoil.kvn").toStdString();
        // A longer file in the way shows that the save replaces all of it.
        WriteBytes(path, AirfoilFileForm::Write({1.0, 2.0, 3}) + std::string(300, '#'));

        CKORVANDoc saved;
        saved.SetParameters(values);
        // Raised by hand so that the check after the save shows the save lowering the flag, not a
        // flag that was never up.
        saved.SetModifiedFlag(TRUE);
        ASSERT_TRUE(saved.OnSaveDocument(path.c_str()));
        EXPECT_FALSE(saved.IsModified());
        EXPECT_EQ(ReadBytes(path), AirfoilFileForm::Write(values));

        CKORVANDoc reopened;
        // The same for opening: a fresh document's flag might be down already, which would prove
        // nothing.
        reopened.SetModifiedFlag(TRUE);
        ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
        EXPECT_FALSE(reopened.IsModified());
        ExpectSameBits(reopened.GetParameters(), values);
        EXPECT_TRUE(m_boxes.Take().empty());
    }
}

TEST_F(DocumentFileTest, AnEmptyFileOpensWithTheDefaults)
{
    const std::string path = Path("saved by an earlier version");
    WriteBytes(path, "");
    CKORVANDoc document;
    // Values other than the defaults, and a raised flag, so that the defaults found afterwards
    // must come from opening the empty file and not from what the document held before.
    document.SetParameters({25.0, 7.5, 4});
    document.SetModifiedFlag(TRUE);

    ASSERT_TRUE(document.OnOpenDocument(path.c_str()));
    ExpectSameBits(document.GetParameters(), AirfoilParameters{});
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(m_boxes.Take().empty());
}

TEST_F(DocumentFileTest, AForeignFileIsRefusedAndLeftAsItWas)
{
    const std::string valid = AirfoilFileForm::Write({12.5, 4.0, -3});
    // Each case breaks one thing: no header, another number in the header, a thickness of 41 where
    // 40 still opens, a byte order mark before valid text, and raw bytes. Those take an explicit
    // length of 4, since a C string would end at the leading zero byte. The last begins with a
    // valid document and adds 2 << 20 = 2,097,152 bytes, so a reader that looked only at the
    // beginning would accept it.
    const std::string cases[] = {
        "hello, world\n",
        "KORVAN airfoil 2\nthickness=12.5\ncamber=4\nangle=-3\n",
        "KORVAN airfoil 1\nthickness=41\ncamber=4\nangle=-3\n",
        "\xEF\xBB\xBF" + valid,
        std::string("\x00\x01\xFF\xFE", 4),
        // Far beyond anything the program writes, so not read at all.
        valid + std::string(2 << 20, 'x'),
    };
    int n = 0;
    for (const std::string& content : cases) {
        SCOPED_TRACE(testing::Message() << "content " << testing::PrintToString(content.substr(0, 40)));
        const std::string path = Path(("foreign" + std::to_string(++n) + ".txt").c_str());
        WriteBytes(path, content);
        CKORVANDoc document;

        EXPECT_FALSE(document.OnOpenDocument(path.c_str()));
        ExpectOneMessage(kUnexpectedFormat);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on failure, over
        // two megabytes each for the last case.
        EXPECT_TRUE(ReadBytes(path) == content);
    }
}

TEST_F(DocumentFileTest, APipeIsNotReadAsADocument)
{
    const std::string path = Path("pipe");
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would wait for a
    // writer and hang the test instead of failing it.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    CKORVANDoc document;

    EXPECT_FALSE(document.OnOpenDocument(path.c_str()));
    ExpectOneMessage(kUnexpectedFormat);
}

TEST_F(DocumentFileTest, OpeningWhatIsNoFileSaysWhyWithThePathAsGiven)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    // A missing file and a missing folder on the way to it give different messages. The paths with
    // "/../" and with a closing slash must come back in the message unchanged, so a path tidied up
    // before it is reported fails here.
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {Path("missing.kvn"), "%1 was not found."},
        {Path("folder") + "/../missing.kvn", "%1 was not found."},
        {Path("nowhere") + "/missing.kvn", "%1 contains an invalid path."},
        {Path("folder"), "%1 is a folder, not a file."},
        {Path("folder") + "/", "%1 is a folder, not a file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CKORVANDoc document;

        EXPECT_FALSE(document.OnOpenDocument(c.path.c_str()));
        ExpectOneMessage(MessageFor(c.message, c.path));
    }
}

TEST_F(DocumentFileTest, ASaveOntoAFolderKeepsTheDocumentModified)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    const std::string path = Path("folder");
    CKORVANDoc document;
    document.SetParameters({12.5, 4.0, -3});
    document.SetModifiedFlag(TRUE);

    EXPECT_FALSE(document.OnSaveDocument(path.c_str()));
    ExpectOneMessage(MessageFor("%1 is a folder, not a file.", path));
    // A failed save must leave the flag up, or the document would count as saved while its values
    // are on no disk.
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isDir());
    // Nor may the save have put a file inside the folder in place of the one it could not write.
    EXPECT_TRUE(QDir(QString::fromStdString(path)).isEmpty());
}

TEST_F(DocumentFileTest, ASaveIntoAMissingFolderCreatesNothing)
{
    const std::string path = Path("nowhere") + "/airfoil.kvn";
    CKORVANDoc document;
    document.SetParameters({12.5, 4.0, -3});
    document.SetModifiedFlag(TRUE);

    EXPECT_FALSE(document.OnSaveDocument(path.c_str()));
    ExpectOneMessage(MessageFor("%1 contains an invalid path.", path));
    EXPECT_TRUE(document.IsModified());
    // The empty list covers both halves: neither the folder "nowhere" nor a file in the existing
    // folder was made.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Renaming a temporary file over a pipe or a device would replace it instead
// of writing to it, and writing into one might never end; the save says what
// is there and leaves it.
TEST_F(DocumentFileTest, ASaveOverAPipeOrADeviceSaysSoAndKeepsIt)
{
    const std::string pipe = Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string null = Path("null.kvn");
    // A link to /dev/null gives the test a device without the privilege that making a device node
    // takes.
    ASSERT_EQ(symlink("/dev/null", null.c_str()), 0);
    const struct {
        std::string path;
        std::string message;
        mode_t kind;
    } cases[] = {
        {pipe, pipe + " is a named pipe or a socket, not a file.", S_IFIFO},
        {null, null + " is a device, not a file.", S_IFCHR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CKORVANDoc document;
        document.SetParameters({12.5, 4.0, -3});
        document.SetModifiedFlag(TRUE);
        EXPECT_FALSE(document.OnSaveDocument(c.path.c_str()));
        ExpectOneMessage(c.message);
        EXPECT_TRUE(document.IsModified());
        struct stat status {};
        // stat follows the link, so for the second case it reports the device itself. Had the save
        // put a file in the place of either, the kind would be S_IFREG.
        ASSERT_EQ(stat(c.path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, c.kind);
    }
    // Without System, Qt leaves pipes and devices out of the list, and without Hidden it leaves
    // out names that begin with a dot, so a temporary file under such a name would go unseen.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
              (QStringList{"null.kvn", "pipe"}));
}
