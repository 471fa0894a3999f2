#include "docview/CFile.h"

#include "resources/ResourceConstants.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

using korvan::docview::FileError;

namespace {

// Qt reports failures only in words; the reason is in errno, read right after
// the failing call, which must therefore start from errno 0.
FileError FromErrno(int error, const QFileInfo& file)
{
    switch (error) {
    case ENOENT:
        // The file itself is missing only when its folder is there.
        return file.absoluteDir().exists() ? FileError::NotFound : FileError::BadPath;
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

FileError ReadFile(const QString& path, std::size_t nMaxBytes, std::string& content)
{
    const QFileInfo info(path);
    if (info.isDir())
        return FileError::IsFolder;
    // A device or a pipe may block or never end.
    if (info.exists() && !info.isFile())
        return FileError::InvalidFile;
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return FromErrno(errno, info);
    // Reading one byte beyond the limit tells a file that is too large from one that just fits.
    while (content.size() <= nMaxBytes) {
        errno = 0;
        const QByteArray chunk = file.read(static_cast<qint64>(nMaxBytes + 1 - content.size()));
        if (file.error() != QFileDevice::NoError)
            return FromErrno(errno, info);
        if (chunk.isEmpty())
            break;
        content.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    }
    return content.size() > nMaxBytes ? FileError::InvalidFile : FileError::None;
}

FileError WriteAndFlush(QSaveFile& file, std::string_view content, const QFileInfo& info)
{
    const auto size = static_cast<qint64>(content.size());
    errno = 0;
    const qint64 written = file.write(content.data(), size);
    if (written < 0)
        return FromErrno(errno, info);
    // A file-size limit cuts a write short without an error.
    if (written != size)
        return FileError::DiskFull;
    // Qt 6.4's commit() ignores a failure of its own final flush and would then
    // rename a cut-off file over the old one; flushing first catches it.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return FromErrno(errno, info);
    return FileError::None;
}

FileError ReplaceFile(const QString& path, std::string_view content)
{
    const QFileInfo info(path);
    if (info.isDir())
        return FileError::IsFolder;
    // Renaming over a device or a pipe would replace it, not write to it.
    if (info.exists() && !info.isFile())
        return FileError::Generic;
    // The rename would succeed over a read-only file in a writable folder;
    // QSaveFile refuses one too, but gives its reason only in words.
    if (info.exists() && !info.isWritable())
        return FileError::AccessDenied;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FromErrno(errno, info);
    if (const FileError error = WriteAndFlush(file, content, info); error != FileError::None) {
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit())
        return FromErrno(errno, info);
    return FileError::None;
}

}  // namespace

CFile::CFile(LPCTSTR lpszFileName) : m_strFileName(lpszFileName) {}

korvan::Result<std::string, FileError> CFile::ReadAll(std::size_t nMaxBytes) const
{
    std::string content;
    if (const FileError error = ReadFile(QString::fromStdString(m_strFileName), nMaxBytes, content);
        error != FileError::None)
        return error;
    return content;
}

FileError CFile::ReplaceAll(std::string_view content) const
{
    return ReplaceFile(QString::fromStdString(m_strFileName), content);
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

}  // namespace korvan::docview
