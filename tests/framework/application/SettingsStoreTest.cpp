/*
 * Checks when a settings store replaces its file at exit. Each case starts from the same stored
 * file, opens a store on it and lets a callback change the store, the file or nothing. Content and
 * inode after Write are then compared with those from before, and a second Write must leave the
 * file as it is.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <functional>
#include <ostream>

#include "application/SettingsStore.h"

namespace {

using korvan::application::SettingsStore;

// A file in the form QSettings writes, with a comment of the user's that a
// rewrite by QSettings drops.
constexpr char kStored[] = "; kept by hand\n[Recent%20File%20List]\nFile1=/wing.kvn\n";

struct ExitCase {
    // Also used as the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // What happens between the start and the write at exit.
    std::function<void(SettingsStore&, const QString& file)> during;
    bool rewritten;
    // Text the file must contain after the write, whether it was replaced or not.
    const char* remembered;

    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

// A file that cannot be opened reads as empty.
QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& name, const QByteArray& content)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Tells a file replaced by a new one from the same file left in place, even if the bytes are
// equal. Gives 0 when the file cannot be examined.
ino_t Inode(const QString& name)
{
    struct stat status {};
    return stat(QFile::encodeName(name).constData(), &status) == 0 ? status.st_ino : 0;
}

class SettingsAtExit : public testing::TestWithParam<ExitCase> {};

TEST_P(SettingsAtExit, TheFileIsReplacedOnlyWhenItNoLongerHoldsTheStore)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("KORVAN.conf");
    WriteFile(file, kStored);
    const ino_t before = Inode(file);

    SettingsStore store(file);
    // The store takes the plain section name, while the file spells its spaces as %20.
    ASSERT_EQ(store.GetString("Recent File List", "File1"), "/wing.kvn");
    GetParam().during(store, file);
    ASSERT_TRUE(store.Write());

    const QByteArray written = ReadFile(file);
    // Untouched means the same bytes and the same inode; a difference in either counts as
    // rewritten. The hand-written comment line helps here, since a rewrite loses it even when no
    // value changed.
    EXPECT_EQ(written == kStored && Inode(file) == before, !GetParam().rewritten) << written.constData();
    EXPECT_TRUE(written.contains(GetParam().remembered)) << written.constData();
    // Whatever the file holds now, it holds the store: the next write leaves it.
    const ino_t after = Inode(file);
    ASSERT_TRUE(store.Write());
    EXPECT_EQ(Inode(file), after);
    EXPECT_EQ(ReadFile(file), written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsAtExit,
    testing::Values(ExitCase{"Unchanged", [](SettingsStore&, const QString&) {}, false, "File1=/wing.kvn"},
                    ExitCase{"SameValueWrittenAgain",
                             [](SettingsStore& store, const QString&) {
                                 store.WriteString("Recent File List", "File1", "/wing.kvn");
                             },
                             false, "File1=/wing.kvn"},
                    ExitCase{"Changed",
                             [](SettingsStore& store, const QString&) {
                                 store.WriteString("Recent File List", "File1", "/rib.kvn");
                             },
                             true, "File1=/rib.kvn"},
                    ExitCase{"RemovedMeanwhile",
                             [](SettingsStore&, const QString& file) { ASSERT_TRUE(QFile::remove(file)); }, true,
                             "File1=/wing.kvn"},
                    ExitCase{"ChangedByAnotherRun",
                             [](SettingsStore&, const QString& file) {
                                 // The store still holds /wing.kvn from the start, and its own
                                 // value is expected to win over the one written here.
                                 WriteFile(file, "[Recent%20File%20List]\nFile1=/other.kvn\n");
                             },
                             true, "File1=/wing.kvn"}),
    [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

} // namespace
