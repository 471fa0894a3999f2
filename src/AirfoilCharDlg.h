#pragma once

#include "dialogs/CDataExchange.h"
#include "dialogs/CDialog.h"
#include "profile/AirfoilParameters.h"

namespace korvan::app {

// "Airfoil Characteristics": edits the three parameters of a document. The
// document fills the members, runs the dialog and takes them back after OK.
class CAirfoilCharDlg : public dialogs::CDialog {
public:
    explicit CAirfoilCharDlg(windows::CWnd* pParent = nullptr);
    ~CAirfoilCharDlg() override;

    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    profile::AirfoilParameters GetParameters() const { return {m_dThickness, m_dCamber, m_nAngle}; }
    void SetParameters(const profile::AirfoilParameters& parameters);

    double m_dThickness;
    double m_dCamber;
    int m_nAngle;

protected:
    void DoDataExchange(dialogs::CDataExchange* pDX) override;
};

} // namespace korvan::app
