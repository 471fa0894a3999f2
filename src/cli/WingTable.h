#pragma once

#include <string>

#include "wing/Planform.h"

namespace korvan::cli {

// The ribs of a half wing as --info lists them, root first: a line saying
// what the columns hold, a line of their names, then a line for each rib,
// each number right-aligned under its column's name, the columns two blanks
// apart and as wide as their widest entry. Lengths in millimetres to a
// tenth, angles in degrees and the sections in percent to a hundredth.
std::string WingTable(const korvan::wing::Planform& planform);

} // namespace korvan::cli
