#include "docview/CFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "docview/FilePath.h"
#include "resources/ResourceConstants.h"

using korvan::docview::FileError;

// The path is handed to the system as the bytes it was given: a name that is
// not UTF-8 reaches exactly its own file, where a detour through QString
// would turn its odd bytes into U+FFFD and reach a look-alike.
namespace korvan::docview {

using namespace korvan::core;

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
    case FileError::IsPipe:
        return FW_IDP_FILE_IS_PIPE;
    case FileError::IsDevice:
        return FW_IDP_FILE_IS_DEVICE;
    case FileError::NameEmpty:
        return FW_IDP_FILE_NAME_EMPTY;
    case FileError::None:
    case FileError::Generic:
        break;
    }
    return 0;
}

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
    if (path.empty())
        return FileError::NameEmpty;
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

// Linux follows no more links than this in one path either.
constexpr int kMaxLinks = 40;
// Each try draws 64 random bits; a clash with a live file is only ever bad luck.
constexpr int kMaxTemporaryTries = 16;

// The file a save replaces: a symbolic link stays and its target is written.
// Nothing when the links run in a circle, which a save would otherwise break
// by putting a file in place of the last one.
std::optional<std::string> WrittenPath(const std::string& path)
{
    std::string target = path;
    for (int depth = 0; depth <= kMaxLinks; ++depth) {
        char link[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), link, sizeof link);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof link)
            return target;
        const std::string next(link, static_cast<std::size_t>(length));
        target = next.starts_with('/') ? next : korvan::docview::FolderOf(target) + "/" + next;
    }
    return std::nullopt;
}

// Why a file of this kind cannot be replaced: renaming over a device or a pipe
// would put a file in its place, and writing into one might never end.
FileError RefusedTarget(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileError::IsFolder;
    if (S_ISFIFO(mode) || S_ISSOCK(mode))
        return FileError::IsPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileError::IsDevice;
    return S_ISREG(mode) ? FileError::None : FileError::Generic;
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

// One save's temporary file beside its target. Where the file system allows,
// it has no name while it is written, so that a save killed then leaves
// nothing behind; it is named only once its content is whole, for the rename
// over the target. Elsewhere it is made under a name of its own from the
// start. Its name is random and made exclusively, so that saves of the same
// file at the same time, and whatever others left there, do not meet. Held
// locked from the start, so that a save of an earlier version, which looked
// for such names left behind, does not take it for a stale one; removed
// unless it was renamed over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string target) : m_target(std::move(target)) {}
    ~TemporaryFile()
    {
        if (m_fd < 0)
            return;
        if (!m_renamed && StillNamed())
            unlink(m_name.c_str());
        close(m_fd);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Makes the file with mode; errors are told for path, the name the user gave.
    FileError Create(mode_t mode, const std::string& path)
    {
        m_fd = open(korvan::docview::FolderOf(m_target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (m_fd >= 0) {
            // The name comes through the descriptor's link in /proc, which a
            // system without /proc lacks.
            if (Linkable()) {
                flock(m_fd, LOCK_EX);
                return FileError::None;
            }
            close(m_fd);
            m_fd = -1;
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return FromErrno(errno, path);
        }
        return MakeNamed(
            [this, mode] {
                m_fd = open(m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
                if (m_fd < 0)
                    return false;
                flock(m_fd, LOCK_EX);
                // An earlier version's save may have taken the new file for a stale
                // one in the instant before the lock; then this one tries another name.
                if (StillNamed())
                    return true;
                close(m_fd);
                m_fd = -1;
                errno = EEXIST;
                return false;
            },
            path);
    }

    int Get() const { return m_fd; }

    FileError RenameOverTarget(const std::string& path)
    {
        if (m_name.empty()) {
            const std::string link = DescriptorLink();
            if (const FileError error = MakeNamed(
                    [this, &link] {
                        return linkat(AT_FDCWD, link.c_str(), AT_FDCWD, m_name.c_str(), AT_SYMLINK_FOLLOW) == 0;
                    },
                    path);
                error != FileError::None)
                return error;
        }
        // Whatever now bears the temporary name must still be this save's file.
        if (!StillNamed())
            return FileError::Generic;
        if (rename(m_name.c_str(), m_target.c_str()) != 0)
            return FromErrno(errno, path);
        m_renamed = true;
        return FileError::None;
    }

private:
    // Gives the file a random name through make, which fails with EEXIST
    // when that name is taken; another name is tried then.
    template <typename Make> FileError MakeNamed(Make make, const std::string& path)
    {
        for (int tries = 0; tries < kMaxTemporaryTries; ++tries) {
            std::uint64_t unique = 0;
            if (getrandom(&unique, sizeof unique, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof unique))
                break;
            m_name = korvan::docview::TemporaryPathFor(m_target, unique);
            if (make())
                return FileError::None;
            if (errno != EEXIST)
                return FromErrno(errno, path);
        }
        m_name.clear();
        return FileError::Generic;
    }

    std::string DescriptorLink() const { return "/proc/self/fd/" + std::to_string(m_fd); }

    bool Linkable() const
    {
        struct stat mine {};
        struct stat linked {};
        return fstat(m_fd, &mine) == 0 && stat(DescriptorLink().c_str(), &linked) == 0 && SameFile(mine, linked);
    }

    bool StillNamed() const
    {
        struct stat mine {};
        struct stat named {};
        return !m_name.empty() && fstat(m_fd, &mine) == 0 && lstat(m_name.c_str(), &named) == 0 &&
               SameFile(mine, named);
    }

    std::string m_target;
    // Empty while the file has no name.
    std::string m_name;
    int m_fd = -1;
    bool m_renamed = false;
};

FileError ReplaceFile(const std::string& path, std::string_view content)
{
    if (path.empty())
        return FileError::NameEmpty;
    const std::optional<std::string> target = WrittenPath(path);
    if (!target)
        return FileError::BadPath;
    struct stat old {};
    const bool exists = stat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return FromErrno(errno, path);
    if (exists) {
        if (const FileError refused = RefusedTarget(old.st_mode); refused != FileError::None)
            return refused;
        // The rename would succeed over a read-only file in a writable folder.
        if (faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
            return FromErrno(errno, path);
    }

    // Earlier versions wrote every save of a document under one name, which a
    // save killed midway left behind; this one's temporary names never meet it.
    RemoveStaleTemporary(korvan::docview::EarlierTemporaryPathFor(*target));
    TemporaryFile temporary(*target);
    // Private while it is written; a new document gets the mode the umask allows.
    if (const FileError error = temporary.Create(exists ? 0600 : 0666, path); error != FileError::None)
        return error;
    if (const FileError error = WriteAll(temporary.Get(), content, path); error != FileError::None)
        return error;
    if (exists)
        TakeOver(temporary.Get(), old);
    return temporary.RenameOverTarget(path);
}

} // namespace

CFile::CFile(LPCTSTR lpszFileName) : m_strFileName(lpszFileName) {}

korvan::core::Result<std::string, FileError> CFile::ReadAll(std::size_t nMaxBytes) const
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

} // namespace korvan::docview
