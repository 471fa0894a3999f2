#pragma once

#include "dialogs/CDataExchange.h"
#include "dialogs/CDialog.h"

namespace korvan::app {

// The About box: the program's icon, name, version and copyright, and OK.
class CAboutDlg : public dialogs::CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

protected:
    void DoDataExchange(dialogs::CDataExchange* pDX) override;
};

} // namespace korvan::app
