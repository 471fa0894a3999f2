#pragma once

#include "dialogs/CDataExchange.h"
#include "dialogs/CDialog.h"
#include "profile/AirfoilParameters.h"

// "Airfoil Characteristics": edits the three parameters of a document. The
// document fills the members, runs the dialog and takes them back after OK.
class CAirfoilCharDlg : public CDialog {
public:
    explicit CAirfoilCharDlg(CWnd* pParent = nullptr);
    ~CAirfoilCharDlg() override;

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    AirfoilParameters GetParameters() const { return {m_dThickness, m_dCamber, m_nAngle}; }
    void SetParameters(const AirfoilParameters& parameters);

    double m_dThickness;
    double m_dCamber;
    int m_nAngle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
