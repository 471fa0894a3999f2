// Templates on the paper of a home printer: pages of the size asked and, for a
// rib larger than the page, tiles that a builder trims along their crop marks
// and lays on each other by their registration marks. The tests do the same
// with the PDF as poppler renders it.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "PaperReading.h"
#include "ToolTestSupport.h"
#include "drawing/DrawingExport.h"
#include "export/SheetTiles.h"
#include "export/SvgSheet.h"

namespace {

// Pages are rendered at 400 dpi, about 0.06 mm to the pixel.
constexpr int kDpi = 400;
constexpr double kPixelsPerMm = kDpi / 25.4;
constexpr double kPenMm = 0.3;

Xy operator+(Xy p, Xy q)
{
    return {p.x + q.x, p.y + q.y};
}

Xy operator-(Xy p, Xy q)
{
    return {p.x - q.x, p.y - q.y};
}

// A point of the exact profile on paper at chordMm, y down, the leading edge
// at the origin.
Xy OnPaper(const ExactProfile& exact, Xy p, double chordMm)
{
    const double scale = chordMm / exact.Chord();
    return {(p.x - exact.LeadingEdge().x) * scale, -(p.y - exact.LeadingEdge().y) * scale};
}

struct Rect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    bool Holds(Xy p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// The centres of the registration marks that show on the page: circles, each
// with a cross through its centre.
std::vector<Xy> RegistrationMarks(const std::vector<Stroke>& strokes, const Rect& visible)
{
    std::vector<Xy> centres;
    for (const Stroke& circle : strokes) {
        if (circle.cubics == 0 || circle.points.size() < 13)
            continue;
        Xy centre;
        std::vector<Xy> ends;
        for (std::size_t i = 0; i + 3 <= circle.points.size(); i += 3)
            ends.push_back(circle.points[i]);
        for (Xy p : ends)
            centre = centre + Xy{p.x / ends.size(), p.y / ends.size()};
        const double radius = Distance(ends.front(), centre);
        if (radius > 10.0 ||
            !std::all_of(ends.begin(), ends.end(), [&](Xy p) { return std::abs(Distance(p, centre) - radius) < 1e-3; }))
            continue;
        const int crossing = static_cast<int>(std::count_if(strokes.begin(), strokes.end(), [&](const Stroke& line) {
            return line.cubics == 0 && line.points.size() == 2 &&
                   Distance(
                       Xy{(line.points[0].x + line.points[1].x) / 2.0, (line.points[0].y + line.points[1].y) / 2.0},
                       centre) < 1e-3 &&
                   Distance(line.points[0], line.points[1]) > 2.0 * radius;
        }));
        if (crossing == 2 && visible.Holds(centre))
            centres.push_back(centre);
    }
    return centres;
}

// Where the page is to be trimmed: through its crop marks, short straight
// lines that come in pairs on one line across the page, one on either side of
// the drawing, neither of them a registration mark's cross.
Rect CropRect(const std::vector<Stroke>& strokes, const std::vector<Xy>& marks, double width, double height)
{
    std::vector<double> across;
    std::vector<double> down;
    std::vector<std::pair<Xy, Xy>> lines;
    for (const Stroke& s : strokes) {
        if (s.cubics > 0 || s.dashed || s.points.size() != 2)
            continue;
        const Xy middle{(s.points[0].x + s.points[1].x) / 2.0, (s.points[0].y + s.points[1].y) / 2.0};
        if (std::any_of(marks.begin(), marks.end(), [&](Xy m) { return Distance(m, middle) < 1e-3; }))
            continue;
        lines.emplace_back(s.points[0], s.points[1]);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const auto [a1, a2] = lines[i];
            const auto [b1, b2] = lines[j];
            const bool vertical = std::abs(a1.x - a2.x) < 1e-3 && std::abs(b1.x - b2.x) < 1e-3 &&
                                  std::abs(a1.x - b1.x) < 1e-3 && std::max(a1.y, a2.y) < height / 2.0 &&
                                  std::min(b1.y, b2.y) > height / 2.0;
            const bool horizontal = std::abs(a1.y - a2.y) < 1e-3 && std::abs(b1.y - b2.y) < 1e-3 &&
                                    std::abs(a1.y - b1.y) < 1e-3 && std::max(a1.x, a2.x) < width / 2.0 &&
                                    std::min(b1.x, b2.x) > width / 2.0;
            if (vertical)
                down.push_back(a1.x);
            if (horizontal)
                across.push_back(a1.y);
        }
    }
    EXPECT_EQ(down.size(), 2u) << "the crop marks at the left and right edges";
    EXPECT_EQ(across.size(), 2u) << "the crop marks at the top and bottom edges";
    if (down.size() != 2 || across.size() != 2)
        return {};
    return {std::min(down[0], down[1]), std::min(across[0], across[1]), std::max(down[0], down[1]),
            std::max(across[0], across[1])};
}

struct TilePage {
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    std::string text;
    Rect crop;
    std::vector<Xy> marks;
    QImage picture;
    // Where the page's origin lies once the pages are laid on each other.
    Xy at;
};

std::vector<Xy> PageSizesMm(const std::string& pdf, int pages)
{
    const std::string info = Output({"pdfinfo", "-f", "1", "-l", std::to_string(pages), pdf});
    std::vector<Xy> sizes;
    static const QRegularExpression line(R"(Page +\d+ size: +([0-9.]+) x ([0-9.]+) pts)");
    for (auto match = line.globalMatch(QString::fromStdString(info)); match.hasNext();) {
        const QRegularExpressionMatch size = match.next();
        sizes.push_back({size.captured(1).toDouble() * kMmPerPoint, size.captured(2).toDouble() * kMmPerPoint});
    }
    return sizes;
}

int PageCount(const std::string& pdf)
{
    const std::string info = Output({"pdfinfo", pdf});
    const QRegularExpressionMatch pages = QRegularExpression(R"(Pages: +(\d+))").match(QString::fromStdString(info));
    EXPECT_TRUE(pages.hasMatch()) << info;
    return pages.captured(1).toInt();
}

QImage Rendered(const std::string& pdf, int page, const TemporaryFolder& folder)
{
    const std::string base = folder.Path("page-" + std::to_string(page));
    Output({"pdftocairo", "-png", "-gray", "-r", std::to_string(kDpi), "-f", std::to_string(page), "-l",
            std::to_string(page), "-singlefile", pdf, base});
    QImage image(QString::fromStdString(base + ".png"));
    EXPECT_FALSE(image.isNull()) << base;
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// The page as a builder reads it: its name, its trim and its marks.
TilePage ReadTile(const std::string& pdf, int page, Xy size, const TemporaryFolder& folder)
{
    TilePage tile;
    tile.text = PageText(pdf, page);
    const QRegularExpressionMatch name =
        QRegularExpression(R"(row (\d+) of (\d+), column (\d+) of (\d+))").match(QString::fromStdString(tile.text));
    EXPECT_TRUE(name.hasMatch()) << "page " << page << " names no row and column:\n" << tile.text;
    tile.row = name.captured(1).toInt() - 1;
    tile.rows = name.captured(2).toInt();
    tile.column = name.captured(3).toInt() - 1;
    tile.columns = name.captured(4).toInt();
    const std::vector<Stroke> strokes = PdfStrokes(pdf, page);
    const std::vector<Xy> all = RegistrationMarks(strokes, {0.0, 0.0, size.x, size.y});
    tile.crop = CropRect(strokes, all, size.x, size.y);
    for (Xy mark : all) {
        if (tile.crop.Holds(mark))
            tile.marks.push_back(mark);
    }
    tile.picture = Rendered(pdf, page, folder);
    return tile;
}

// How far the page on top is moved from the one beneath when the marks they
// share lie on each other, in the direction given: the shift that puts the
// most of one page's marks on the other's, at least two of them. Pages overlap
// only by the strip along the edge where they meet, so of the shifts that
// match as many marks, it is the one that moves the page farthest.
std::optional<Xy> Laid(const TilePage& beneath, const TilePage& top, bool toTheRight)
{
    std::optional<Xy> best;
    int bestMatches = 1;
    for (Xy a : beneath.marks) {
        for (Xy b : top.marks) {
            const Xy shift = a - b;
            const double along = toTheRight ? shift.x : shift.y;
            if (along <= 0.0)
                continue;
            const int matches = static_cast<int>(std::count_if(top.marks.begin(), top.marks.end(), [&](Xy m) {
                return std::any_of(beneath.marks.begin(), beneath.marks.end(),
                                   [&](Xy n) { return Distance(m + shift, n) < 0.01; });
            }));
            if (matches > bestMatches ||
                (matches == bestMatches && best && along > (toTheRight ? best->x : best->y) + 0.01)) {
                bestMatches = matches;
                best = shift;
            }
        }
    }
    return best;
}

// The pages laid on each other, each trimmed to its crop marks: the darkest
// of what any page shows at each point, at kPixelsPerMm.
struct Assembly {
    QImage picture;
    Xy origin;

    // How dark it is at p, from 0 (white) to 1, between pixels.
    double Darkness(Xy p) const
    {
        const double x = (p.x - origin.x) * kPixelsPerMm - 0.5;
        const double y = (p.y - origin.y) * kPixelsPerMm - 0.5;
        const int i = static_cast<int>(std::floor(x));
        const int j = static_cast<int>(std::floor(y));
        if (i < 0 || j < 0 || i + 1 >= picture.width() || j + 1 >= picture.height())
            return 0.0;
        const double u = x - i;
        const double v = y - j;
        const auto at = [&](int px, int py) { return 1.0 - picture.constScanLine(py)[px] / 255.0; };
        return (1 - u) * (1 - v) * at(i, j) + u * (1 - v) * at(i + 1, j) + (1 - u) * v * at(i, j + 1) +
               u * v * at(i + 1, j + 1);
    }
};

Assembly Assembled(const std::vector<TilePage>& tiles)
{
    Rect bounds{1e9, 1e9, -1e9, -1e9};
    for (const TilePage& tile : tiles) {
        bounds.left = std::min(bounds.left, tile.at.x + tile.crop.left);
        bounds.top = std::min(bounds.top, tile.at.y + tile.crop.top);
        bounds.right = std::max(bounds.right, tile.at.x + tile.crop.right);
        bounds.bottom = std::max(bounds.bottom, tile.at.y + tile.crop.bottom);
    }
    Assembly assembly;
    assembly.origin = {bounds.left, bounds.top};
    assembly.picture =
        QImage(static_cast<int>(std::ceil((bounds.right - bounds.left) * kPixelsPerMm)) + 1,
               static_cast<int>(std::ceil((bounds.bottom - bounds.top) * kPixelsPerMm)) + 1, QImage::Format_Grayscale8);
    assembly.picture.fill(255);
    for (const TilePage& tile : tiles) {
        const QImage& page = tile.picture;
        for (int j = 0; j < page.height(); ++j) {
            const uchar* line = page.constScanLine(j);
            for (int i = 0; i < page.width(); ++i) {
                const Xy onPage{(i + 0.5) / kPixelsPerMm, (j + 0.5) / kPixelsPerMm};
                if (!tile.crop.Holds(onPage))
                    continue;
                const Xy laid = onPage + tile.at - assembly.origin;
                const int x = static_cast<int>(laid.x * kPixelsPerMm);
                const int y = static_cast<int>(laid.y * kPixelsPerMm);
                if (!assembly.picture.valid(x, y))
                    continue;
                uchar& pixel = assembly.picture.scanLine(y)[x];
                pixel = std::min(pixel, line[i]);
            }
        }
    }
    return assembly;
}

// The two ends of the largest connected piece of black on the assembly, the
// outline: its leftmost ink, the pen's half width left of the leading edge,
// and its rightmost, the cusp itself, where the two sides narrow to a point
// (as poppler draws the join there).
struct Ends {
    Xy leadingEdge;
    Xy cusp;
};

Ends EndsOf(const Assembly& assembly)
{
    const QImage& picture = assembly.picture;
    const int width = picture.width();
    const int height = picture.height();
    std::vector<int> piece(static_cast<std::size_t>(width) * height, -1);
    const auto black = [&](int x, int y) { return picture.constScanLine(y)[x] < 128; };
    int largest = -1;
    std::size_t largestSize = 0;
    int count = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!black(x, y) || piece[y * width + x] >= 0)
                continue;
            std::size_t size = 0;
            stack.assign(1, {x, y});
            piece[y * width + x] = count;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++size;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int qx = px + dx;
                        const int qy = py + dy;
                        if (qx < 0 || qy < 0 || qx >= width || qy >= height || !black(qx, qy) ||
                            piece[qy * width + qx] >= 0)
                            continue;
                        piece[qy * width + qx] = count;
                        stack.emplace_back(qx, qy);
                    }
                }
            }
            if (size > largestSize) {
                largestSize = size;
                largest = count;
            }
            ++count;
        }
    }
    // The middle of the ink in the piece's first and last columns.
    const auto endAt = [&](int x) -> std::optional<Xy> {
        double sum = 0.0;
        int n = 0;
        for (int y = 0; y < height; ++y) {
            if (piece[y * width + x] == largest) {
                sum += y;
                ++n;
            }
        }
        if (n == 0)
            return std::nullopt;
        return Xy{(x + 0.5) / kPixelsPerMm, (sum / n + 0.5) / kPixelsPerMm};
    };
    Ends ends;
    for (int x = 0; x < width; ++x) {
        if (const std::optional<Xy> end = endAt(x)) {
            ends.leadingEdge = assembly.origin + *end + Xy{kPenMm / 2.0, 0.0};
            break;
        }
    }
    for (int x = width - 1; x >= 0; --x) {
        if (const std::optional<Xy> end = endAt(x)) {
            ends.cusp = assembly.origin + *end;
            break;
        }
    }
    return ends;
}

struct Fit {
    // Where the outline's leading edge lies on the assembly.
    Xy leadingEdge;
    double worstMm = 0.0;
    int measured = 0;
    int missing = 0;
};

// The exact outline laid on the assembly where its line runs, moved only, not
// turned or scaled: at each point of the outline, how far the middle of the
// drawn line lies from it across the outline. Points where the other side of
// the outline, or a registration mark, is too near to tell the line apart are
// left out.
Fit FitOfTheOutline(const Assembly& assembly, const ExactProfile& exact, double chordMm, const std::vector<Xy>& marks)
{
    constexpr int kSamples = 3600;
    constexpr double kReachMm = 0.5;
    std::vector<Xy> outline;
    for (int i = 0; i < kSamples; ++i)
        outline.push_back(OnPaper(exact, exact.At(i * 360.0 / kSamples), chordMm));
    std::vector<Xy> normals;
    std::vector<bool> clear;
    for (int i = 0; i < kSamples; ++i) {
        const Xy along = outline[(i + 1) % kSamples] - outline[(i + kSamples - 1) % kSamples];
        const double length = std::hypot(along.x, along.y);
        normals.push_back({-along.y / length, along.x / length});
        bool alone = true;
        for (int j = 0; j < kSamples && alone; ++j) {
            const int apart = std::min(std::abs(i - j), kSamples - std::abs(i - j));
            alone = apart < 100 || Distance(outline[i], outline[j]) > 3.0 * kReachMm;
        }
        clear.push_back(alone);
    }
    Xy shift = EndsOf(assembly).leadingEdge;
    Fit fit;
    for (int round = 0; round < 4; ++round) {
        fit = Fit{};
        double nxx = 0.0;
        double nxy = 0.0;
        double nyy = 0.0;
        double bx = 0.0;
        double by = 0.0;
        for (int i = 0; i < kSamples; ++i) {
            const Xy p = outline[i] + shift;
            if (!clear[i] || std::any_of(marks.begin(), marks.end(), [&](Xy m) { return Distance(m, p) < 6.0; }))
                continue;
            double ink = 0.0;
            double moment = 0.0;
            for (double s = -kReachMm; s <= kReachMm; s += 0.01) {
                const double dark = assembly.Darkness(p + Xy{s * normals[i].x, s * normals[i].y});
                if (dark > 0.5) {
                    ink += dark;
                    moment += dark * s;
                }
            }
            if (ink < 5.0) {
                ++fit.missing;
                continue;
            }
            const double off = moment / ink;
            ++fit.measured;
            fit.worstMm = std::max(fit.worstMm, std::abs(off));
            const Xy n = normals[i];
            nxx += n.x * n.x;
            nxy += n.x * n.y;
            nyy += n.y * n.y;
            bx += off * n.x;
            by += off * n.y;
        }
        fit.leadingEdge = shift;
        const double det = nxx * nyy - nxy * nxy;
        if (det <= 0.0)
            break;
        shift = shift + Xy{(nyy * bx - nxy * by) / det, (nxx * by - nxy * bx) / det};
    }
    return fit;
}

struct TileCase {
    double t;
    double c;
    double chordMm;
    const char* paper;
    double shortMm;
    double longMm;
};

// Lays the pages on each other, row by row, as the names on them say.
std::vector<TilePage> LaidTiles(const std::string& pdf, Xy pageSize, const TemporaryFolder& folder,
                                const std::string& what)
{
    const int pages = PageCount(pdf);
    std::vector<TilePage> tiles;
    for (int page = 1; page <= pages; ++page)
        tiles.push_back(ReadTile(pdf, page, pageSize, folder));
    std::map<std::pair<int, int>, std::size_t> where;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].rows * tiles[i].columns, pages) << what;
        EXPECT_TRUE(where.emplace(std::pair{tiles[i].row, tiles[i].column}, i).second)
            << what << ": two pages name row " << tiles[i].row + 1 << ", column " << tiles[i].column + 1;
    }
    // Rows first: each page of a row on the one left of it, and on the one
    // above it, which are laid already; the first page where it is.
    for (TilePage& tile : tiles) {
        bool laid = false;
        for (const auto& [row, column, toTheRight] :
             {std::tuple{tile.row, tile.column - 1, true}, std::tuple{tile.row - 1, tile.column, false}}) {
            const auto beneath = where.find({row, column});
            if (beneath == where.end())
                continue;
            const TilePage& under = tiles[beneath->second];
            const std::optional<Xy> shift = Laid(under, tile, toTheRight);
            if (!shift) {
                ADD_FAILURE() << what << ": no marks shared by row " << tile.row + 1 << ", column " << tile.column + 1
                              << " and the page " << (toTheRight ? "left of" : "above") << " it";
                continue;
            }
            const Xy at = under.at + *shift;
            if (laid) {
                EXPECT_LT(Distance(at, tile.at), 0.01) << what << ": the marks on the left and above disagree at row "
                                                       << tile.row + 1 << ", column " << tile.column + 1;
            }
            tile.at = at;
            laid = true;
        }
    }
    return tiles;
}

const TileCase kTileCases[] = {
    {12.0, 4.0, 600.0, "a4", 210.0, 297.0},
    // Higher than a page across or down: rows as well as columns.
    {40.0, 20.0, 1000.0, "a4", 210.0, 297.0},
    {12.0, 4.0, 1000.0, "letter", 215.9, 279.4},
    {12.0, 4.0, 600.0, "a3", 297.0, 420.0},
};

TEST(TiledTemplate, PagesLaidOnTheirMarksGiveTheRibAtTrueSize)
{
    for (const TileCase& c : kTileCases) {
        TemporaryFolder folder;
        const std::string what = std::to_string(static_cast<int>(c.chordMm)) + " mm on " + c.paper;
        const std::string pdf = folder.Path("tiled.pdf");
        const ToolRun run =
            RunTool({"--export", pdf, "--thickness", std::to_string(c.t), "--camber", std::to_string(c.c), "--chord",
                     std::to_string(c.chordMm), "--line-width", std::to_string(kPenMm), "--paper", c.paper, "--tile"});
        ASSERT_EQ(run.status, 0) << run.err;
        KeepForInspection(pdf, "tiled-" + std::to_string(static_cast<int>(c.chordMm)) + "-" + c.paper + ".pdf");

        // Every page is the paper, in one orientation; a page in PDF is whole points.
        const int pages = PageCount(pdf);
        ASSERT_GT(pages, 1) << what;
        const std::vector<Xy> sizes = PageSizesMm(pdf, pages);
        ASSERT_EQ(sizes.size(), static_cast<std::size_t>(pages)) << what;
        for (const Xy& size : sizes) {
            EXPECT_NEAR(std::min(size.x, size.y), c.shortMm, 0.36) << what;
            EXPECT_NEAR(std::max(size.x, size.y), c.longMm, 0.36) << what;
            EXPECT_NEAR(size.x, sizes.front().x, 1e-9) << what;
        }

        const std::vector<TilePage> tiles = LaidTiles(pdf, sizes.front(), folder, what);
        std::vector<Xy> marks;
        for (const TilePage& tile : tiles) {
            for (Xy mark : tile.marks)
                marks.push_back(mark + tile.at);
        }
        const Assembly assembly = Assembled(tiles);
        if (std::getenv("KORVAN_TEST_OUTPUT") != nullptr) {
            // A quarter of the resolution, for a person to look at.
            assembly.picture.scaledToWidth(assembly.picture.width() / 4, Qt::SmoothTransformation)
                .save(QString::fromStdString(folder.Path("assembled.png")));
            KeepForInspection(folder.Path("assembled.png"), "tiled-" + std::to_string(static_cast<int>(c.chordMm)) +
                                                                "-" + c.paper + "-assembled.png");
        }
        const Fit fit = FitOfTheOutline(assembly, ExactProfile(c.t, c.c), c.chordMm, marks);
        EXPECT_GT(fit.measured, 2500) << what;
        EXPECT_EQ(fit.missing, 0) << what << ": the outline has gaps where the pages meet";
        EXPECT_LT(fit.worstMm, 0.2) << what << ": the line strays " << fit.worstMm << " mm from the rib";

        // The cusp, where the outline's sides meet, lies where the fitted
        // outline has it: the pages make up the whole chord.
        const ExactProfile exact(c.t, c.c);
        const Xy cusp = EndsOf(assembly).cusp;
        EXPECT_LT(Distance(cusp, fit.leadingEdge + OnPaper(exact, ExactProfile::kTrailingEdge, c.chordMm)), 0.2)
            << what << ": the cusp lies "
            << cusp.x - (fit.leadingEdge + OnPaper(exact, ExactProfile::kTrailingEdge, c.chordMm)).x
            << " mm off along the chord";

        // Nothing of the rib shows outside a page's trim, where the page's
        // name and scale bar are: ink there is only where those happen to
        // lie under the outline's path.
        int outside = 0;
        int shown = 0;
        for (const TilePage& tile : tiles) {
            const Rect trim{tile.crop.left - 0.5, tile.crop.top - 0.5, tile.crop.right + 0.5, tile.crop.bottom + 0.5};
            for (int i = 0; i < 3600; ++i) {
                const Xy p = OnPaper(exact, exact.At(i / 10.0), c.chordMm) + fit.leadingEdge - tile.at;
                const int x = static_cast<int>(p.x * kPixelsPerMm);
                const int y = static_cast<int>(p.y * kPixelsPerMm);
                if (trim.Holds(p) || !tile.picture.valid(x, y))
                    continue;
                ++outside;
                if (tile.picture.constScanLine(y)[x] < 128)
                    ++shown;
            }
        }
        EXPECT_GT(outside, 0) << what;
        EXPECT_LE(shown, outside / 10) << what << ": the rib shows outside the trim of its pages";
    }
}

// 600 mm across pages 297 mm wide take three of them at the least, and no more
// than that are needed with 277 mm of each printed.
TEST(TiledTemplate, ARibOf600MmOnA4TakesThreePages)
{
    TemporaryFolder folder;
    const std::string pdf = folder.Path("tiled.pdf");
    ASSERT_EQ(RunTool({"--export", pdf, "--chord", "600", "--tile"}).status, 0);
    EXPECT_EQ(PageCount(pdf), 3);
    for (const Xy& size : PageSizesMm(pdf, 3)) {
        EXPECT_NEAR(size.x, 297.0, 0.36);
        EXPECT_NEAR(size.y, 210.0, 0.36);
    }
}

// In a set, each rib larger than the paper is tiled and named on every tile;
// a rib that fits has a page of its own, as without tiles.
TEST(TiledTemplate, EveryTileNamesItsRibAndCarriesTheScaleBar)
{
    TemporaryFolder folder;
    const std::string pdf = folder.Path("set.pdf");
    ASSERT_EQ(
        RunTool({"--export", pdf, "--thickness", "12", "--camber", "4", "--chord", "600,200,500", "--tile"}).status, 0);
    const int pages = PageCount(pdf);
    const std::vector<Xy> sizes = PageSizesMm(pdf, pages);
    std::map<std::string, int> tilesOfRib;
    int ribsAlone = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PageText(pdf, page);
        EXPECT_NE(text.find("50 mm"), std::string::npos) << page;
        EXPECT_NE(text.find("not at actual size"), std::string::npos) << page;
        const QRegularExpressionMatch name =
            QRegularExpression(R"((rib \d, chord \d+ mm): row \d+ of \d+, column \d+ of \d+)")
                .match(QString::fromStdString(text));
        if (!name.hasMatch()) {
            EXPECT_NE(text.find("chord 200 mm"), std::string::npos) << page << ": " << text;
            ++ribsAlone;
            continue;
        }
        ++tilesOfRib[name.captured(1).toStdString()];
        // The scale bar is printed whole, outside the trim: a straight line
        // 50 mm long between two ticks, in the page's margin.
        const std::vector<Stroke> strokes = PdfStrokes(pdf, page);
        const Rect crop =
            CropRect(strokes, RegistrationMarks(strokes, {0, 0, sizes[0].x, sizes[0].y}), sizes[0].x, sizes[0].y);
        // Printed, too: the rendered page shows ink all along it.
        const QImage picture = Rendered(pdf, page, folder);
        const auto bar = std::find_if(strokes.begin(), strokes.end(), [&](const Stroke& s) {
            return s.cubics == 0 && s.points.size() == 2 && std::abs(s.points[0].y - s.points[1].y) < 1e-3 &&
                   std::abs(Distance(s.points[0], s.points[1]) - 50.0) < 0.01 && s.points[0].y > crop.bottom &&
                   s.points[0].y < sizes[0].y - 5.0;
        });
        ASSERT_NE(bar, strokes.end()) << "page " << page << " has no scale bar below its trim";
        for (double along = 0.0; along <= 1.0; along += 0.125) {
            const Xy p = bar->points[0] + Xy{along * (bar->points[1].x - bar->points[0].x), 0.0};
            EXPECT_LT(
                picture.pixelColor(static_cast<int>(p.x * kPixelsPerMm), static_cast<int>(p.y * kPixelsPerMm)).value(),
                128)
                << "page " << page << ": the scale bar does not show " << along * 50.0 << " mm along";
        }
    }
    EXPECT_EQ(ribsAlone, 1);
    ASSERT_EQ(tilesOfRib.size(), 2u);
    EXPECT_EQ(tilesOfRib.count("rib 1, chord 600 mm"), 1u);
    EXPECT_EQ(tilesOfRib.count("rib 3, chord 500 mm"), 1u);
    EXPECT_EQ(tilesOfRib["rib 1, chord 600 mm"] + tilesOfRib["rib 3, chord 500 mm"] + 1, pages);
}

struct PaperCase {
    std::string paper;
    double chordMm;
    double widthMm;
    double heightMm;
};

// With --paper alone every rib has a page of that paper, the rib true to size
// on it; one page of each rib, as without.
// A wing's plan wider than the paper is tiled as a rib is: each of its tiles
// names it and carries the scale bar, after the ribs' own pages.
TEST(TiledTemplate, AWingsPlanIsTiledAfterItsRibs)
{
    TemporaryFolder folder;
    const std::string pdf = folder.Path("wing.pdf");
    ASSERT_EQ(
        RunTool({"--export", pdf, "--span", "600", "--ribs", "3", "--chord", "200,150", "--paper", "a4", "--tile"})
            .status,
        0);
    const int pages = PageCount(pdf);
    ASSERT_GT(pages, 4);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PageText(pdf, page);
        EXPECT_NE(text.find("50 mm"), std::string::npos) << page;
        const bool plan = QRegularExpression(R"(plan: row \d+ of \d+, column \d+ of \d+)")
                              .match(QString::fromStdString(text))
                              .hasMatch();
        EXPECT_EQ(plan, page > 3) << page << ": " << text;
    }
    for (const Xy& size : PageSizesMm(pdf, pages)) {
        EXPECT_NEAR(std::max(size.x, size.y), 297.0, 0.5);
        EXPECT_NEAR(std::min(size.x, size.y), 210.0, 0.5);
    }
}

TEST(PaperOption, EachRibOnAPageOfThePaperAsked)
{
    const PaperCase cases[] = {
        {"a4", 200.0, 297.0, 210.0},     {"a3", 100.0, 420.0, 297.0},     {"a3", 390.0, 420.0, 297.0},
        {"letter", 250.0, 279.4, 215.9}, {"LETTER", 120.0, 279.4, 215.9},
    };
    TemporaryFolder folder;
    for (const PaperCase& c : cases) {
        const std::string pdf = folder.Path("paper.pdf");
        const std::string what = c.paper + " at " + std::to_string(c.chordMm);
        const ToolRun run =
            RunTool({"--export", pdf, "--chord", std::to_string(c.chordMm) + ",100", "--paper", c.paper});
        ASSERT_EQ(run.status, 0) << what << ": " << run.err;
        ASSERT_EQ(PageCount(pdf), 2) << what;
        for (const Xy& size : PageSizesMm(pdf, 2)) {
            EXPECT_NEAR(size.x, c.widthMm, 0.36) << what;
            EXPECT_NEAR(size.y, c.heightMm, 0.36) << what;
        }
        const std::vector<Stroke> strokes = PdfStrokes(pdf, 1);
        const auto chord = std::find_if(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.dashed; });
        ASSERT_NE(chord, strokes.end()) << what;
        EXPECT_NEAR(Distance(chord->points[0], chord->points[1]), c.chordMm, 0.01) << what;
        for (const Xy& p : chord->points)
            EXPECT_TRUE(p.x > 0.0 && p.x < c.widthMm && p.y > 0.0 && p.y < c.heightMm) << what;
        // No tiles: nothing names a row or a column.
        EXPECT_EQ(PageText(pdf, 1).find("column"), std::string::npos) << what;
    }
}

struct Refusal {
    std::vector<std::string> arguments;
    std::string message;
};

TEST(PaperOption, BadValuesAreRefusedAndNothingIsWritten)
{
    const std::string usage = "\nTry 'korvan --help' for more information.\n";
    const std::string choices = "korvan: --paper: Please enter a4, a3 or letter.\n";
    const Refusal cases[] = {
        {{"--export", "t.pdf", "--paper", "b5"}, choices},
        {{"--export", "t.pdf", "--paper", ""}, choices},
        {{"--export", "t.pdf", "--paper", "a4,a3"}, choices},
        {{"--export", "t.pdf", "--paper"}, "korvan: option '--paper' requires an argument" + usage},
        {{"--export", "t.pdf", "--tile=yes"}, "korvan: option '--tile' doesn't allow an argument" + usage},
        {{"--export", "t.svg", "--paper", "a4"}, "korvan: --paper applies to .pdf only" + usage},
        {{"--export", "t.svg", "--tile"}, "korvan: --tile applies to .pdf only" + usage},
        {{"--export", "t.dxf", "--tile", "--paper", "a3"}, "korvan: --paper applies to .pdf only" + usage},
        {{"--export", "t.png", "--tile"}, "korvan: --tile applies to .pdf only" + usage},
        {{"--export", "t.pdf", "--pressure", "--tile"}, "korvan: --tile cannot be combined with --pressure" + usage},
        {{"--info", "--paper", "a4"}, "korvan: --paper applies to --export only" + usage},
        {{"--export", "t.pdf", "--chord", "600", "--paper", "a4"},
         "korvan: --paper: the rib of chord 600 mm fits on no page of A4: add --tile to print it on several pages\n"},
        {{"--export", "t.pdf", "--chord", "200,450.5,300", "--paper", "a3"},
         "korvan: --paper: the rib of chord 450.5 mm fits on no page of A3: add --tile to print it on several pages\n"},
        {{"--export", "t.pdf", "--chord", "270", "--paper", "letter"},
         "korvan: --paper: the rib of chord 270 mm fits on no page of Letter: add --tile to print it on several "
         "pages\n"},
        // Every rib of this wing fits the page; its plan does not.
        {{"--export", "t.pdf", "--span", "600", "--ribs", "3", "--chord", "200,150", "--paper", "a4"},
         "korvan: --paper: the plan fits on no page of A4: add --tile to print it on several pages\n"},
    };
    for (const Refusal& c : cases) {
        TemporaryFolder folder;
        std::vector<std::string> arguments = c.arguments;
        for (std::string& argument : arguments) {
            if (argument.starts_with("t."))
                argument = folder.Path(argument);
        }
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, c.message);
        EXPECT_TRUE(folder.Entries().empty()) << c.message;
    }
}

// A piece of a sheet shows only inside its clip, on the PDF's page as in the
// SVG document as rsvg-convert renders it: a line across the sheet, clipped to
// its middle third.
TEST(SheetClip, NothingShowsOutsideTheClip)
{
    korvan::drawing::PaperSheet sheet{90.0, 30.0, {}};
    korvan::drawing::PaperGroup line;
    line.id = "line";
    line.penMm = 2.0;
    line.paths.push_back({korvan::drawing::PaperPath::Kind::Lines, {{0.0, 15.0}, {90.0, 15.0}}, false});
    line.clip = korvan::drawing::PaperRect{30.0, 0.0, 30.0, 30.0};
    sheet.groups.push_back(line);

    TemporaryFolder folder;
    const std::string pdf = folder.Path("clip.pdf");
    WriteBytes(pdf, korvan::drawing::RenderPdfSheets({sheet}, "clip"));
    const QImage fromPdf = Rendered(pdf, 1, folder);
    const std::string svg = folder.Path("clip.svg");
    const std::string png = folder.Path("clip-svg.png");
    WriteBytes(svg, korvan::exports::SvgSheet(sheet, "clip"));
    Output({"rsvg-convert", "--dpi-x", std::to_string(kDpi), "--dpi-y", std::to_string(kDpi), "--background-color",
            "white", "--output", png, svg});
    const QImage fromSvg = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(fromSvg.isNull());
    for (const auto& [picture, what] : {std::pair<const QImage*, const char*>{&fromPdf, "pdf"}, {&fromSvg, "svg"}}) {
        const QImage* image = picture;
        const auto grey = [image](double xMm) {
            return image->pixelColor(static_cast<int>(xMm * kPixelsPerMm), static_cast<int>(15.0 * kPixelsPerMm))
                .value();
        };
        for (double x : {5.0, 29.0, 61.0, 85.0})
            EXPECT_EQ(grey(x), 255) << what << " at " << x << " mm";
        for (double x : {31.0, 45.0, 59.0})
            EXPECT_LT(grey(x), 64) << what << " at " << x << " mm";
    }
}

} // namespace

namespace {

korvan::drawing::PaperSheet SheetOfSize(double widthMm, double heightMm)
{
    korvan::drawing::PaperSheet sheet{widthMm, heightMm, {}};
    korvan::drawing::PaperGroup frame;
    frame.id = "frame";
    frame.penMm = 0.1;
    frame.paths.push_back({korvan::drawing::PaperPath::Kind::Lines,
                           {{0.0, 0.0}, {widthMm, 0.0}, {widthMm, heightMm}, {0.0, heightMm}},
                           true});
    sheet.groups.push_back(frame);
    return sheet;
}

// Any sheet, not only a rib's: one that is taller than wide, as a plan of a
// half wing may be, goes on a page down, or on tiles down the page when that
// takes fewer of them.
TEST(SheetTiles, ASheetTallerThanWideTurnsThePage)
{
    using korvan::exports::Paper;
    struct Case {
        double widthMm;
        double heightMm;
        std::optional<Xy> page;
    };
    for (const Case& c : {Case{150.0, 250.0, Xy{210.0, 297.0}}, Case{250.0, 150.0, Xy{297.0, 210.0}},
                          Case{210.0, 297.0, Xy{210.0, 297.0}}, Case{300.0, 300.0, std::nullopt}}) {
        const auto page = korvan::exports::OnOnePage(SheetOfSize(c.widthMm, c.heightMm), Paper::A4);
        ASSERT_EQ(page.has_value(), c.page.has_value()) << c.widthMm << " x " << c.heightMm;
        if (!page)
            continue;
        EXPECT_EQ(page->widthMm, c.page->x);
        EXPECT_EQ(page->heightMm, c.page->y);
        // What the sheet holds is centred on the page.
        const auto& frame = page->groups.at(0).paths.at(0).points;
        EXPECT_NEAR(frame[0].x, page->widthMm - frame[2].x, 1e-9);
        EXPECT_NEAR(frame[0].y, page->heightMm - frame[2].y, 1e-9);
    }

    // 600 mm down: three pages in portrait, where in landscape each page
    // shows less than 200 mm of it.
    const auto tiles = korvan::exports::Tiles(SheetOfSize(180.0, 600.0), Paper::A4, "plan");
    ASSERT_EQ(tiles.size(), 3u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].widthMm, 210.0);
        EXPECT_EQ(tiles[i].heightMm, 297.0);
        std::vector<std::string> texts;
        for (const auto& group : tiles[i].groups) {
            for (const auto& text : group.texts)
                texts.push_back(text.text);
        }
        const std::string name = "plan: row " + std::to_string(i + 1) + " of 3, column 1 of 1";
        EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 1) << name;
    }
}

} // namespace
