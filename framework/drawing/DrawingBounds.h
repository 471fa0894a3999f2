#pragma once

#include "core/Types.h"
#include "drawing/DrawingExport.h"

namespace korvan::drawing {

// Device units of a drawing's true size: 0.1 mm, the unit of MM_LOMETRIC.
inline constexpr int kTrueSizeDpi = 254;

// The smallest rectangle of whole device units of a 254-dpi device that holds
// everything the drawing strokes, the pen's width included. Empty when it
// strokes nothing.
RECT DrawingBounds(const Drawing& drawing);

}  // namespace korvan::drawing
