#pragma once

namespace korvan::drawing {
class CDC;
} // namespace korvan::drawing

namespace korvan::app {

// The outline of thickness ratio t and camber c as the window shows it: a red
// curve 4 units wide through the 361 drawing points, in 0.1-mm units with y
// upwards, the chord about the device point (300, 150). The device context's
// pen comes back as it was. The view draws with it, and the pictures that are
// drawn as the window draws.
void DrawProfile(drawing::CDC* pDC, double t, double c);

} // namespace korvan::app
