#include "KORVANView.h"

#include <cmath>

#include "KORVANDoc.h"
#include "dialogs/NumberText.h"
#include "resource.h"

namespace {

// Model units to drawing units: a chord of about 1.0 is drawn about 100 mm long.
constexpr double kDrawingUnitsPerModelUnit = 1000.0;

}  // namespace

CKORVANView::CKORVANView() = default;

CKORVANView::~CKORVANView() = default;

const CRuntimeClass* CKORVANView::GetThisClass()
{
    static constexpr CRuntimeClass record = DynamicClass<CKORVANView, CView>("CKORVANView");
    return &record;
}

const CRuntimeClass* CKORVANView::GetRuntimeClass() const
{
    return GetThisClass();
}

const AFX_MSGMAP* CKORVANView::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP map{&CView::GetThisMessageMap, {}};
    return &map;
}

const AFX_MSGMAP* CKORVANView::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CKORVANView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

CKORVANDoc* CKORVANView::GetDocument() const
{
    ASSERT(CView::GetDocument()->IsKindOf(CKORVANDoc::GetThisClass()));
    return static_cast<CKORVANDoc*>(CView::GetDocument());
}

void CKORVANView::OnDraw(CDC* pDC)
{
    CKORVANDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);

    CPen redPen(PS_SOLID, 4, RGB(255, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&redPen);
    pDC->SetMapMode(MM_LOMETRIC);
    pDC->SetViewportOrg(300, 150);

    ProfilePoints points;
    FillProfilePoints(pDoc->GetThickness(), pDoc->GetCamber(), points);
    pDC->PolyBezier(points.data(), kProfilePointCount);

    pDC->SelectObject(pOldPen);
}

std::string CKORVANView::GetAccessibleName() const
{
    return AfxFormatStrings(IDS_PROFILE_VIEW_NAME, {});
}

// The parameters read as the parameters dialog writes them.
std::string CKORVANView::GetAccessibleDescription() const
{
    const CKORVANDoc* pDoc = GetDocument();
    return AfxFormatStrings(IDS_PROFILE_VIEW_DESCRIPTION,
                            {korvan::dialogs::FormatDouble(pDoc->GetThickness()),
                             korvan::dialogs::FormatDouble(pDoc->GetCamber()),
                             korvan::dialogs::FormatInteger(pDoc->GetAngle())});
}

double CKORVANView::CenterOffsetX(double t, double a)
{
    return -(t / 129.9) * a;
}

double CKORVANView::CenterOffsetY(double c, double a)
{
    return (c * a) / 100.0;
}

double CKORVANView::CircleRadius(double a, double x0, double y0)
{
    const double dx = a - x0;
    return std::sqrt(dx * dx + y0 * y0);
}

namespace {

struct CirclePoint {
    double xi;
    double eta;
    double a2OverRho2;
};

// The circle point at theta degrees relative to the origin, and a^2 / rho^2 for it.
CirclePoint PointOnCircle(double x0, double y0, double R, double a, double theta)
{
    const double pi = std::atan(1.0) * 4.0;
    const double phi = (pi * theta) / 180.0;
    const double xi = R * std::cos(phi) + x0;
    const double eta = R * std::sin(phi) + y0;
    const double a2 = a * a;
    const double rho2 = eta * eta + xi * xi;
    return {xi, eta, a2 / rho2};
}

LONG ToDrawingUnits(double model)
{
    // Truncation toward zero, not rounding.
    return static_cast<LONG>(model * kDrawingUnitsPerModelUnit);
}

}  // namespace

double CKORVANView::TransformX(double x0, double y0, double R, double a, double theta)
{
    const CirclePoint p = PointOnCircle(x0, y0, R, a, theta);
    return (p.a2OverRho2 + 1.0) * p.xi;
}

double CKORVANView::TransformY(double x0, double y0, double R, double a, double theta)
{
    const CirclePoint p = PointOnCircle(x0, y0, R, a, theta);
    return (1.0 - p.a2OverRho2) * p.eta;
}

void CKORVANView::FillProfilePoints(double t, double c, ProfilePoints& points)
{
    const double a = kJoukowskiA;
    const double x0 = CenterOffsetX(t, a);
    const double y0 = CenterOffsetY(c, a);
    const double R = CircleRadius(a, x0, y0);
    for (int i = 0; i < kProfilePointCount; ++i) {
        const double theta = static_cast<double>(i);
        const double Y = TransformY(x0, y0, R, a, theta);
        const double X = TransformX(x0, y0, R, a, theta);
        points[i] = {ToDrawingUnits(X), ToDrawingUnits(Y)};
    }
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
