/*
 * Moves the three airfoil parameters between the members and the dialog's edit fields, and checks
 * each against the limits in AirfoilParameters.
 */
#include "AirfoilCharDlg.h"

#include "resource.h"

namespace korvan::app {

using namespace korvan::commands;
using namespace korvan::dialogs;
using namespace korvan::profile;
using namespace korvan::windows;

CAirfoilCharDlg::CAirfoilCharDlg(CWnd* pParent)
    : CDialog(IDD_AIRFOIL_CHAR, pParent),
      m_dThickness(0.0),
      m_dCamber(0.0),
      m_nAngle(0)
{
}

CAirfoilCharDlg::~CAirfoilCharDlg() = default;

void CAirfoilCharDlg::SetParameters(const AirfoilParameters& parameters)
{
    // Nothing is checked or clamped here, so a value outside the limits reaches the dialog as it
    // is.
    m_dThickness = parameters.dThickness;
    m_dCamber = parameters.dCamber;
    m_nAngle = parameters.nAngle;
}

const AFX_MSGMAP* CAirfoilCharDlg::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP map{&CDialog::GetThisMessageMap, {}};
    return &map;
}

void CAirfoilCharDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_THICKNESS, m_dThickness);
    // By MFC convention a check comes right after its own field's exchange, since a failure is
    // reported against the control exchanged last.
    DDV_MinMaxDouble(pDX, m_dThickness, AirfoilParameters::kMinThickness, AirfoilParameters::kMaxThickness);
    DDX_Text(pDX, IDC_CAMBER, m_dCamber);
    DDV_MinMaxDouble(pDX, m_dCamber, AirfoilParameters::kMinCamber, AirfoilParameters::kMaxCamber);
    DDX_Text(pDX, IDC_ANGLE, m_nAngle);
    DDV_MinMaxInt(pDX, m_nAngle, AirfoilParameters::kMinAngle, AirfoilParameters::kMaxAngle);
}

} // namespace korvan::app
