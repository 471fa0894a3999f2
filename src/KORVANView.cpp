/*
 * Draws the document's airfoil and describes it in words for accessibility. The parameters are
 * read from the document at each use, so the view keeps no copy that could fall out of date. The
 * static geometry functions forward to the profile module, which leaves one implementation of the
 * formulas behind both sets of names.
 */
#include "KORVANView.h"

#include "KORVANDoc.h"
#include "ProfileDrawing.h"
#include "resource.h"
#include "text/NumberText.h"

namespace korvan::app {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::docview;
using namespace korvan::drawing;
using namespace korvan::resources;
using namespace korvan::windows;

CKORVANView::CKORVANView() = default;

CKORVANView::~CKORVANView() = default;

const CRuntimeClass* CKORVANView::GetThisClass()
{
    static constexpr CRuntimeClass record = DynamicClass<CKORVANView, CView>("CKORVANView");
    return &record;
}

const AFX_MSGMAP* CKORVANView::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP map{&CView::GetThisMessageMap, {}};
    return &map;
}

BOOL CKORVANView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

CKORVANDoc* CKORVANView::GetDocument() const
{
    // The cast below is unchecked, so debug builds first verify the document's class. The template
    // registered at startup pairs this view with CKORVANDoc.
    ASSERT(CView::GetDocument()->IsKindOf(CKORVANDoc::GetThisClass()));
    return static_cast<CKORVANDoc*>(CView::GetDocument());
}

void CKORVANView::OnDraw(CDC* pDC)
{
    CKORVANDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);
    // The angle of incidence is not passed on: changing it alone leaves the curve the same and
    // shows only in the accessible description.
    DrawProfile(pDC, pDoc->GetThickness(), pDoc->GetCamber());
}

std::string CKORVANView::GetAccessibleName() const
{
    return AfxFormatStrings(IDS_PROFILE_VIEW_NAME, {});
}

// The parameters read as the parameters dialog writes them.
std::string CKORVANView::GetAccessibleDescription() const
{
    const CKORVANDoc* pDoc = GetDocument();
    // The resource text takes these values by position, so a change of their order here needs the
    // same change in the string.
    return AfxFormatStrings(IDS_PROFILE_VIEW_DESCRIPTION, {korvan::text::FormatDouble(pDoc->GetThickness()),
                                                           korvan::text::FormatDouble(pDoc->GetCamber()),
                                                           korvan::text::FormatInteger(pDoc->GetAngle())});
}

double CKORVANView::CenterOffsetX(double t, double a)
{
    return korvan::profile::CenterOffsetX(t, a);
}

double CKORVANView::CenterOffsetY(double c, double a)
{
    return korvan::profile::CenterOffsetY(c, a);
}

double CKORVANView::CircleRadius(double a, double x0, double y0)
{
    return korvan::profile::CircleRadius(a, x0, y0);
}

double CKORVANView::TransformX(double x0, double y0, double R, double a, double theta)
{
    return korvan::profile::TransformX(x0, y0, R, a, theta);
}

double CKORVANView::TransformY(double x0, double y0, double R, double a, double theta)
{
    return korvan::profile::TransformY(x0, y0, R, a, theta);
}

void CKORVANView::FillProfilePoints(double t, double c, ProfilePoints& points)
{
    // Degrees 0 and 360 are both stored, which is why a full turn takes 361 points and not 360.
    korvan::profile::FillDrawingPoints(t, c, points);
}

#ifdef _DEBUG
void CKORVANView::AssertValid() const
{
    CView::AssertValid();
}

void CKORVANView::Dump(CDumpContext& dc) const
{
    CView::Dump(dc);
}
#endif

} // namespace korvan::app
