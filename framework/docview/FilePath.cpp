/*
 * Takes paths apart and builds them by searching for slashes in their bytes. FolderOf, FileTitleOf
 * and the two temporary names work on the text alone; AbsolutePath asks the system only for the
 * current folder, while ResolvedPath and NameTheSameFile look at the files themselves. Both
 * temporary names start with a dot and stay in the document's own folder.
 */
#include "docview/FilePath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

namespace korvan::docview {

namespace {

constexpr std::string_view kTemporaryPrefix = ".";
constexpr std::string_view kTemporarySuffix = ".korvan-save";
constexpr std::size_t kUniqueDigits = 16;

// The title as the temporary name holds it: cut so that the whole name still
// fits a folder entry.
std::string_view TemporaryTitle(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    const std::string_view title = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // With a NAME_MAX of 255 this leaves 255 - 1 - 1 - 16 - 12 = 225 bytes, the second 1 being the
    // dot before the digits. The cut counts bytes, so it can split a UTF-8 character.
    constexpr std::size_t room = NAME_MAX - kTemporaryPrefix.size() - 1 - kUniqueDigits - kTemporarySuffix.size();
    return title.substr(0, room);
}

std::string CurrentFolder()
{
    std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
    return folder ? std::string(folder.get()) : std::string("/");
}

} // namespace

std::string FolderOf(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos)
        return ".";
    if (slash == 0)
        return "/";
    return std::string(path.substr(0, slash));
}

std::string FileTitleOf(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string AbsolutePath(std::string_view path)
{
    // In /home/x, ../b//c becomes /home/x/../b//c: the .. drops x, the empty part is skipped, and
    // the result is /home/b/c. The parts are views into full, which must outlive them.
    const std::string full = path.starts_with('/') ? std::string(path) : CurrentFolder() + "/" + std::string(path);
    std::vector<std::string_view> parts;
    const std::string_view rest(full);
    std::size_t begin = 0;
    while (begin <= rest.size()) {
        const std::size_t end = std::min(rest.find('/', begin), rest.size());
        const std::string_view part = rest.substr(begin, end - begin);
        if (part == "..") {
            // At the root there is nothing to drop, so /../a gives /a.
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        begin = end + 1;
    }
    std::string absolute;
    for (const std::string_view part : parts)
        absolute.append(1, '/').append(part);
    return absolute.empty() ? std::string("/") : absolute;
}

std::string ResolvedPath(std::string_view path)
{
    const std::string given(path);
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(given.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : AbsolutePath(path);
}

std::string TemporaryPathFor(std::string_view path, std::uint64_t unique)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits(kUniqueDigits, '0');
    // Fills from the right, four bits a digit: 0x2a gives fourteen zeros and then 2a, so the
    // length never varies.
    for (std::size_t i = kUniqueDigits; i-- > 0; unique >>= 4)
        digits[i] = kDigits[unique & 0xF];
    const std::string folder = FolderOf(path);
    return (folder == "/" ? "" : folder) + "/" + std::string(kTemporaryPrefix) + std::string(TemporaryTitle(path)) +
           "." + digits + std::string(kTemporarySuffix);
}

std::string EarlierTemporaryPathFor(std::string_view path)
{
    // Those versions cut a long title only as far as this name needed.
    const std::string title = FileTitleOf(path);
    // With a NAME_MAX of 255 this is 242 bytes, not the 225 of TemporaryTitle; sharing that
    // shorter cut would miss the files left for long titles.
    const std::size_t room = NAME_MAX - kTemporaryPrefix.size() - kTemporarySuffix.size();
    const std::string folder = FolderOf(path);
    return (folder == "/" ? "" : folder) + "/" + std::string(kTemporaryPrefix) + title.substr(0, room) +
           std::string(kTemporarySuffix);
}

bool NameTheSameFile(std::string_view a, std::string_view b)
{
    struct stat first {};
    struct stat second {};
    // An inode number is unique only within its device, so both must match. A path that stat
    // cannot reach gives false, even when a and b are the same text.
    return stat(std::string(a).c_str(), &first) == 0 && stat(std::string(b).c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace korvan::docview
