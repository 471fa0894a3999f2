#pragma once

#include "dialogs/CDataExchange.h"
#include "dialogs/CDialog.h"

// The About box: the program's icon, name, version and copyright, and OK.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
