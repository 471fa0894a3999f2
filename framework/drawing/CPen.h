#pragma once

#include "core/CObject.h"
#include "core/Types.h"

namespace korvan::drawing {

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;

// A pen as the program describes it: style, width in logical units, colour.
// The device context turns it into a Qt pen when it is selected.
class CPen : public core::CObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, core::COLORREF crColor);

    core::BOOL CreatePen(int nPenStyle, int nWidth, core::COLORREF crColor);

    int GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    core::COLORREF GetColor() const { return m_crColor; }

private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 0;
    core::COLORREF m_crColor = core::RGB(0, 0, 0);
};

} // namespace korvan::drawing
