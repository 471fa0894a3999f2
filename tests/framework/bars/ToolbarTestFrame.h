#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QString>
#include <vector>

#include "afxwin.h"
#include "bars/CToolBar.h"

class QToolButton;

// A main frame made as the program makes its own: toolbar 128 docked at the
// top, the status bar, and a few commands of its own to show the buttons'
// states: New runs, Save is handled but its update handler disables it, and
// context help is checked while help mode is on.
class ToolbarTestFrame : public korvan::windows::CMDIFrameWnd {
public:
    static const korvan::commands::AFX_MSGMAP* GetThisMessageMap();
    const korvan::commands::AFX_MSGMAP* GetMessageMap() const override;

    int OnCreate(korvan::windows::LPCREATESTRUCT lpCreateStruct);
    void OnFileNew() { m_ran.push_back(ID_FILE_NEW); }
    void OnFileSave() { m_ran.push_back(ID_FILE_SAVE); }
    void OnUpdateFileSave(korvan::commands::CCmdUI* pCmdUI) { pCmdUI->Enable(korvan::core::FALSE); }
    void OnContextHelp() { m_ran.push_back(ID_CONTEXT_HELP); }
    void OnUpdateContextHelp(korvan::commands::CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bHelpMode ? 1 : 0); }

    std::string StatusText() const { return m_wndStatusBar.GetPaneText(0); }
    QToolButton* Button(int nIndex) const { return m_wndToolBar.GetButton(nIndex); }

    korvan::bars::CStatusBar m_wndStatusBar;
    korvan::bars::CToolBar m_wndToolBar;
    std::vector<korvan::core::UINT> m_ran;
    bool m_bHelpMode = false;
};

// The toolbar's entries, in resource order.
enum ToolbarEntry { kNew, kOpen, kSave, kSep1, kCut, kCopy, kPaste, kSep2, kPrint, kSep3, kAbout, kContextHelp };

// The frame as the screen shows it: its own picture with the floating
// toolbar's window painted over it where it stands.
QImage ScreenImage(ToolbarTestFrame& frame);

// Writes the image to $KORVAN_TEST_OUTPUT/<name>.png when that folder is set.
void SaveScreenshot(const QImage& image, const QString& name);

// A frame shown on the screen, its status line at the idle text.
class ToolbarTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    korvan::bars::CToolBar& Bar() { return frame->m_wndToolBar; }

    ToolbarTestFrame* frame = nullptr;

private:
    QPalette m_palette;
};
