/*
 * Turns thickness and camber into outline points and strokes them as one Bezier curve.
 */
#include "ProfileDrawing.h"

#include "Profile.h"
#include "drawing/CDC.h"
#include "drawing/CPen.h"

namespace korvan::profile {

void Draw(CDC* pDC, double t, double c)
{
    CPen redPen(PS_SOLID, 4, RGB(255, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&redPen);
    pDC->SetMapMode(MM_LOMETRIC);
    pDC->SetViewportOrg(300, 150);

    DrawingPoints points;
    FillDrawingPoints(t, c, points);
    pDC->PolyBezier(points.data(), kPointCount);

    // redPen is destroyed on return and must not still be selected then.
    pDC->SelectObject(pOldPen);
}

} // namespace korvan::profile
