/*
 * Checks how HelpFilePathFor turns a program's path into the path of its help file, first for
 * paths given as plain text, then in a temporary install tree where the same call is repeated as
 * files appear on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "application/AppRun.h"

namespace {

using korvan::application::HelpFilePathFor;

TEST(HelpFilePath, IsTheProgramsPathWithItsExtensionReplacedByHLP)
{
    EXPECT_EQ(HelpFilePathFor("/opt/korvan/bin/korvan"), "/opt/korvan/bin/korvan.HLP");
    EXPECT_EQ(HelpFilePathFor("/opt/korvan/bin/KORVAN.EXE"), "/opt/korvan/bin/KORVAN.HLP");
    // Only the last dot starts the extension: .bin is replaced and .v2 stays.
    EXPECT_EQ(HelpFilePathFor("/opt/korvan/bin/korvan.v2.bin"), "/opt/korvan/bin/korvan.v2.HLP");
}

TEST(HelpFilePath, AnInstalledProgramFindsItInItsDataFolder)
{
    QTemporaryDir prefix;
    // QFile::open creates a file but not its folders, so both folders must exist before the files
    // below are opened.
    QDir().mkpath(prefix.filePath("bin"));
    QDir().mkpath(prefix.filePath("share/korvan"));
    const std::string program = prefix.filePath("bin/korvan").toStdString();
    // Nothing installed yet: the place beside the program.
    EXPECT_EQ(HelpFilePathFor(program), prefix.filePath("bin/korvan.HLP").toStdString());

    QFile installed(prefix.filePath("share/korvan/korvan.HLP"));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.close();
    EXPECT_EQ(HelpFilePathFor(program), prefix.filePath("share/korvan/korvan.HLP").toStdString());

    // One beside the program wins.
    QFile beside(prefix.filePath("bin/korvan.HLP"));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    EXPECT_EQ(HelpFilePathFor(program), prefix.filePath("bin/korvan.HLP").toStdString());
}

} // namespace
