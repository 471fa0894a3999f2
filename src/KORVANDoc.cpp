/*
 * Holds one airfoil's parameters and passes them between the file, the parameters dialog and the
 * views. Construction, a new document, loading and the dialog's OK all store their values through
 * SetParameters, which neither marks the document modified nor redraws; the dialog command does
 * both itself.
 */
#include "KORVANDoc.h"

#include <optional>

#include "AirfoilCharDlg.h"
#include "document/AirfoilFileForm.h"
#include "docview/CArchive.h"
#include "resource.h"

namespace korvan::app {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::document;
using namespace korvan::docview;
using namespace korvan::profile;

CKORVANDoc::CKORVANDoc()
{
    SetParameters(AirfoilParameters{});
}

CKORVANDoc::~CKORVANDoc() = default;

const CRuntimeClass* CKORVANDoc::GetThisClass()
{
    static constexpr CRuntimeClass record = DynamicClass<CKORVANDoc, CDocument>("CKORVANDoc");
    return &record;
}

const AFX_MSGMAP* CKORVANDoc::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        OnCommand<&CKORVANDoc::OnProfileDrawAirfoil>(ID_PROFILE_DRAWAIRFOIL),
    };
    static constexpr AFX_MSGMAP map{&CDocument::GetThisMessageMap, entries};
    return &map;
}

BOOL CKORVANDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    // The constructor's defaults are set again here, so that an object which already held other
    // parameters also starts afresh.
    SetParameters(AirfoilParameters{});
    return TRUE;
}

void CKORVANDoc::SetParameters(const AirfoilParameters& parameters)
{
    m_dThickness = parameters.dThickness;
    m_dCamber = parameters.dCamber;
    m_nAngle = parameters.nAngle;
}

void CKORVANDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(AirfoilFileForm::Write(GetParameters()));
        return;
    }
    const auto parameters = AirfoilFileForm::Read(ar.GetContent());
    // The whole text is read before anything is stored, so a refused file leaves the earlier
    // parameters as they were.
    if (!parameters) {
        ar.SetFormatError();
        return;
    }
    SetParameters(*parameters);
}

void CKORVANDoc::OnProfileDrawAirfoil()
{
    // No parent: the dialog is owned by the main window.
    CAirfoilCharDlg dlg;
    dlg.SetParameters(GetParameters());
    // The dialog works on copies, so cancelling leaves both the parameters and the modified flag
    // untouched.
    if (dlg.DoModal() != IDOK)
        return;
    SetParameters(dlg.GetParameters());
    SetModifiedFlag(TRUE);
    // The null sender means that no view is left out of the update.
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

} // namespace korvan::app
