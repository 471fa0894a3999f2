#include "KORVANDoc.h"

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
    static constexpr AFX_MSGMAP map{&CDocument::GetThisMessageMap, {}};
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
