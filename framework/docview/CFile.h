#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "core/Types.h"

namespace korvan::docview {

// Why a file could not be read or written, in the terms of the platform's
// file-error messages.
enum class FileError {
    None,
    NotFound,
    BadPath,
    AccessDenied,
    IsFolder,
    // A named pipe or a socket, which a save would replace or wait on.
    IsPipe,
    // A character or block device, likewise.
    IsDevice,
    NameEmpty,
    TooManyOpen,
    DiskFull,
    // Not a regular file, or larger than the reader takes: not a document.
    InvalidFile,
    Generic,
};

// The string number of the platform's message for error, or 0 when only the
// general "Failed to open/save document." fits.
core::UINT FileErrorMessageId(FileError error);

// A document's file on disk, read whole and replaced whole. Replacing writes a
// temporary file of its own beside it and renames that over the old one, so a
// failed write leaves the old file as it was, byte for byte, and of saves of
// one file at the same time the last to finish leaves its whole content.
class CFile {
public:
    explicit CFile(core::LPCTSTR lpszFileName);

    // The whole content of a regular file of at most nMaxBytes bytes, or why not.
    korvan::core::Result<std::string, korvan::docview::FileError> ReadAll(std::size_t nMaxBytes) const;
    // Makes content the file's whole content: FileError::None, or why the old
    // file had to stay.
    [[nodiscard]] korvan::docview::FileError ReplaceAll(std::string_view content) const;

private:
    std::string m_strFileName;
};

} // namespace korvan::docview
