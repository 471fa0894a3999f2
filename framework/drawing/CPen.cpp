/*
 * Fills in a pen's style, width and colour, with the constructor going through CreatePen; a
 * rejected style or negative width leaves the earlier values untouched.
 */
#include "drawing/CPen.h"

namespace korvan::drawing {

using namespace korvan::core;

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    VERIFY(CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (nPenStyle != PS_SOLID && nPenStyle != PS_NULL)
        return FALSE;
    if (nWidth < 0)
        return FALSE;
    m_nStyle = nPenStyle;
    m_nWidth = nWidth;
    m_crColor = crColor;
    return TRUE;
}

} // namespace korvan::drawing
