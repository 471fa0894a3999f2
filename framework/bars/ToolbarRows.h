#pragma once

#include <QRect>
#include <QSize>
#include <span>
#include <vector>

namespace korvan::bars {

// One entry of a toolbar laid out in rows: a button, or a separator's gap.
struct ToolbarRowItem {
    QSize size;
    bool separator = false;
};

struct ToolbarRowLayout {
    // One per item; empty for a separator that falls at a row's start or end,
    // where the row break already separates.
    std::vector<QRect> geometries;
    QSize size;
};

// Lays the items out left to right, starting a new row whenever the next item
// would pass nWidth. A row always takes at least one item.
ToolbarRowLayout ArrangeInRows(std::span<const ToolbarRowItem> items, int nWidth);

// The layout for a floating bar about nHeight high: the narrowest one that
// needs no more than nHeight, else the lowest there is.
ToolbarRowLayout ArrangeForHeight(std::span<const ToolbarRowItem> items, int nHeight);

} // namespace korvan::bars
