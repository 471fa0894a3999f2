#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "drawing/PaperSheet.h"
#include "export/Paper.h"
#include "export/RibTemplate.h"

// Ribs laid out on paper: each rib's outline (or its cut line and the outline
// as a thin reference), its chord line, title, notes and a 50 mm scale bar,
// each in a group of its own. The outline's pen is penMm wide on paper
// whatever the chord.
namespace korvan::exports::TemplateSheets {

// One page per rib, all of one size: A4 in landscape while every rib fits it,
// then A3 in landscape, then the largest rib's own size and margins. The ribs
// of a wing are followed by a page of its plan, of the size it needs by the
// same rule.
std::vector<korvan::drawing::PaperSheet> Pages(const std::vector<RibTemplate>& ribs, double penMm);

enum class Tiling {
    None,  // a rib that fits no page of the paper has no pages
    Tiles, // it is cut into tiles, as SheetTiles cuts a sheet
};

// The rib, counting from 0, that fits no page of the paper asked; one past
// the last rib is the wing's plan.
struct RibTooLarge {
    std::size_t rib = 0;
};

// One page of the paper per rib, centred on it, in landscape when it fits so,
// else in portrait; with tiles, a rib too large for the paper on as many pages
// as it takes, each naming the rib ("rib 2, chord 600 mm").
std::variant<std::vector<korvan::drawing::PaperSheet>, RibTooLarge> PagesOn(const std::vector<RibTemplate>& ribs,
                                                                            double penMm, Paper paper, Tiling tiling);

// Every rib on one sheet, one below the other. Group ids are "outline",
// "cut-line", "chord-line", "name", "parameters" and "scale-bar"; with more
// than one rib each starts with "rib-N-", counting from 1. A wing's ribs each
// add a "datum-line", and the plan of the wing follows them as "plan" and
// "plan-scale-bar".
korvan::drawing::PaperSheet StackedSheet(const std::vector<RibTemplate>& ribs, double penMm);

} // namespace korvan::exports::TemplateSheets
