#include "docview/CFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "docview/FilePath.h"
#include "resources/ResourceConstants.h"

using korvan::docview::FileError;

// The path is handed to the system as the bytes it was given: a name that is
// not UTF-8 reaches exactly its own file, where a detour through QString
// would turn its odd bytes into U+FFFD and reach a look-alike.
namespace {

// Ends a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

FileError FromErrno(int error, const std::string& path)
{
    switch (error) {
    case ENOENT: {
        // The file itself is missing only when its folder is there.
        struct stat folder {};
        const std::string parent = korvan::docview::FolderOf(path);
        return stat(parent.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) ? FileError::NotFound : FileError::BadPath;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileError::BadPath;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::AccessDenied;
    case EISDIR:
        return FileError::IsFolder;
    case EMFILE:
    case ENFILE:
        return FileError::TooManyOpen;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return FileError::DiskFull;
    default:
        return FileError::Generic;
    }
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

FileError ReadFile(const std::string& path, std::size_t nMaxBytes, std::string& content)
{
    // Not blocking: a pipe opens at once and is then refused as no file.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.IsOpen())
        return FromErrno(errno, path);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        return FromErrno(errno, path);
    if (S_ISDIR(status.st_mode))
        return FileError::IsFolder;
    // A device or a pipe may block or never end.
    if (!S_ISREG(status.st_mode))
        return FileError::InvalidFile;
    // Reading one byte beyond the limit tells a file that is too large from one that just fits.
    char buffer[16384];
    while (content.size() <= nMaxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, nMaxBytes + 1 - content.size());
        const ssize_t got = read(file.Get(), buffer, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FromErrno(errno, path);
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content.size() > nMaxBytes ? FileError::InvalidFile : FileError::None;
}

// The file a save replaces: a symbolic link stays and its target is written.
std::string WrittenPath(const std::string& path)
{
    std::string target = path;
    for (int depth = 0; depth < 40; ++depth) {
        char link[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), link, sizeof link);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof link)
            return target;
        const std::string next(link, static_cast<std::size_t>(length));
        target = next.starts_with('/') ? next : korvan::docview::FolderOf(target) + "/" + next;
    }
    return target;
}

// A temporary file that a process killed during its save left behind: a
// regular file of this user's, with no other name, that no save holds locked.
// Anything else at that name is someone else's and stays.
void RemoveStaleTemporary(const std::string& temporary)
{
    const Descriptor file(open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (!file.IsOpen())
        return;
    struct stat status {};
    struct stat named {};
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
        status.st_nlink != 1)
        return;
    if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return;
    if (lstat(temporary.c_str(), &named) == 0 && SameFile(named, status))
        unlink(temporary.c_str());
}

FileError WriteAll(int fd, std::string_view content, const std::string& path)
{
    while (!content.empty()) {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A file-size limit cuts a write short, then fails the next one with EFBIG.
        if (written < 0)
            return FromErrno(errno, path);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (fsync(fd) != 0)
        return FromErrno(errno, path);
    return FileError::None;
}

// The replaced file's owner, group and mode go to the new one, as far as this
// process may give them: an ordinary user keeps at least a group of their own.
void TakeOver(int fd, const struct stat& old)
{
    if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // The new file stays this user's, in this user's group.
    }
    if (fchmod(fd, old.st_mode & 07777) != 0) {
        // The new file keeps the mode it was made with.
    }
}

FileError WriteAndRename(int fd, const std::string& temporary, const std::string& target, std::string_view content,
                         const struct stat* old)
{
    if (const FileError error = WriteAll(fd, content, target); error != FileError::None)
        return error;
    if (old != nullptr)
        TakeOver(fd, *old);
    // Whatever now bears the temporary name must still be this save's file.
    struct stat mine {};
    struct stat named {};
    if (fstat(fd, &mine) != 0 || lstat(temporary.c_str(), &named) != 0 || !SameFile(mine, named))
        return FileError::Generic;
    if (rename(temporary.c_str(), target.c_str()) != 0)
        return FromErrno(errno, target);
    return FileError::None;
}

FileError ReplaceFile(const std::string& path, std::string_view content)
{
    const std::string target = WrittenPath(path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return FileError::IsFolder;
    // Renaming over a device or a pipe would replace it, not write to it.
    if (exists && !S_ISREG(old.st_mode))
        return FileError::Generic;
    // The rename would succeed over a read-only file in a writable folder.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return FromErrno(errno, path);

    const std::string temporary = korvan::docview::TemporaryPathFor(target);
    RemoveStaleTemporary(temporary);
    // Private while it is written; a new document gets the mode the umask allows.
    const mode_t mode = exists ? 0600 : 0666;
    const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    if (!file.IsOpen())
        return errno == EEXIST ? FileError::Generic : FromErrno(errno, path);
    // Held until the rename, so that no other save takes this file for a stale one.
    flock(file.Get(), LOCK_EX);
    const FileError error = WriteAndRename(file.Get(), temporary, target, content, exists ? &old : nullptr);
    if (error != FileError::None) {
        struct stat mine {};
        struct stat named {};
        if (fstat(file.Get(), &mine) == 0 && lstat(temporary.c_str(), &named) == 0 && SameFile(mine, named))
            unlink(temporary.c_str());
    }
    return error;
}

} // namespace

CFile::CFile(LPCTSTR lpszFileName) : m_strFileName(lpszFileName) {}

korvan::Result<std::string, FileError> CFile::ReadAll(std::size_t nMaxBytes) const
{
    std::string content;
    if (const FileError error = ReadFile(m_strFileName, nMaxBytes, content); error != FileError::None)
        return error;
    return content;
}

FileError CFile::ReplaceAll(std::string_view content) const
{
    return ReplaceFile(m_strFileName, content);
}

namespace korvan::docview {

UINT FileErrorMessageId(FileError error)
{
    switch (error) {
    case FileError::NotFound:
        return AFX_IDP_FILE_NOT_FOUND;
    case FileError::BadPath:
        return AFX_IDP_FILE_BAD_PATH;
    case FileError::AccessDenied:
        return AFX_IDP_FILE_ACCESS_DENIED;
    case FileError::IsFolder:
        return AFX_IDP_FILE_IS_FOLDER;
    case FileError::TooManyOpen:
        return AFX_IDP_FILE_TOO_MANY_OPEN;
    case FileError::DiskFull:
        return AFX_IDP_FILE_DISK_FULL;
    case FileError::InvalidFile:
        return AFX_IDP_FAILED_INVALID_FORMAT;
    case FileError::None:
    case FileError::Generic:
        break;
    }
    return 0;
}

} // namespace korvan::docview
