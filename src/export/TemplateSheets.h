#pragma once

#include <vector>

#include "drawing/PaperSheet.h"
#include "export/RibTemplate.h"

// Ribs laid out on paper: each rib's outline (or its cut line and the outline
// as a thin reference), its chord line, title, notes and a 50 mm scale bar,
// each in a group of its own. The outline's pen is penMm wide on paper
// whatever the chord.
namespace korvan::exports::TemplateSheets {

// One page per rib, all of one size: A4 in landscape while every rib fits it,
// then A3 in landscape, then the largest rib's own size and margins.
std::vector<korvan::drawing::PaperSheet> Pages(const std::vector<RibTemplate>& ribs, double penMm);

// Every rib on one sheet, one below the other. Group ids are "outline",
// "cut-line", "chord-line", "name", "parameters" and "scale-bar"; with more
// than one rib each starts with "rib-N-", counting from 1.
korvan::drawing::PaperSheet StackedSheet(const std::vector<RibTemplate>& ribs, double penMm);

} // namespace korvan::exports::TemplateSheets
