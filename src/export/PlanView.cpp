/*
 * Lays a half wing's ribs out on one sheet. A first pass over the ribs finds how far they reach
 * fore and aft, which fixes the mapping from station and distance aft to the paper; the outline,
 * ribs, numbers and spar lines are then placed by it, with the note below them. The list must hold
 * at least one rib and run from root to tip, since its ends are taken for the two.
 */
#include "export/PlanView.h"

#include <algorithm>
#include <string>

#include "export/RibTemplate.h"
#include "export/ScaleBar.h"

namespace korvan::exports {
namespace {

using korvan::drawing::PaperGroup;
using korvan::drawing::PaperPath;
using korvan::drawing::PaperPoint;
using korvan::drawing::PaperSheet;

constexpr double kLabelMm = 2.5;
constexpr double kNoteMm = 3.5;
constexpr double kGapMm = 2.0;
constexpr double kTextGapMm = 8.0;
} // namespace

PaperSheet PlanView(const std::vector<korvan::wing::Rib>& ribs, double penMm)
{
    double front = 0.0;
    double back = 0.0;
    for (const korvan::wing::Rib& rib : ribs) {
        front = std::min(front, rib.leadingEdgeMm);
        back = std::max(back, rib.leadingEdgeMm + rib.chordMm);
    }
    // Half the pen's width keeps a line at station 0 whole at the sheet's left edge.
    const double pad = penMm / 2.0;
    // Leaves room for a number above the foremost leading edge: with front at -30, top is 2.5 + 2
    // + 30 = 34.5 mm, and that edge lands 4.5 mm down the sheet.
    const double top = kLabelMm + kGapMm - front;
    const auto at = [&](double station, double aft) { return PaperPoint{pad + station, top + aft}; };

    PaperGroup plan;
    plan.id = "plan";
    plan.penMm = penMm;
    PaperPath outline{PaperPath::Kind::Lines, {}, true};
    for (const korvan::wing::Rib& rib : ribs)
        outline.points.push_back(at(rib.stationMm, rib.leadingEdgeMm));
    // Back from tip to root, so that the closed path goes round the wing instead of crossing it.
    for (auto rib = ribs.rbegin(); rib != ribs.rend(); ++rib)
        outline.points.push_back(at(rib->stationMm, rib->leadingEdgeMm + rib->chordMm));
    plan.paths.push_back(std::move(outline));
    for (const korvan::wing::Rib& rib : ribs) {
        plan.paths.push_back(
            {PaperPath::Kind::Lines,
             {at(rib.stationMm, rib.leadingEdgeMm), at(rib.stationMm, rib.leadingEdgeMm + rib.chordMm)},
             false});
        const std::string number = std::to_string(rib.number);
        const double width = TextWidthMm(number, kLabelMm);
        plan.texts.push_back(
            {{at(rib.stationMm, 0.0).x - width / 2.0, top + rib.leadingEdgeMm - kGapMm}, kLabelMm, number});
    }
    const korvan::wing::Rib& root = ribs.front();
    const korvan::wing::Rib& tip = ribs.back();
    // Without a spar the axis the ribs turn about stands for one.
    const std::vector<double> rootSpars = root.sparsMm.empty() ? std::vector{root.sparMm} : root.sparsMm;
    const std::vector<double> tipSpars = tip.sparsMm.empty() ? std::vector{tip.sparMm} : tip.sparsMm;
    // Root and tip spars are paired by index, so the tip needs at least as many as the root.
    for (std::size_t k = 0; k < rootSpars.size(); ++k) {
        plan.paths.push_back({PaperPath::Kind::Lines,
                              {at(root.stationMm, root.leadingEdgeMm + rootSpars[k]),
                               at(tip.stationMm, tip.leadingEdgeMm + tipSpars[k])},
                              false});
    }

    const double span = tip.stationMm;
    // The axis that stands in for a missing spar counts as one line here too.
    const std::string lines = rootSpars.size() == 1 ? "the line across the ribs is the spar line"
                                                    : "the lines across the ribs are the spar lines";
    const std::string note = "plan of the half wing, span " + MillimetreText(span) + " mm, " +
                             std::to_string(ribs.size()) + " ribs; the root at the left, " + lines;
    const double noteY = top + back + kTextGapMm + kNoteMm;
    plan.texts.push_back({{pad, noteY}, kNoteMm, note});

    PaperSheet sheet;
    sheet.widthMm = std::max(span + 2.0 * pad, TextWidthMm(note, kNoteMm));
    sheet.heightMm = noteY + kNoteMm;
    sheet.groups.push_back(std::move(plan));
    return sheet;
}

} // namespace korvan::exports
