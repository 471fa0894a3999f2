#pragma once

#include <string>

#include "core/Types.h"

class QWidget;

namespace korvan::windows {

// A frame as help mode sees it: the frame help mode is entered from lends it
// the status line while it lasts, and the frame a click lands in names its help
// topic. CFrameWnd is one; help mode knows frames by no more than this.
class HelpModeFrame {
public:
    // The status line's first pane.
    virtual std::string GetMessageText() const = 0;
    virtual void SetMessageText(core::LPCTSTR lpszText) = 0;
    virtual void SetMessageText(core::UINT nID) = 0;
    // Whether the frame still has its window, to give the status line back to.
    virtual bool HasFrameWindow() const = 0;
    virtual core::UINT GetHelpTopic() const = 0;

protected:
    ~HelpModeFrame() = default;
};

// Context-help mode (Shift+F1 or the toolbar's help button): the help cursor,
// string AFX_IDS_HELPMODEMESSAGE in the status line, and the next left click
// asks for help on what it hits. Esc ends it without help.
void EnterHelpMode(HelpModeFrame* pFrame);
// Ends help mode, putting back the cursor and the status line's former text.
void ExitHelpMode();
// What the status line shows once help mode ends, in place of its former text:
// a text that came due while help mode kept the line.
void SetTextAfterHelpMode(const std::string& text);
bool IsInHelpMode();

// The help context number of a click at a widget (help mode), 0 when nothing applies.
core::DWORD HelpContextAt(QWidget* widget, int x, int y);

} // namespace korvan::windows
