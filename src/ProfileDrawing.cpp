/*
 * Draws one profile's outline as a Bezier curve, computing its points afresh on each call.
 */
#include "ProfileDrawing.h"

#include "drawing/CDC.h"
#include "drawing/CPen.h"
#include "profile/Profile.h"

namespace korvan::app {

using namespace korvan::core;
using namespace korvan::drawing;

void DrawProfile(CDC* pDC, double t, double c)
{
    CPen redPen(PS_SOLID, 4, RGB(255, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&redPen);
    pDC->SetMapMode(MM_LOMETRIC);
    pDC->SetViewportOrg(300, 150);

    korvan::profile::DrawingPoints points;
    korvan::profile::FillDrawingPoints(t, c, points);
    pDC->PolyBezier(points.data(), korvan::profile::kPointCount);

    // The old pen goes back before redPen is destroyed at the function's end.
    pDC->SelectObject(pOldPen);
}

} // namespace korvan::app
