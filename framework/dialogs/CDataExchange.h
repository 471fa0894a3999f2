#pragma once

#include "core/Types.h"

namespace korvan::windows {
class CWnd;
}

namespace korvan::dialogs {

// One run of a dialog's data exchange, in one direction: loading the members'
// values into the controls, or saving and validating the controls' text into
// the members. The first failure ends the run: the user has been told, the
// control in question has the focus, and every later exchange call does nothing.
class CDataExchange {
public:
    // pDlgWnd is the dialog whose controls are exchanged: a CDialog.
    CDataExchange(windows::CWnd* pDlgWnd, core::BOOL bSaveAndValidate);

    // The control with id nIDC, remembered as the one a later failure points
    // at; null (after a trace) when the dialog has no such control.
    core::HWND PrepareCtrl(int nIDC);
    core::HWND PrepareEditCtrl(int nIDC);

    // Ends the run. When saving, the last prepared control gets the focus and,
    // for an edit box, all of its text selected.
    void Fail();
    bool Failed() const { return m_bFailed; }

    core::BOOL m_bSaveAndValidate;
    windows::CWnd* m_pDlgWnd;
    core::HWND m_hWndLastControl = nullptr;
    core::BOOL m_bEditLastControl = core::FALSE;

private:
    bool m_bFailed = false;
};

// Edit box nIDC and a number, through the text forms of text/NumberText.h.
// Saving reads at most the box's first 31 characters; text that is not a
// number, or not an integer, is refused with the platform's message.
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);

// The range checks that follow a DDX_Text, inclusive at both ends. Out of
// range, saving is refused with the platform's message; loading only traces.
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);

} // namespace korvan::dialogs
