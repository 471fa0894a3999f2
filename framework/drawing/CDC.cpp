#include "drawing/CDC.h"

#include <QPainter>
#include <QPainterPath>

namespace korvan::drawing {

using namespace korvan::core;

namespace {

// Logical units per inch of MM_LOMETRIC: 0.1 mm.
constexpr double kLoMetricUnitsPerInch = 254.0;

} // namespace

CDC::CDC(QPainter& painter) : m_painter(painter)
{
    m_painter.save();
    // Curves are drawn smooth: an aliased pen of a pixel and a half steps
    // between one and two pixels and shows every stair of the outline.
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setBrush(Qt::NoBrush);
    ApplyMapping();
    ApplyPen();
}

CDC::~CDC()
{
    m_painter.restore();
}

int CDC::SetMapMode(int nMapMode)
{
    const int previous = m_nMapMode;
    m_nMapMode = nMapMode;
    ApplyMapping();
    return previous;
}

POINT CDC::SetViewportOrg(int x, int y)
{
    const POINT previous = m_viewportOrg;
    m_viewportOrg = {x, y};
    ApplyMapping();
    return previous;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    ASSERT(pPen != nullptr);
    CPen* previous = m_pPen;
    m_pPen = pPen;
    ApplyPen();
    return previous;
}

BOOL CDC::PolyBezier(const POINT* lpPoints, int nCount)
{
    if (lpPoints == nullptr || nCount < 1 || (nCount - 1) % 3 != 0)
        return FALSE;
    QPainterPath path(QPointF(lpPoints[0].x, lpPoints[0].y));
    for (int i = 1; i < nCount; i += 3) {
        path.cubicTo(QPointF(lpPoints[i].x, lpPoints[i].y), QPointF(lpPoints[i + 1].x, lpPoints[i + 1].y),
                     QPointF(lpPoints[i + 2].x, lpPoints[i + 2].y));
    }
    m_painter.drawPath(path);
    return TRUE;
}

void CDC::ApplyMapping()
{
    double sx = 1.0;
    double sy = 1.0;
    if (m_nMapMode == MM_LOMETRIC) {
        QPaintDevice* device = m_painter.device();
        sx = device->logicalDpiX() / kLoMetricUnitsPerInch;
        sy = -device->logicalDpiY() / kLoMetricUnitsPerInch;
    }
    m_painter.setWorldTransform(QTransform(sx, 0, 0, sy, m_viewportOrg.x, m_viewportOrg.y));
}

void CDC::ApplyPen()
{
    if (m_pPen->GetStyle() == PS_NULL) {
        m_painter.setPen(Qt::NoPen);
        return;
    }
    const COLORREF colour = m_pPen->GetColor();
    // Width in logical units, scaled by the mapping like the rest of the drawing;
    // width 0 is one device pixel whatever the mapping.
    QPen pen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)), m_pPen->GetWidth());
    pen.setCosmetic(m_pPen->GetWidth() == 0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
}

} // namespace korvan::drawing
