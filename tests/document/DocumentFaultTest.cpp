// Saves and opens that the system refuses: permissions. A file-size limit,
// which the program's own entry point prepares for, is tried on the program
// itself (tests/system/program).
//
// Root ignores permissions, so each case re-runs this test binary, filtered to
// the one case, as an unprivileged user; that child does the save or the open
// and checks what the user is told, and the parent checks the files afterwards.
// Run by an ordinary user, the child keeps that user, whom permissions bind anyway.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "MessageBoxLog.h"
#include "document/AirfoilFileForm.h"

using namespace korvan::app;
using namespace korvan::core;
using namespace korvan::document;
using namespace korvan::docview;

namespace {

constexpr uid_t kUnprivileged = 65534;
// Set in the child: the folder holding the case's file.
constexpr const char* kChildFolderVariable = "KORVAN_FAULT_CASE_FOLDER";
constexpr const char* kFileName = "airfoil.kvn";

enum class Operation { Save, Open };

struct FaultCase {
    const char* name;
    Operation operation;
    mode_t folderMode;
    mode_t fileMode;
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

const FaultCase kCases[] = {
    {"SaveIntoAReadOnlyFolder", Operation::Save, 0555, 0666, "Access to %1 was denied."},
    {"SaveOverAReadOnlyFile", Operation::Save, 0777, 0444, "Access to %1 was denied."},
    {"OpenAnUnreadableFile", Operation::Open, 0777, 0000, "Access to %1 was denied."},
};

const std::string kOldFile = AirfoilFileForm::Write({12.5, 4.0, -3});

class DocumentFaultTest : public testing::TestWithParam<FaultCase> {
protected:
    void RunChild(const QString& folder);
    void SaveOrOpen(const std::string& path);
};

// The child's part: the operation, as the user sees it.
void DocumentFaultTest::SaveOrOpen(const std::string& path)
{
    ASSERT_NE(geteuid(), 0u) << "the child must run as a user whom permissions bind";
    const FaultCase& c = GetParam();
    korvan::test::MessageBoxLog boxes;
    CKORVANDoc document;
    document.SetParameters({33.0, 2.5, 7});
    document.SetModifiedFlag(TRUE);
    if (c.operation == Operation::Save) {
        EXPECT_FALSE(document.OnSaveDocument(path.c_str()));
        EXPECT_TRUE(document.IsModified());
    } else {
        EXPECT_FALSE(document.OnOpenDocument(path.c_str()));
    }
    const std::vector<korvan::test::MessageBoxLog::Entry> shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().text.toStdString(), MessageFor(c.message, path));
    EXPECT_EQ(shown.front().icon, QMessageBox::Warning);
    EXPECT_EQ(shown.front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void DocumentFaultTest::RunChild(const QString& folder)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    const QString self = QCoreApplication::applicationFilePath();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildFolderVariable, folder);
    environment.insert("HOME", folder + "/../home");
    environment.insert("XDG_CONFIG_HOME", folder + "/../home/.config");
    environment.insert("XDG_RUNTIME_DIR", folder + "/../run");

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    if (geteuid() == 0) {
        const QString id = QString::number(kUnprivileged);
        child.start("setpriv", {"--reuid=" + id, "--regid=" + id, "--clear-groups", "--", self, filter});
    } else {
        child.start(self, {filter});
    }
    ASSERT_TRUE(child.waitForFinished(60000)) << child.errorString().toStdString();
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

} // namespace

TEST_P(DocumentFaultTest, TellsWhyAndLeavesTheFileAsItWas)
{
    if (const QString folder = qEnvironmentVariable(kChildFolderVariable); !folder.isEmpty()) {
        SaveOrOpen(QDir(folder).filePath(kFileName).toStdString());
        return;
    }

    const FaultCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    ASSERT_TRUE(root.mkdir("documents") && root.mkdir("home") && root.mkdir("run"));
    const std::string folder = dir.filePath("documents").toStdString();
    const std::string path = folder + "/" + kFileName;
    WriteBytes(path, kOldFile);
    // The child reaches the folders and files only through their modes.
    ASSERT_EQ(chmod(dir.path().toLocal8Bit(), 0755), 0);
    ASSERT_EQ(chmod(dir.filePath("home").toLocal8Bit(), 0777), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir.filePath("run").toLocal8Bit(), kUnprivileged, kUnprivileged), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);

    RunChild(QString::fromStdString(folder));

    // Given back, so that the file can be read and the folder removed.
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(ReadBytes(path), kOldFile);
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{kFileName});
}

INSTANTIATE_TEST_SUITE_P(, DocumentFaultTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });
