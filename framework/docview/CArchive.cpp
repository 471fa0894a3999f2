/*
 * Carries a document's text to and from Serialize; the mode fixed at construction decides which
 * calls are allowed, and the asserts check it.
 */
#include "docview/CArchive.h"

#include <utility>

#include "core/Diagnostics.h"

namespace korvan::docview {

CArchive::CArchive(Mode nMode, std::string content) : m_nMode(nMode), m_content(std::move(content))
{
    ASSERT(nMode == load || m_content.empty());
}

void CArchive::WriteString(std::string_view text)
{
    ASSERT(IsStoring());
    m_content.append(text);
}

void CArchive::SetFormatError()
{
    ASSERT(IsLoading());
    m_bFormatError = true;
}

} // namespace korvan::docview
