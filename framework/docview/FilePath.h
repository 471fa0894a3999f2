#pragma once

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

// The name a save of path writes before it renames the result over path: one
// per document, beside it and hidden, so that the next save of that document
// can tell a temporary file left by an interrupted one.
std::string TemporaryPathFor(std::string_view path);

} // namespace korvan::docview
