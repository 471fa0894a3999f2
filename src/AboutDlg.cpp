/*
 * Runs the dialog template IDD_ABOUTBOX with no commands or fields of its own; messages and data
 * exchange go straight on to CDialog.
 */
#include "AboutDlg.h"

#include "resource.h"

namespace korvan::app {

using namespace korvan::commands;
using namespace korvan::dialogs;

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

const AFX_MSGMAP* CAboutDlg::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP map{&CDialog::GetThisMessageMap, {}};
    return &map;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

} // namespace korvan::app
