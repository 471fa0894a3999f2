#pragma once

#include "core/Types.h"
#include "drawing/CPen.h"

class QPainter;

namespace korvan::drawing {

inline constexpr int MM_TEXT = 1;
inline constexpr int MM_LOMETRIC = 2;

// A device context on a QPainter. Logical coordinates map to device pixels by
// the mapping mode and the viewport origin: MM_TEXT is one pixel per unit with
// y down; MM_LOMETRIC is 0.1 mm per unit at the device's logical DPI, y up.
class CDC {
public:
    explicit CDC(QPainter& painter);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    int SetMapMode(int nMapMode);
    // In device pixels; returns the previous origin.
    core::POINT SetViewportOrg(int x, int y);

    // Returns the previously selected pen; the device context starts with a
    // black pen of one pixel.
    CPen* SelectObject(CPen* pPen);

    // One start point followed by three points per cubic segment: two control
    // points and the end point. Fails on any other count.
    core::BOOL PolyBezier(const core::POINT* lpPoints, int nCount);

private:
    void ApplyMapping();
    void ApplyPen();

    QPainter& m_painter;
    int m_nMapMode = MM_TEXT;
    core::POINT m_viewportOrg{0, 0};
    CPen m_stockPen{PS_SOLID, 0, core::RGB(0, 0, 0)};
    CPen* m_pPen = &m_stockPen;
};

} // namespace korvan::drawing
