#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/PaperSheet.h"
#include "export/Paper.h"

// A sheet put on the paper a printer takes: on one page when it fits, or cut
// into tiles that the builder trims and lays on each other.
namespace korvan::exports {

// The sheet on one page of the paper, what it holds centred: in landscape when
// it fits so, else in portrait; nothing when it fits neither way.
std::optional<drawing::PaperSheet> OnOnePage(const drawing::PaperSheet& sheet, Paper paper);

// The sheet in pieces on pages of the paper, row by row, each piece inside
// crop marks at its corners. Neighbouring pieces share a strip along their
// edge, and registration marks (a circle with a cross) in that strip are on
// both, so that one page cut along its crop marks and laid on the other with
// the marks on each other continues the drawing at true size. Each page names
// itself "name: row R of N, column C of M" and carries the scale bar. The
// pages are in landscape or portrait, whichever takes fewer of them.
std::vector<drawing::PaperSheet> Tiles(const drawing::PaperSheet& sheet, Paper paper, const std::string& name);

} // namespace korvan::exports
