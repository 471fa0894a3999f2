#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::docview {
class CDocument;
} // namespace korvan::docview

namespace korvan::application {

class CWinApp;

// Copies of documents with unsaved changes, written when the program has to end
// without asking the user (its display went away). Each copy is the document's
// file form, so that File > Open takes it back.

// What became of one document's changes: the copy's path, or why there is none.
struct RecoveryCopy {
    std::string title;
    std::string path;
    std::string error;
};

// $XDG_STATE_HOME/<program>/recovered, or ~/.local/state/<program>/recovered
// when XDG_STATE_HOME is unset or not an absolute path; empty without a home.
std::string RecoveryFolderFor(std::string_view programName);

// The file name a copy of a document titled title starts from: valid UTF-8
// without folder parts, control characters or a leading dot or dash, at most
// 200 bytes, "untitled" when nothing is left.
std::string RecoveryFileName(std::string_view title);

// Writes a copy of every modified document among documents into folder, which
// is made if missing and must be a folder of this user's, not a link; it gets
// mode 0700, as do the folders made on the way to it. A copy never replaces a
// file: a name already taken gets "-2", "-3" before its extension. Each copy
// appears complete or not at all, with mode 0600.
std::vector<RecoveryCopy> WriteRecoveryCopies(std::span<docview::CDocument* const> documents,
                                              const std::string& folder);

// The part of a message that tells what became of the changes.
std::string DescribeRecoveryCopies(const std::vector<RecoveryCopy>& copies);

// The application's documents with unsaved changes, kept in its recovery
// folder without touching a window; the description of what was kept.
std::string KeepUnsavedDocuments(const CWinApp& app);

} // namespace korvan::application
