#include "KORVANDoc.h"

#include <optional>

#include "AirfoilCharDlg.h"
#include "AirfoilFileForm.h"
#include "docview/CArchive.h"
#include "resource.h"

CKORVANDoc::CKORVANDoc() : m_nAngle(0), m_dCamber(0.0), m_dThickness(10.0) {}

CKORVANDoc::~CKORVANDoc() = default;

const CRuntimeClass* CKORVANDoc::GetThisClass()
{
    static constexpr CRuntimeClass record = DynamicClass<CKORVANDoc, CDocument>("CKORVANDoc");
    return &record;
}

const CRuntimeClass* CKORVANDoc::GetRuntimeClass() const
{
    return GetThisClass();
}

const AFX_MSGMAP* CKORVANDoc::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnCommand<&CKORVANDoc::OnProfileDrawAirfoil>(ID_PROFILE_DRAWAIRFOIL),
    };
    static constexpr AFX_MSGMAP map{&CDocument::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CKORVANDoc::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CKORVANDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_dThickness = 10.0;
    m_dCamber = 0.0;
    m_nAngle = 0;
    return TRUE;
}

void CKORVANDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(AirfoilFileForm::Write({m_dThickness, m_dCamber, m_nAngle}));
        return;
    }
    const std::optional<AirfoilParameters> parameters = AirfoilFileForm::Read(ar.GetContent());
    if (!parameters) {
        ar.SetFormatError();
        return;
    }
    m_dThickness = parameters->dThickness;
    m_dCamber = parameters->dCamber;
    m_nAngle = parameters->nAngle;
}

void CKORVANDoc::OnProfileDrawAirfoil()
{
    // No parent: the dialog is owned by the main window.
    CAirfoilCharDlg dlg;
    dlg.m_dThickness = m_dThickness;
    dlg.m_dCamber = m_dCamber;
    dlg.m_nAngle = m_nAngle;
    if (dlg.DoModal() != IDOK)
        return;
    m_dThickness = dlg.m_dThickness;
    m_dCamber = dlg.m_dCamber;
    m_nAngle = dlg.m_nAngle;
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr, 0, nullptr);
}

#ifdef _DEBUG
void CKORVANDoc::AssertValid() const
{
    CDocument::AssertValid();
}

void CKORVANDoc::Dump(CDumpContext& dc) const
{
    CDocument::Dump(dc);
}
#endif
