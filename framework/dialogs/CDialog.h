#pragma once

#include "resources/ResourceConstants.h"
#include "windows/CWnd.h"

namespace korvan::dialogs {

class CDataExchange;

class DialogWidget;

// A modal dialog laid out from a dialog template of the resources. The
// template's push buttons send their ids: IDOK runs OnOK, IDCANCEL (also Esc
// and the close box) OnCancel, any other id goes to the message map.
class CDialog : public windows::CWnd {
public:
    explicit CDialog(core::UINT nIDTemplate, windows::CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // Shows the dialog, owned by the parent window or else the main window,
    // which takes no input until it ends. Returns the result EndDialog was
    // given, or -1 when the template is missing or the dialog cannot be made.
    virtual int DoModal();

    // The data exchange of the loading direction. Returns TRUE to have the focus
    // put on the first tab stop, FALSE when it has placed the focus itself.
    virtual core::BOOL OnInitDialog();
    void EndDialog(int nResult);

    // Runs DoDataExchange in one direction: FALSE once a control's text failed
    // validation, after the user has been told and the control has the focus.
    core::BOOL UpdateData(core::BOOL bSaveAndValidate = core::TRUE);

    // The control with template id nID while the dialog is open, else null.
    core::HWND GetDlgItem(int nID) const;

protected:
    // Leaves with IDOK once every control passes validation.
    virtual void OnOK();
    // Leaves with IDCANCEL, exchanging nothing.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    void OnButton(int nID);
    korvan::dialogs::DialogWidget* Widget() const;

    core::UINT m_nIDTemplate;
    windows::CWnd* m_pParentWnd;
    bool m_bEnded = false;
    int m_nModalResult = -1;
};

} // namespace korvan::dialogs
