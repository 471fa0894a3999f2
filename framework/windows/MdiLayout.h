#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace korvan::windows {

// Where the client area puts its document windows: each window a step (a title
// bar's height) further down and right than the one before, at three quarters of
// the area so every view stays usable, starting over at the top left once the
// next step would leave the area.
std::vector<QRect> CascadeRects(QSize area, int step, int count);

// Tiles one above another (or side by side) over the area, the rows of icons of
// minimised windows left free below iconsTop.
enum class Tiling { OneAboveAnother, SideBySide };
std::vector<QRect> TileRects(QSize area, int iconsTop, Tiling tiling, int count);

} // namespace korvan::windows
