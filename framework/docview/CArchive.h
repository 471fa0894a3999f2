#pragma once

#include <string>
#include <string_view>

#include "core/Types.h"

namespace korvan::docview {

// What a document's Serialize reads from or writes to. Loading, it offers the
// file's whole content at once; storing, it collects the text the file will
// hold, which the document writes out only when Serialize is done.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // A loading archive reads content; a storing one starts empty.
    explicit CArchive(Mode nMode, std::string content = {});

    core::BOOL IsStoring() const { return m_nMode == store; }
    core::BOOL IsLoading() const { return m_nMode == load; }

    // Loading: the file's content. Storing: the text written so far.
    std::string_view GetContent() const { return m_content; }
    // Storing: appends text to the file.
    void WriteString(std::string_view text);

    // Serialize's answer to content that is not of its form. Opening then fails
    // with "Unexpected file format.".
    void SetFormatError();
    bool HasFormatError() const { return m_bFormatError; }

private:
    Mode m_nMode;
    std::string m_content;
    bool m_bFormatError = false;
};

} // namespace korvan::docview
