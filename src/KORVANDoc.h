#pragma once

#include "afxwin.h"
#include "profile/AirfoilParameters.h"

namespace korvan::app {

// One airfoil: thickness ratio and camber in percent of the chord, and the
// angle of incidence in whole degrees. Only the parameters dialog checks ranges.
class CKORVANDoc : public docview::CDocument {
public:
    CKORVANDoc();
    ~CKORVANDoc() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    double GetThickness() const { return m_dThickness; }
    double GetCamber() const { return m_dCamber; }
    int GetAngle() const { return m_nAngle; }

    profile::AirfoilParameters GetParameters() const { return {m_dThickness, m_dCamber, m_nAngle}; }
    // Thickness and camber first, then the angle, as the edit command takes them back.
    void SetParameters(const profile::AirfoilParameters& parameters);

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(core::CDumpContext& dc) const override;
#endif

    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override
    {
        return GetThisMessageMap();
    }

    core::BOOL OnNewDocument() override;
    // The three parameters in the airfoil file form; an empty file gives the
    // defaults, and anything else the form refuses is not a document.
    void Serialize(docview::CArchive& ar) override;

protected:
    // Profile > Draw Airfoil: edits the parameters in the parameters dialog.
    void OnProfileDrawAirfoil();

    int m_nAngle;
    double m_dCamber;
    double m_dThickness;
};

} // namespace korvan::app
