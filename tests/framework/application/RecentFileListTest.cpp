/*
 * Exercises the recent file list and the shortening of paths for display. One test takes a single
 * list through a run of Add and Remove calls and compares all its entries after each change, so
 * every step builds on the state the one before it left.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "application/CRecentFileList.h"

using namespace korvan::application;

namespace {

using korvan::application::AbbreviatePath;

// Copies all slots up to GetSize, empty ones included, which is why a removal shows up as a
// trailing empty string.
std::vector<std::string> Entries(const CRecentFileList& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetSize(); ++i)
        entries.push_back(list[i]);
    return entries;
}

TEST(RecentFileList, NewestFirstMovedNotDuplicatedOldestDropsOut)
{
    CRecentFileList list("Recent File List", "File%d", 4, 30);
    for (const char* path : {"/a", "/b", "/c", "/d"})
        list.Add(path);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/d", "/c", "/b", "/a"}));
    list.Add("/b");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/b", "/d", "/c", "/a"}));
    list.Add("/e");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/e", "/b", "/d", "/c"}));
    // The index counts from zero, so this takes out /b; later entries move up and the size stays
    // four.
    list.Remove(1);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/e", "/d", "/c", ""}));
    list.Add("/d");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/d", "/e", "/c", ""}));
}

struct DisplayCase {
    const char* path;
    const char* curDir;
    const char* shown;

    friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.path; }
};

class DisplayName : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayName, FitsThirtyCharacters)
{
    const DisplayCase& c = GetParam();
    EXPECT_EQ(AbbreviatePath(c.path, 30, c.curDir), c.shown);
}

// /home/.../wings/rib7.kvn has 24 characters, and /gliders would make it 32, over the limit of 30.
// With the shorter folder w, /home/.../gliders/w/rib7.kvn comes to 28 and fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayName,
    testing::Values(
        // In the current directory: the title alone.
        DisplayCase{"/home/ann/wings/rib7", "/home/ann/wings", "rib7"},
        // Short enough: the whole path.
        DisplayCase{"/home/ann/rib7", "/tmp", "/home/ann/rib7"},
        DisplayCase{"/home/ann/wings/2026/rib.kvn", "/tmp", "/home/ann/wings/2026/rib.kvn"},
        // Too long: root and first folder, "/...", the last folders that fit, the title.
        DisplayCase{"/home/ann/projects/gliders/wings/rib7.kvn", "/tmp", "/home/.../wings/rib7.kvn"},
        DisplayCase{"/home/ann/projects/gliders/w/rib7.kvn", "/tmp", "/home/.../gliders/w/rib7.kvn"},
        // Not even the shortest form fits: the title alone, whatever its length.
        DisplayCase{"/home/ann/projects/a-very-long-file-name.kvn", "/tmp", "a-very-long-file-name.kvn"},
        DisplayCase{"/averyveryverylongfoldername/x/y", "/tmp", "y"}));

} // namespace
