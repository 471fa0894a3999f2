// Reading and writing a document's file, and the messages for what went wrong.
#include "docview/CDocument.h"

#include <string>
#include <utility>

#include "docview/CArchive.h"
#include "docview/CFile.h"
#include "resources/ResourceConstants.h"
#include "text/DocumentSize.h"
#include "windows/MessageBox.h"

namespace korvan::docview {

using namespace korvan::core;
using namespace korvan::resources;
using namespace korvan::windows;

using korvan::docview::FileError;
using korvan::docview::FileErrorMessageId;

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    // The whole file is read before DeleteContents runs, so a file that is missing, unreadable or
    // over the size limit leaves the present data untouched.
    auto content = CFile(lpszPathName).ReadAll(korvan::text::kMaxDocumentBytes);
    if (!content) {
        ReportSaveLoadFailure(Direction::Loading, lpszPathName, FileErrorMessageId(content.Error()));
        return FALSE;
    }
    DeleteContents();
    CArchive ar(CArchive::load, std::move(content).Value());
    Serialize(ar);
    // Serialize returns nothing, so its refusal of the content is read back from the archive.
    if (ar.HasFormatError()) {
        ReportSaveLoadFailure(Direction::Loading, lpszPathName, AFX_IDP_FAILED_INVALID_FORMAT);
        return FALSE;
    }
    // Cleared after Serialize, so that a change it flags while filling the document does not count
    // as the user's.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CArchive ar(CArchive::store);
    Serialize(ar);
    // The text is complete in memory before the file system is touched, and ReplaceAll renames a
    // finished temporary file over the target, so a write that fails midway leaves the old file
    // whole.
    if (const FileError error = CFile(lpszPathName).ReplaceAll(ar.GetContent()); error != FileError::None) {
        ReportSaveLoadFailure(Direction::Saving, lpszPathName, FileErrorMessageId(error));
        return FALSE;
    }
    // Reached only after a successful write; after a failure the document still counts as
    // modified, and SaveModified will ask again.
    SetModifiedFlag(FALSE);
    return TRUE;
}

// nIDMessage is the reason's message, with %1 for the path; 0 stands for the
// general message of the direction.
void CDocument::ReportSaveLoadFailure(Direction direction, LPCTSTR lpszPathName, UINT nIDMessage)
{
    if (nIDMessage == 0)
        nIDMessage = direction == Direction::Saving ? AFX_IDP_FAILED_TO_SAVE_DOC : AFX_IDP_FAILED_TO_OPEN_DOC;
    const std::string text = AfxFormatString1(nIDMessage, lpszPathName);
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION, nIDMessage);
}

} // namespace korvan::docview
