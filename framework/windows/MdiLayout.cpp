/*
 * Integer arithmetic places the windows relative to the area's top left corner; a count of 0 gives
 * an empty list.
 */
#include "windows/MdiLayout.h"

#include <algorithm>

namespace korvan::windows {

std::vector<QRect> CascadeRects(QSize area, int step, int count)
{
    const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
    const int room = std::min(area.width() - size.width(), area.height() - size.height());
    // An 800 by 600 area with step 25 gives windows of 600 by 450 and room 150, so 7 places: index
    // 6 sits at offset 150, index 7 at 0 again.
    const int places = std::max(1, room / std::max(1, step) + 1);
    std::vector<QRect> rects;
    for (int i = 0; i < count; ++i) {
        const int offset = (i % places) * step;
        rects.emplace_back(QPoint(offset, offset), size);
    }
    return rects;
}

std::vector<QRect> TileRects(QSize area, int iconsTop, Tiling tiling, int count)
{
    const int height = std::clamp(iconsTop, 0, area.height());
    const bool stacked = tiling == Tiling::OneAboveAnother;
    const int length = stacked ? height : area.width();
    std::vector<QRect> rects;
    for (int i = 0; i < count; ++i) {
        // Neighbours share an edge, so an uneven division leaves no gap: length 100 for 3 windows
        // gives 0-33, 33-66 and 66-100.
        const int from = length * i / count;
        const int to = length * (i + 1) / count;
        if (stacked)
            rects.emplace_back(0, from, area.width(), to - from);
        else
            rects.emplace_back(from, 0, to - from, height);
    }
    return rects;
}

} // namespace korvan::windows
