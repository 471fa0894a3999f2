#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Paths as the file system names them: bytes, which need not be UTF-8. A path
// is converted for showing only, never to reach a file.
namespace korvan::docview {

// The folder that holds path's last part: "." for a bare name, "/" at the root.
std::string FolderOf(std::string_view path);

// The last part of path, the file's title.
std::string FileTitleOf(std::string_view path);

// path made absolute against the current folder, with "." and ".." parts and
// doubled slashes taken out as written, without looking at the disk.
std::string AbsolutePath(std::string_view path);

// The absolute path of the file that path names, through any symbolic links,
// which are this platform's shortcuts; a path to nothing stays as given, made absolute.
std::string ResolvedPath(std::string_view path);

// The name a save of path writes before it renames the result over path:
// beside it and hidden, with unique (its hexadecimal digits) telling apart the
// saves of the same document that run at the same time.
std::string TemporaryPathFor(std::string_view path, std::uint64_t unique);

// The one name that versions older than the saves' own names wrote every save
// of path under, and where such a save killed midway left its file.
std::string EarlierTemporaryPathFor(std::string_view path);

// Whether a and b both name one existing file, through any symbolic links and
// under any of its hard links.
bool NameTheSameFile(std::string_view a, std::string_view b);

} // namespace korvan::docview
