#include "bars/ToolbarRows.h"

#include <algorithm>

namespace korvan::bars {

namespace {

// The row width of every item on one line: the candidates for row breaks.
std::vector<int> ItemEnds(std::span<const ToolbarRowItem> items)
{
    std::vector<int> ends;
    int x = 0;
    for (const ToolbarRowItem& item : items) {
        x += item.size.width();
        ends.push_back(x);
    }
    return ends;
}

} // namespace

ToolbarRowLayout ArrangeInRows(std::span<const ToolbarRowItem> items, int nWidth)
{
    ToolbarRowLayout layout;
    layout.geometries.resize(items.size());
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    int lastPlaced = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ToolbarRowItem& item = items[i];
        if (x > 0 && x + item.size.width() > nWidth) {
            // A separator that ends a row gives its place back.
            if (lastPlaced >= 0 && items[lastPlaced].separator)
                layout.geometries[lastPlaced] = QRect();
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        if (item.separator && x == 0)
            continue;
        layout.geometries[i] = QRect(QPoint(x, y), item.size);
        x += item.size.width();
        rowHeight = std::max(rowHeight, item.size.height());
        lastPlaced = static_cast<int>(i);
    }
    if (lastPlaced >= 0 && items[lastPlaced].separator)
        layout.geometries[lastPlaced] = QRect();
    for (const QRect& geometry : layout.geometries)
        layout.size = layout.size.expandedTo(QSize(geometry.right() + 1, geometry.bottom() + 1));
    return layout;
}

ToolbarRowLayout ArrangeForHeight(std::span<const ToolbarRowItem> items, int nHeight)
{
    // Wider rows never need more of them, so the first that fits is the narrowest.
    ToolbarRowLayout layout;
    for (int width : ItemEnds(items)) {
        layout = ArrangeInRows(items, width);
        if (layout.size.height() <= nHeight)
            break;
    }
    return layout;
}

} // namespace korvan::bars
