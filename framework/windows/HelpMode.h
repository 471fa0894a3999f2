#pragma once

#include <string>

#include "core/Types.h"

class QWidget;

namespace korvan::windows {

class CFrameWnd;

// Context-help mode (Shift+F1 or the toolbar's help button): the help cursor,
// string AFX_IDS_HELPMODEMESSAGE in the status line, and the next left click
// asks for help on what it hits. Esc ends it without help.
void EnterHelpMode(CFrameWnd* pFrame);
// Ends help mode, putting back the cursor and the status line's former text.
void ExitHelpMode();
// What the status line shows once help mode ends, in place of its former text:
// a text that came due while help mode kept the line.
void SetTextAfterHelpMode(const std::string& text);
bool IsInHelpMode();

// The help context number of a click at a widget (help mode), 0 when nothing applies.
core::DWORD HelpContextAt(QWidget* widget, int x, int y);

} // namespace korvan::windows
