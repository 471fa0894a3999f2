/*
 * Builds each rib, and a wing's plan, as a block measured from its own corner, then sets the
 * blocks on sheets. RibBlock and PlanBlock do the drawing and measuring, and Place moves a
 * finished block to its spot. The three public functions share these steps and differ in the
 * paper: Pages picks a size that suits the blocks, PagesOn keeps to a given paper and may tile,
 * and StackedSheet lets one sheet grow downwards.
 */
#include "export/TemplateSheets.h"

#include <algorithm>
#include <optional>
#include <string>

#include "export/PlanView.h"
#include "export/ScaleBar.h"
#include "export/SheetTiles.h"

namespace korvan::exports::TemplateSheets {
namespace {

using korvan::drawing::PaperGroup;
using korvan::drawing::PaperPath;
using korvan::drawing::PaperPoint;
using korvan::drawing::PaperSheet;
using korvan::drawing::PaperText;
using korvan::profile::Point;

constexpr double kMarginMm = 10.0;
constexpr double kRibGapMm = 15.0;
constexpr double kThinPenMm = 0.1;
// The datum is a line to lay the rib on, drawn firmer than the chord line.
constexpr double kDatumPenMm = 0.2;
constexpr double kDashMm = 2.0;
constexpr double kTitleMm = 5.0;
constexpr double kNoteMm = 3.5;
constexpr double kTextGapMm = 8.0;
constexpr unsigned int kBlack = 0x000000;
constexpr unsigned int kGrey = 0x808080;

constexpr double kA4LongMm = 297.0;
constexpr double kA4ShortMm = 210.0;
constexpr double kA3LongMm = 420.0;
constexpr double kA3ShortMm = 297.0;

// Groups laid out from the block's own top-left corner. The size leaves out the page margins,
// which callers add.
struct Block {
    double width = 0.0;
    double height = 0.0;
    std::vector<PaperGroup> groups;
};

// The rib in the block's frame: y down, the box of the outline and its datum
// lines, pen included, starting at the block's top-left corner.
class RibFrame {
public:
    RibFrame(const RibTemplate& rib, double pad)
    {
        // A cubic's control points are measured along with its ends; the curve stays within their
        // hull, so the box can't come out too small for it. There must be at least one point,
        // since the iterators found below are dereferenced.
        std::vector<Point> points = rib.curve;
        for (const auto& line : BoardLines(rib))
            points.insert(points.end(), line.begin(), line.end());
        const auto [minX, maxX] =
            std::minmax_element(points.begin(), points.end(), [](Point p, Point q) { return p.x < q.x; });
        const auto [minY, maxY] =
            std::minmax_element(points.begin(), points.end(), [](Point p, Point q) { return p.y < q.y; });
        m_left = minX->x - pad;
        // The rib has y up and the paper y down, so the top comes from the largest y. With y from
        // -5 to 20 and a pad of 0.1, the top is 20.1 and the height 25.2; y = 20 lands at 0.1 and
        // y = -5 at 25.1.
        m_top = maxY->y + pad;
        m_width = maxX->x + pad - m_left;
        m_height = m_top - (minY->y - pad);
    }

    PaperPoint operator()(Point p) const { return {p.x - m_left, m_top - p.y}; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }

private:
    double m_left = 0.0;
    double m_top = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
};

// The frame only shifts and flips, so mapping a cubic's control points maps the curve itself. The
// order of the points must be kept, as it tells ends from control points.
PaperPath PathOf(const std::vector<Point>& points, const RibFrame& frame, PaperPath::Kind kind, bool closed)
{
    PaperPath path{kind, {}, closed};
    for (const Point& p : points)
        path.points.push_back(frame(p));
    return path;
}

PaperGroup Group(std::string id, double penMm, unsigned int rgb)
{
    PaperGroup group;
    group.id = std::move(id);
    group.penMm = penMm;
    group.rgb = rgb;
    return group;
}

Block RibBlock(const RibTemplate& rib, double penMm, const std::string& prefix)
{
    // Half of a pen's width falls outside the line it follows, so the box grows by that much on
    // each side.
    const RibFrame frame(rib, std::max(penMm, kThinPenMm) / 2.0);
    Block block;
    const bool sheeted = !rib.cutLines.empty();
    PaperGroup outline = Group(prefix + "outline", sheeted ? kThinPenMm : penMm, sheeted ? kGrey : kBlack);
    outline.paths.push_back(PathOf(rib.curve, frame, PaperPath::Kind::Cubics, true));
    block.groups.push_back(outline);
    if (sheeted) {
        PaperGroup cut = Group(prefix + "cut-line", penMm, kBlack);
        for (const auto& line : rib.cutLines)
            cut.paths.push_back(PathOf(line, frame, PaperPath::Kind::Lines, true));
        block.groups.push_back(cut);
    }
    PaperGroup chord = Group(prefix + "chord-line", kThinPenMm, kGrey);
    chord.dashMm = kDashMm;
    chord.paths.push_back(PathOf({rib.leadingEdge, rib.trailingEdge}, frame, PaperPath::Kind::Lines, false));
    block.groups.push_back(chord);
    if (rib.board) {
        PaperGroup datum = Group(prefix + "datum-line", kDatumPenMm, kBlack);
        for (const auto& line : BoardLines(rib))
            datum.paths.push_back(PathOf(line, frame, PaperPath::Kind::Lines, false));
        block.groups.push_back(datum);
    }

    // From here on y is the baseline of the last text written. A frame 40 mm high puts the title
    // at 53 mm, two notes at 58.6 and 64.2, the scale bar's box at 67.7 and the block's end at
    // 80.7.
    double y = frame.Height() + kTextGapMm + kTitleMm;
    double width = std::max(frame.Width(), ScaleBarWidthMm());
    PaperGroup name = Group(prefix + "name", 0.0, kBlack);
    name.texts.push_back({{0.0, y}, kTitleMm, rib.title});
    width = std::max(width, TextWidthMm(rib.title, kTitleMm));
    block.groups.push_back(name);
    PaperGroup notes = Group(prefix + "parameters", 0.0, kBlack);
    for (const std::string& note : rib.notes) {
        y += kLineSpacing * kNoteMm;
        notes.texts.push_back({{0.0, y}, kNoteMm, note});
        width = std::max(width, TextWidthMm(note, kNoteMm));
    }
    block.groups.push_back(notes);
    block.groups.push_back(ScaleBar(prefix + "scale-bar", {0.0, y + kNoteMm}));
    block.width = width;
    block.height = y + kNoteMm + ScaleBarHeightMm();
    return block;
}

// The plan of the wing whose ribs these are, with its scale bar; nothing for
// ribs of no wing.
std::optional<Block> PlanBlock(const std::vector<RibTemplate>& ribs, double penMm)
{
    // The first rib answers for all: if it has a board, the others must have one too, as the loop
    // below reads each rib through its board.
    if (ribs.empty() || !ribs.front().board)
        return std::nullopt;
    std::vector<korvan::wing::Rib> wingRibs;
    for (const RibTemplate& rib : ribs)
        wingRibs.push_back(rib.board->rib);
    PaperSheet plan = korvan::exports::PlanView(wingRibs, penMm);
    Block block{plan.widthMm, plan.heightMm, std::move(plan.groups)};
    block.groups.push_back(ScaleBar("plan-scale-bar", {0.0, block.height}));
    block.width = std::max(block.width, ScaleBarWidthMm());
    block.height += ScaleBarHeightMm();
    return block;
}

// A page for blocks of that size: A4 in landscape while they fit, then A3,
// then their own size and margins.
PaperSheet PageFor(double width, double height)
{
    // The size passed in must already include the margins. A need of 310 by 150 mm is too wide for
    // A4 and gets A3.
    if (width <= kA4LongMm && height <= kA4ShortMm)
        return {kA4LongMm, kA4ShortMm, {}};
    if (width <= kA3LongMm && height <= kA3ShortMm)
        return {kA3LongMm, kA3ShortMm, {}};
    return {width, height, {}};
}

void Place(const Block& block, PaperPoint at, PaperSheet& sheet)
{
    // Each group is copied because the block is const. The sheet's size is left to the caller.
    for (PaperGroup group : block.groups) {
        for (PaperPath& path : group.paths) {
            for (PaperPoint& p : path.points)
                p = {p.x + at.x, p.y + at.y};
        }
        for (PaperText& text : group.texts)
            text.baselineStart = {text.baselineStart.x + at.x, text.baselineStart.y + at.y};
        sheet.groups.push_back(std::move(group));
    }
}

std::string PrefixOf(const std::vector<RibTemplate>& ribs, std::size_t i)
{
    // StackedSheet puts all ribs on one sheet, where equal group ids would clash; a lone rib needs
    // no prefix.
    return ribs.size() == 1 ? std::string() : "rib-" + std::to_string(i + 1) + "-";
}

} // namespace

std::vector<PaperSheet> Pages(const std::vector<RibTemplate>& ribs, double penMm)
{
    std::vector<Block> blocks;
    double width = 0.0;
    double height = 0.0;
    // All rib blocks are built before the first page, because the common page size is the largest
    // width and the largest height among them, which may come from different ribs.
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        blocks.push_back(RibBlock(ribs[i], penMm, PrefixOf(ribs, i)));
        width = std::max(width, blocks.back().width + 2.0 * kMarginMm);
        height = std::max(height, blocks.back().height + 2.0 * kMarginMm);
    }
    const PaperSheet page = PageFor(width, height);
    std::vector<PaperSheet> pages;
    for (const Block& block : blocks) {
        // This reference is good only until the next emplace_back, which may move the pages in
        // memory.
        PaperSheet& sheet = pages.emplace_back(page);
        Place(block, {(page.widthMm - block.width) / 2.0, (page.heightMm - block.height) / 2.0}, sheet);
    }
    if (const std::optional<Block> plan = PlanBlock(ribs, penMm)) {
        PaperSheet& sheet = pages.emplace_back(PageFor(plan->width + 2.0 * kMarginMm, plan->height + 2.0 * kMarginMm));
        Place(*plan, {(sheet.widthMm - plan->width) / 2.0, (sheet.heightMm - plan->height) / 2.0}, sheet);
    }
    return pages;
}

std::variant<std::vector<PaperSheet>, RibTooLarge> PagesOn(const std::vector<RibTemplate>& ribs, double penMm,
                                                           Paper paper, Tiling tiling)
{
    std::vector<Block> blocks;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        blocks.push_back(RibBlock(ribs[i], penMm, PrefixOf(ribs, i)));
        names.push_back("rib " + std::to_string(i + 1) + ", chord " + MillimetreText(ribs[i].chordMm) + " mm");
    }
    // The plan goes in last, so its index is ribs.size(), the value RibTooLarge carries for it.
    // Names must grow in step with blocks, as both are read by the same index.
    if (std::optional<Block> plan = PlanBlock(ribs, penMm)) {
        blocks.push_back(std::move(*plan));
        names.emplace_back("plan");
    }
    std::vector<PaperSheet> pages;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The page a block has of its own size, as the paper would be.
        PaperSheet own{blocks[i].width + 2.0 * kMarginMm, blocks[i].height + 2.0 * kMarginMm, {}};
        Place(blocks[i], {kMarginMm, kMarginMm}, own);
        if (std::optional<PaperSheet> page = OnOnePage(own, paper)) {
            pages.push_back(std::move(*page));
            continue;
        }
        // Stops at the first block that doesn't fit and drops the pages made so far.
        if (tiling == Tiling::None)
            return RibTooLarge{i};
        for (PaperSheet& tile : Tiles(own, paper, names[i]))
            pages.push_back(std::move(tile));
    }
    return pages;
}

PaperSheet StackedSheet(const std::vector<RibTemplate>& ribs, double penMm)
{
    PaperSheet sheet;
    double y = kMarginMm;
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        const Block block = RibBlock(ribs[i], penMm, PrefixOf(ribs, i));
        // The gap goes before each rib but the first. Two blocks 80.7 mm high start at 10 and
        // 105.7 mm, and without a plan the sheet is 196.4 mm high.
        if (i > 0)
            y += kRibGapMm;
        Place(block, {kMarginMm, y}, sheet);
        y += block.height;
        sheet.widthMm = std::max(sheet.widthMm, block.width + 2.0 * kMarginMm);
    }
    if (const std::optional<Block> plan = PlanBlock(ribs, penMm)) {
        y += kRibGapMm;
        Place(*plan, {kMarginMm, y}, sheet);
        y += plan->height;
        sheet.widthMm = std::max(sheet.widthMm, plan->width + 2.0 * kMarginMm);
    }
    // Without ribs y is still the top margin, so the sheet comes out 20 mm high and holds no
    // groups.
    sheet.heightMm = y + kMarginMm;
    return sheet;
}

} // namespace korvan::exports::TemplateSheets
