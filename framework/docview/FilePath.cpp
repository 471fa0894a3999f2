/*
 * Works on paths as plain bytes, splitting them at slashes. Only CurrentFolder and ResolvedPath
 * ask the system; the rest is text work. ResolvedPath falls back to AbsolutePath when the system
 * cannot resolve a name.
 */
#include "docview/FilePath.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

namespace korvan::docview {

namespace {

constexpr std::string_view kTemporaryPrefix = ".";
constexpr std::string_view kTemporarySuffix = ".korvan-save";

std::string CurrentFolder()
{
    // Given a null buffer, getcwd allocates the result itself, so it is released with free.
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
    const std::string full = path.starts_with('/') ? std::string(path) : CurrentFolder() + "/" + std::string(path);
    // The parts are views into full, which must stay alive and unchanged until they are joined.
    std::vector<std::string_view> parts;
    const std::string_view rest(full);
    std::size_t begin = 0;
    // The bound includes the end, so a last part without a slash is handled too. "/a/./b/../c"
    // keeps a, drops b again at "..", and gives "/a/c".
    while (begin <= rest.size()) {
        const std::size_t end = std::min(rest.find('/', begin), rest.size());
        const std::string_view part = rest.substr(begin, end - begin);
        if (part == "..") {
            // A ".." at the root has nothing to remove and is ignored.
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

std::string TemporaryPathFor(std::string_view path)
{
    std::string title = FileTitleOf(path);
    // A long title is cut so that the temporary name still fits a folder entry.
    const std::size_t room = NAME_MAX - kTemporaryPrefix.size() - kTemporarySuffix.size();
    if (title.size() > room)
        title.resize(room);
    const std::string folder = FolderOf(path);
    // The root is left out to avoid a double slash: "/a" gives "/.a.korvan-save".
    return (folder == "/" ? "" : folder) + "/" + std::string(kTemporaryPrefix) + title + std::string(kTemporarySuffix);
}

} // namespace korvan::docview
