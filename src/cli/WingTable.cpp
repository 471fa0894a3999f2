/*
 * Lays out the ribs of a half wing as a text table. The cells are first gathered as strings column
 * by column, then each column's width is measured, and only then are the rows put together, since
 * a width is known only once its last cell is in. RibsOf supplies the figures; this code only
 * formats them.
 */
#include "cli/WingTable.h"

#include <algorithm>
#include <vector>

#include "text/NumberText.h"

namespace korvan::cli {
namespace {

using korvan::text::FormatFixed;

// A tenth of a millimetre is a pencil line; a hundredth of a degree is finer
// than a builder sets a rib.
constexpr int kMillimetreDecimals = 1;
constexpr int kDegreeDecimals = 2;
constexpr int kPercentDecimals = 2;
constexpr std::size_t kColumnGap = 2;

struct Column {
    std::string name;
    std::vector<std::string> cells;
};

std::string Millimetres(double mm)
{
    return FormatFixed(mm, kMillimetreDecimals);
}

// A fraction of 0.25 is written as 25 %.
std::string PercentText(double fraction)
{
    return korvan::text::FormatDouble(fraction * 100.0) + " %";
}

std::string RightAligned(const std::string& text, std::size_t width)
{
    // The min keeps the unsigned subtraction from wrapping round when text is longer than width;
    // such text is then left unpadded.
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

} // namespace

std::string WingTable(const korvan::wing::Planform& planform)
{
    const std::vector<korvan::wing::Rib> ribs = korvan::wing::RibsOf(planform);
    // Without a spar the axis the ribs turn about is the one line across them.
    const bool sparless = planform.sparFractions.empty();
    // There is one column for each entry here, so a wing without spars still gets one, for its
    // axis.
    const std::vector<double> spars =
        sparless ? std::vector{korvan::wing::AxisFraction(planform)} : planform.sparFractions;
    std::vector<Column> columns{{"rib", {}},       {"station", {}}, {"chord", {}},       {"twist", {}},
                                {"thickness", {}}, {"camber", {}},  {"leading edge", {}}};
    for (double fraction : spars)
        columns.push_back({"spar " + PercentText(fraction), {}});
    for (const korvan::wing::Rib& rib : ribs) {
        // The cells must stand in the order of the seven names above, as they are matched by index
        // alone. The spar columns follow them, so spar k goes to column 7 + k.
        const std::vector<std::string> cells{korvan::text::FormatInteger(rib.number),
                                             Millimetres(rib.stationMm),
                                             Millimetres(rib.chordMm),
                                             FormatFixed(rib.twistDeg, kDegreeDecimals),
                                             FormatFixed(rib.section.dThickness, kPercentDecimals),
                                             FormatFixed(rib.section.dCamber, kPercentDecimals),
                                             Millimetres(rib.leadingEdgeMm)};
        for (std::size_t c = 0; c < cells.size(); ++c)
            columns[c].cells.push_back(cells[c]);
        // Without spars the fraction came from AxisFraction, so its crossing is read from sparMm
        // and not from the list sparsMm.
        for (std::size_t k = 0; k < spars.size(); ++k)
            columns[cells.size() + k].cells.push_back(Millimetres(sparless ? rib.sparMm : rib.sparsMm[k]));
    }

    std::string text = "the half wing's ribs, root first: station, chord and leading edge (behind the\n"
                       "root's, in plan) in mm; twist in degrees, nose down, about the spar at " +
                       PercentText(korvan::wing::AxisFraction(planform)) +
                       ";\nthe section's thickness ratio and camber in percent, blended from the root's\n"
                       "to the tip's; each spar in mm from the leading edge, where it crosses the chord\n";
    std::vector<std::size_t> widths;
    for (const Column& column : columns) {
        std::size_t width = column.name.size();
        for (const std::string& cell : column.cells)
            width = std::max(width, cell.size());
        widths.push_back(width);
    }
    // The heading and the rib rows share this one builder and differ only in cellOf, which picks
    // the name or the cell of a row; that keeps them aligned. The gap is added to the width of all
    // columns but the first: a station column 7 wide takes up 9 characters.
    const auto line = [&](auto cellOf) {
        std::string row;
        for (std::size_t c = 0; c < columns.size(); ++c)
            row += RightAligned(cellOf(columns[c]), widths[c] + (c == 0 ? 0 : kColumnGap));
        return row + "\n";
    };
    text += line([](const Column& column) { return column.name; });
    for (std::size_t r = 0; r < ribs.size(); ++r)
        text += line([r](const Column& column) { return column.cells[r]; });
    return text;
}

} // namespace korvan::cli
