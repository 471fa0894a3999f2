/*
 * Fits a sheet onto printer paper without scaling it, either shifted whole to the middle of one
 * page or cut into overlapping pieces. For pieces, a grid is worked out for both orientations, the
 * smaller one is kept, and its registration points are computed once and handed to every tile.
 * Positions pass through two frames: the sheet is centred in the grid's frame, and each tile then
 * shifts that frame so that its own piece falls inside the page margins.
 */
#include "export/SheetTiles.h"

#include <algorithm>
#include <cmath>

#include "export/ScaleBar.h"

namespace korvan::exports {
namespace {

using drawing::PaperGroup;
using drawing::PaperPath;
using drawing::PaperPoint;
using drawing::PaperRect;
using drawing::PaperSheet;

// Home printers leave a few millimetres of every edge blank; the crop marks
// and the words stay clear of that.
constexpr double kSideMarginMm = 10.0;
constexpr double kTopMarginMm = 14.0;
// The scale bar starts 3 mm below the content and its box is 13 mm high, so 6 mm of this stay
// blank at the page's edge.
constexpr double kBottomMarginMm = 22.0;
// Wide enough for the registration marks and for a trimmed edge that is not
// quite straight.
constexpr double kOverlapMm = 10.0;
constexpr double kMarkRadiusMm = 3.0;
// Each arm of the cross must stay shorter than half of kOverlapMm, here 4 against 5, or the mark
// would run out of the shared strip and be clipped.
constexpr double kMarkCrossMm = 4.0;
constexpr double kCropGapMm = 2.0;
constexpr double kCropLengthMm = 5.0;
constexpr double kMarkPenMm = 0.1;
constexpr double kNameMm = 3.5;
// Clear of the crop marks at the left.
constexpr double kFurnitureIndentMm = 10.0;
constexpr double kScaleBarGapMm = 3.0;
// A circle's control points' distance from the ends of a quarter arc, in radii.
constexpr double kQuarterArc = 0.5522847498307936;

struct Grid {
    PageSize page;
    int columns = 1;
    int rows = 1;
    double contentWidth = 0.0;
    double contentHeight = 0.0;
    // Where the sheet's top-left corner lies in the grid's frame: the sheet
    // centred on what the pieces cover.
    PaperPoint sheetAt;

    // Neighbours start one step apart, which is less than a piece's width by the strip they share,
    // so n pieces cover n steps plus one overlap.
    double StepX() const { return contentWidth - kOverlapMm; }
    double StepY() const { return contentHeight - kOverlapMm; }
    int Count() const { return columns * rows; }
};

int PiecesAlong(double length, double content)
{
    // The smallest n for which n * (content - overlap) + overlap reaches the length: 600 mm on 277
    // mm pieces gives 590 / 267 = 2.21, so 3. The 1e-9 keeps rounding noise from adding a piece
    // when the length fits exactly, as 544 mm does on two. A length below the overlap still gets
    // one piece. The content must be larger than the overlap.
    return std::max(1, static_cast<int>(std::ceil((length - kOverlapMm) / (content - kOverlapMm) - 1e-9)));
}

Grid GridOn(const PaperSheet& sheet, PageSize page)
{
    Grid grid;
    grid.page = page;
    grid.contentWidth = page.widthMm - 2.0 * kSideMarginMm;
    grid.contentHeight = page.heightMm - kTopMarginMm - kBottomMarginMm;
    grid.columns = PiecesAlong(sheet.widthMm, grid.contentWidth);
    grid.rows = PiecesAlong(sheet.heightMm, grid.contentHeight);
    // The pieces cover at least the sheet, so the offsets are zero or more, rounding aside: three
    // 277 mm pieces cover 811 mm, and a 600 mm sheet starts 105.5 mm in.
    grid.sheetAt = {(grid.columns * grid.StepX() + kOverlapMm - sheet.widthMm) / 2.0,
                    (grid.rows * grid.StepY() + kOverlapMm - sheet.heightMm) / 2.0};
    return grid;
}

PaperPath Line(PaperPoint from, PaperPoint to)
{
    return {PaperPath::Kind::Lines, {from, to}, false};
}

PaperPath Circle(PaperPoint centre, double radius)
{
    const double k = kQuarterArc * radius;
    const double x = centre.x;
    const double y = centre.y;
    // Thirteen points: one start, then two control points and an end for each of the four quarter
    // arcs, the last end being the start again.
    return {PaperPath::Kind::Cubics,
            {{x + radius, y},
             {x + radius, y + k},
             {x + k, y + radius},
             {x, y + radius},
             {x - k, y + radius},
             {x - radius, y + k},
             {x - radius, y},
             {x - radius, y - k},
             {x - k, y - radius},
             {x, y - radius},
             {x + k, y - radius},
             {x + radius, y - k},
             {x + radius, y}},
            true};
}

PaperGroup MarkGroup(std::string id)
{
    PaperGroup group;
    group.id = std::move(id);
    group.penMm = kMarkPenMm;
    return group;
}

// The marks in the strips the pieces share, in the grid's frame: two on each
// edge between neighbours, a quarter of the edge from its ends.
std::vector<PaperPoint> RegistrationPoints(const Grid& grid)
{
    std::vector<PaperPoint> points;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const double left = column * grid.StepX();
            const double top = row * grid.StepY();
            for (double quarter : {0.25, 0.75}) {
                // Only the piece to the left of a strip, or above it, adds the marks, so each is
                // listed once; Tile then finds it on both pages by its position.
                if (column + 1 < grid.columns)
                    points.push_back({left + grid.StepX() + kOverlapMm / 2.0, top + quarter * grid.contentHeight});
                if (row + 1 < grid.rows)
                    points.push_back({left + quarter * grid.contentWidth, top + grid.StepY() + kOverlapMm / 2.0});
            }
        }
    }
    return points;
}

PaperRect Intersection(const PaperRect& a, const PaperRect& b)
{
    const double left = std::max(a.left, b.left);
    const double top = std::max(a.top, b.top);
    const double right = std::min(a.left + a.width, b.left + b.width);
    const double bottom = std::min(a.top + a.height, b.top + b.height);
    // Rectangles that don't meet give a size of zero rather than a negative one, and such a clip
    // hides the whole group.
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

// Works on its own copy and moves points, texts and clip together; pen, dash and text height stay
// as they are, so the drawing keeps its scale.
PaperGroup Shifted(PaperGroup group, PaperPoint by)
{
    const auto shift = [by](PaperPoint p) { return PaperPoint{p.x + by.x, p.y + by.y}; };
    for (PaperPath& path : group.paths) {
        for (PaperPoint& p : path.points)
            p = shift(p);
    }
    for (auto& text : group.texts)
        text.baselineStart = shift(text.baselineStart);
    if (group.clip) {
        const PaperPoint corner = shift({group.clip->left, group.clip->top});
        group.clip->left = corner.x;
        group.clip->top = corner.y;
    }
    return group;
}

PaperGroup CropMarks(const PaperRect& content)
{
    PaperGroup crop = MarkGroup("crop-marks");
    const double right = content.left + content.width;
    const double bottom = content.top + content.height;
    for (double x : {content.left, right}) {
        const double outwards = x == content.left ? -1.0 : 1.0;
        for (double y : {content.top, bottom}) {
            const double downwards = y == content.top ? -1.0 : 1.0;
            crop.paths.push_back(
                Line({x + outwards * kCropGapMm, y}, {x + outwards * (kCropGapMm + kCropLengthMm), y}));
            crop.paths.push_back(
                Line({x, y + downwards * kCropGapMm}, {x, y + downwards * (kCropGapMm + kCropLengthMm)}));
        }
    }
    return crop;
}

std::string TileName(const std::string& name, const Grid& grid, int row, int column)
{
    return name + ": row " + std::to_string(row + 1) + " of " + std::to_string(grid.rows) + ", column " +
           std::to_string(column + 1) + " of " + std::to_string(grid.columns);
}

PaperSheet Tile(const PaperSheet& sheet, const Grid& grid, const std::vector<PaperPoint>& marks, int row, int column,
                const std::string& name)
{
    PaperSheet tile{grid.page.widthMm, grid.page.heightMm, {}};
    const PaperRect content{kSideMarginMm, kTopMarginMm, grid.contentWidth, grid.contentHeight};
    // From the grid's frame to the page's.
    const PaperPoint gridShift{kSideMarginMm - column * grid.StepX(), kTopMarginMm - row * grid.StepY()};
    const PaperPoint sheetShift{gridShift.x + grid.sheetAt.x, gridShift.y + grid.sheetAt.y};
    for (const PaperGroup& group : sheet.groups) {
        PaperGroup piece = Shifted(group, sheetShift);
        // Every group is cut to the content, since what runs past it would print over the crop
        // marks and the words; a clip the group already has can only shrink.
        piece.clip = piece.clip ? Intersection(*piece.clip, content) : content;
        tile.groups.push_back(std::move(piece));
    }

    PaperGroup registration = MarkGroup("registration-marks");
    for (PaperPoint mark : marks) {
        const PaperPoint at{mark.x + gridShift.x, mark.y + gridShift.y};
        if (at.x < content.left || at.x > content.left + content.width || at.y < content.top ||
            at.y > content.top + content.height)
            continue;
        registration.paths.push_back(Circle(at, kMarkRadiusMm));
        registration.paths.push_back(Line({at.x - kMarkCrossMm, at.y}, {at.x + kMarkCrossMm, at.y}));
        registration.paths.push_back(Line({at.x, at.y - kMarkCrossMm}, {at.x, at.y + kMarkCrossMm}));
    }
    registration.clip = content;
    tile.groups.push_back(std::move(registration));
    tile.groups.push_back(CropMarks(content));

    PaperGroup label;
    label.id = "tile-name";
    label.texts.push_back({{kSideMarginMm + kFurnitureIndentMm, kTopMarginMm - kCropGapMm - kNameMm / 2.0},
                           kNameMm,
                           TileName(name, grid, row, column)});
    tile.groups.push_back(std::move(label));
    tile.groups.push_back(ScaleBar(
        "tile-scale-bar", {kSideMarginMm + kFurnitureIndentMm, content.top + content.height + kScaleBarGapMm}));
    return tile;
}

} // namespace

std::optional<PaperSheet> OnOnePage(const PaperSheet& sheet, Paper paper)
{
    for (const PageSize page : {Landscape(paper), Portrait(paper)}) {
        // The sheet is held against the full page with nothing taken off for margins, so it must
        // bring its own.
        if (sheet.widthMm > page.widthMm || sheet.heightMm > page.heightMm)
            continue;
        PaperSheet centred{page.widthMm, page.heightMm, {}};
        const PaperPoint by{(page.widthMm - sheet.widthMm) / 2.0, (page.heightMm - sheet.heightMm) / 2.0};
        for (const PaperGroup& group : sheet.groups)
            centred.groups.push_back(Shifted(group, by));
        return centred;
    }
    return std::nullopt;
}

std::vector<PaperSheet> Tiles(const PaperSheet& sheet, Paper paper, const std::string& name)
{
    const Grid across = GridOn(sheet, Landscape(paper));
    const Grid down = GridOn(sheet, Portrait(paper));
    // Equal counts go to landscape. A 600 by 200 mm sheet on A4 takes 3 by 2 pieces in landscape
    // but 4 by 1 in portrait, so portrait is used.
    const Grid& grid = down.Count() < across.Count() ? down : across;
    const std::vector<PaperPoint> marks = RegistrationPoints(grid);
    std::vector<PaperSheet> tiles;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column)
            tiles.push_back(Tile(sheet, grid, marks, row, column, name));
    }
    return tiles;
}

} // namespace korvan::exports
