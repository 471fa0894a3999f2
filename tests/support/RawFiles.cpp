/*
 * Plain stream and POSIX directory calls take paths as bytes, and each failure is reported as a
 * test failure naming the path.
 */
#include "RawFiles.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <iterator>

std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // Not ASSERT, which returns without a value; after a failure the caller gets an empty string.
    EXPECT_TRUE(file.is_open()) << "cannot read " << path;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(file.is_open()) << "cannot write " << path;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the check below.
    file.close();
    ASSERT_TRUE(file.good()) << "cannot write " << path;
}

std::vector<std::string> RawEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    EXPECT_NE(dir, nullptr) << "cannot list " << folder;
    // EXPECT_NE does not stop the function, and readdir needs an open directory.
    if (dir == nullptr)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
