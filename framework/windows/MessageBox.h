#pragma once

#include <string>

#include "core/Types.h"
// Message texts are formatted there; most of those who show one format it first.
#include "resources/FormattedString.h"

namespace korvan::windows {

// Message-box types and results, with the platform's values.
inline constexpr core::UINT MB_OK = 0x00000000;
inline constexpr core::UINT MB_OKCANCEL = 0x00000001;
inline constexpr core::UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr core::UINT MB_YESNO = 0x00000004;
inline constexpr core::UINT MB_TYPEMASK = 0x0000000F;
inline constexpr core::UINT MB_ICONHAND = 0x00000010;
inline constexpr core::UINT MB_ICONQUESTION = 0x00000020;
inline constexpr core::UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr core::UINT MB_ICONASTERISK = 0x00000040;
inline constexpr core::UINT MB_ICONMASK = 0x000000F0;

inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows a modal message box captioned with the application's name, owned by
// the main window, and returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
// nIDHelp is the string number F1 asks help for while the box is open.
int AfxMessageBox(core::LPCTSTR lpszText, core::UINT nType = MB_OK, core::UINT nIDHelp = 0);
// The same with the text of string nIDPrompt, which is also the help number.
int AfxMessageBox(core::UINT nIDPrompt, core::UINT nType = MB_OK, core::UINT nIDHelp = static_cast<core::UINT>(-1));

} // namespace korvan::windows
