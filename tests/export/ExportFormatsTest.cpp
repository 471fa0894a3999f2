/*
 * Runs the program's command line and checks the files it writes: coordinates, pictures,
 * thumbnails and PDF pages. Most tests go through Export, which insists on a silent success and
 * hands back the path; the thumbnail tests call RunTool themselves. Coordinates are held against
 * points worked out anew from the view's own formulas, pictures against the bounding box of their
 * coloured pixels, and a PDF against markers in its bytes. Every test works in a temporary folder
 * of its own.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "KORVANView.h"
#include "ToolTestSupport.h"
#include "export/ProfileExport.h"
#include "profile/ProfileGeometry.h"

using namespace korvan::app;
using namespace korvan::drawing;
using namespace korvan::exports;
using namespace korvan::profile;

namespace {

// Taken from the view so that the expected points are on its scale; the trailing edge then lies at
// x = 2a.
constexpr double a = CKORVANView::kJoukowskiA;

struct Profile {
    AirfoilParameters parameters;
    // Becomes part of the file name, so profiles exported into one folder need different names.
    const char* name;
};

const Profile kProfiles[] = {
    {{10.0, 0.0, 0}, "default"},
    {{12.0, 4.0, 0}, "t12-c4"},
};

// Writes the profile's file of that extension into folder and returns its path.
std::string Export(const TemporaryFolder& folder, const Profile& profile, const std::string& extension,
                   std::vector<std::string> extra = {})
{
    // The extension is appended as it stands, so "-192.png" gives "default-192.png" and two
    // resolutions of one profile do not overwrite each other.
    const std::string path = folder.Path(std::string(profile.name) + extension);
    std::vector<std::string> arguments{"--export", path};
    for (const std::string& option : ParameterOptions(profile.parameters))
        arguments.push_back(option);
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const ToolRun run = RunTool(arguments);
    // EXPECT and not ASSERT, which returns without a value and so does not compile in a function
    // that returns a string. After a failed run the path still goes back, and the caller's own
    // checks fail on it.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    return path;
}

// What a panel program such as XFOIL needs of a Selig file: one closed loop
// from the trailing edge over the upper surface to one leading edge and back,
// x within [0, 1], no point twice but the closing one; and the points on the
// profile, one degree of the circle apart from the cusp at -beta.
TEST(DatExport, RunsFromTheCuspOverTheUpperSurfaceAndBack)
{
    TemporaryFolder folder;
    const Profile profiles[] = {kProfiles[0], kProfiles[1], {{40.0, 20.0, 0}, "t40-c20"}};
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.name);
        const std::string path = Export(folder, profile, ".dat");
        KeepForInspection(path, std::string("export-") + profile.name + ".dat");
        const std::string text = ReadBytes(path);
        ASSERT_TRUE(text.ends_with("\n"));
        const std::vector<std::string> lines = Lines(text);
        // One line for the name, then the points, the trailing edge counted twice because it both
        // opens and closes the loop.
        ASSERT_EQ(lines.size(), 1u + CKORVANView::kProfilePointCount);
        EXPECT_EQ(lines[0], ProfileExport::AirfoilName(profile.parameters));
        // Compared as text: the cusp has to be exactly 1 and 0, not a rounding error away from
        // them.
        EXPECT_EQ(lines[1], "1 0");
        EXPECT_EQ(lines.back(), "1 0");

        std::vector<double> xs;
        std::vector<double> ys;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto space = lines[i].find(' ');
            ASSERT_NE(space, std::string::npos) << lines[i];
            xs.push_back(Number(std::string_view(lines[i]).substr(0, space)));
            ys.push_back(Number(std::string_view(lines[i]).substr(space + 1)));
        }
        // The index of the leftmost point. With the points one degree apart it is also the number
        // of degrees from the cusp to the leading edge, which the expected positions below rely
        // on.
        const std::size_t leading = std::min_element(xs.begin(), xs.end()) - xs.begin();
        EXPECT_EQ(xs[leading], 0.0);
        // Strictly falling up to the leading edge and strictly rising after it: that rules out a
        // second leading edge and a repeated point on either surface.
        for (std::size_t i = 1; i < xs.size(); ++i) {
            if (i <= leading) {
                EXPECT_LT(xs[i], xs[i - 1]) << "upper surface, point " << i;
            } else {
                EXPECT_GT(xs[i], xs[i - 1]) << "lower surface, point " << i;
            }
            EXPECT_LE(xs[i], 1.0) << i;
        }
        // Upper first: from the trailing edge over the top to the left and back
        // underneath runs anticlockwise, a loop of positive area.
        double twiceArea = 0.0;
        for (std::size_t i = 1; i < xs.size(); ++i)
            twiceArea += xs[i - 1] * ys[i] - xs[i] * ys[i - 1];
        EXPECT_GT(twiceArea, 0.0);

        const double t = profile.parameters.dThickness;
        const double c = profile.parameters.dCamber;
        const double x0 = CKORVANView::CenterOffsetX(t, a);
        const double y0 = CKORVANView::CenterOffsetY(c, a);
        const double R = CKORVANView::CircleRadius(a, x0, y0);
        // The circle's centre lies y0 above the axis, so the circle meets the axis on the right
        // where R * sin(beta) = y0, at -beta degrees. With y0 = 0 the cusp is at 0 degrees and
        // point k at k degrees.
        const double beta = std::asin(y0 / R) * 180.0 / std::numbers::pi;
        // The leading edge's x before scaling. Subtracting it and dividing by the length up to 2a
        // sends the leading edge to 0 and the cusp to 1; y is divided by the same length but not
        // shifted, which keeps the proportions.
        const double left = CKORVANView::TransformX(x0, y0, R, a, leading - beta);
        const double length = 2.0 * a - left;
        for (std::size_t k = 0; k < xs.size(); ++k) {
            const double theta = static_cast<double>(k) - beta;
            // 1e-12 also asks for enough digits in the file: six decimals could be off by 5e-7.
            EXPECT_NEAR(xs[k], (CKORVANView::TransformX(x0, y0, R, a, theta) - left) / length, 1e-12) << k;
            EXPECT_NEAR(ys[k], CKORVANView::TransformY(x0, y0, R, a, theta) / length, 1e-12) << k;
        }
    }
}

bool IsRed(QRgb pixel)
{
    // Limits rather than pure red, so slightly blended pixels count, while an even mix of red and
    // white, about (255, 128, 128), does not.
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

QRect RedBounds(const QImage& image)
{
    // A null rectangle united with a pixel gives just that pixel, so no first case is needed.
    // Without any red the result stays null, with width 0.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsRed(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(PngExport, TheViewsPictureAtTheResolutionAsked)
{
    TemporaryFolder folder;
    for (const Profile& profile : kProfiles) {
        const std::string screen = Export(folder, profile, ".png");
        const std::string fine = Export(folder, profile, "-192.png", {"--dpi", "192"});
        KeepForInspection(screen, std::string("export-") + profile.name + ".png");
        KeepForInspection(fine, std::string("export-") + profile.name + "-192dpi.png");

        const QImage atScreen(QString::fromStdString(screen));
        const QImage atFine(QString::fromStdString(fine));
        // A picture that could not be read has size 0 by 0, so this stops the test before any
        // pixel is looked at.
        ASSERT_EQ(atScreen.size(), QSize(600, 300));
        ASSERT_EQ(atFine.size(), QSize(1200, 600));
        // PNG stores whole dots per metre: 96 dpi is 3779.5, stored as 3780 and read back as
        // 96.01, hence the tolerance.
        EXPECT_NEAR(atScreen.dotsPerMeterX() * 0.0254, 96.0, 0.05);
        EXPECT_NEAR(atFine.dotsPerMeterX() * 0.0254, 192.0, 0.05);
        EXPECT_EQ(atScreen.pixel(0, 0), qRgb(255, 255, 255));

        // The outline spans about 100 mm around the view's origin, at both resolutions.
        const QRect coarse = RedBounds(atScreen);
        const QRect doubled = RedBounds(atFine);
        // A pixel at 96 dpi is 0.265 mm wide, so the tolerance of 1 mm is a little under four
        // pixels.
        EXPECT_NEAR(coarse.width() * 25.4 / 96.0, 100.7, 1.0) << profile.name;
        EXPECT_NEAR(doubled.left(), 2 * coarse.left(), 3) << profile.name;
        // right() is the last pixel inside: coarse pixel 10 covers fine pixels 20 and 21, so even
        // exact doubling comes out one short. The rest of the tolerance is for rounding and
        // blended edges.
        EXPECT_NEAR(doubled.right(), 2 * coarse.right(), 3) << profile.name;
        EXPECT_NEAR(doubled.top(), 2 * coarse.top(), 3) << profile.name;
        EXPECT_NEAR(doubled.bottom(), 2 * coarse.bottom(), 3) << profile.name;
    }
}

// Counts whatever is not pure white, the mask leaving alpha out. Pale blends count too, unlike in
// IsRed, so thin lines are still found in a picture made smaller.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(PngExport, BelowTheScreensResolutionTheSamePictureSmaller)
{
    TemporaryFolder folder;
    for (const Profile& profile : kProfiles) {
        const QImage atScreen(QString::fromStdString(Export(folder, profile, ".png")));
        const QImage atHalf(QString::fromStdString(Export(folder, profile, "-48.png", {"--dpi", "48"})));
        // 600 by 300 pixels at 96 dpi become half of each at 48.
        ASSERT_EQ(atHalf.size(), QSize(300, 150));
        const QRect full = InkBounds(atScreen);
        const QRect half = InkBounds(atHalf);
        EXPECT_NEAR(half.left(), full.left() / 2.0, 2) << profile.name;
        EXPECT_NEAR(half.right(), full.right() / 2.0, 2) << profile.name;
        EXPECT_NEAR(half.top(), full.top() / 2.0, 2) << profile.name;
        EXPECT_NEAR(half.bottom(), full.bottom() / 2.0, 2) << profile.name;
    }
}

// What a file manager asks for: the document's outline across nine tenths of a
// square of the size asked, in its middle.
TEST(Thumbnail, TheOutlineCentredOnASquareOfTheSizeAsked)
{
    TemporaryFolder folder;
    // The name has no extension, so the tool has to take the file as a document without one.
    const std::string document = folder.Path("wing");
    WriteBytes(document, "KORVAN airfoil 1\nthickness=12\ncamber=4\nangle=0\n");
    // 16 and 1024 are the ends of the range the tool accepts, as its refusal of 8 says.
    for (int size : {16, 128, 1024}) {
        const std::string picture = folder.Path("thumbnail-" + std::to_string(size) + ".png");
        const ToolRun run = RunTool({"--thumbnail", std::to_string(size), document, picture});
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image(QString::fromStdString(picture));
        ASSERT_EQ(image.size(), QSize(size, size));
        const QRect ink = InkBounds(image);
        // For 128 that is 115.2, so widths from 114 to 117 pass.
        EXPECT_NEAR(ink.width(), size * 0.9, 2) << size;
        // Both sides are margins in pixels: left() pixels lie before the ink and size - 1 -
        // right() after it, right() being the last inked one.
        EXPECT_NEAR(ink.left(), size - 1 - ink.right(), 2) << size;
        EXPECT_NEAR(ink.top(), size - 1 - ink.bottom(), 2) << size;
        // The outline must keep its proportions and not be stretched to fill the square.
        EXPECT_LT(ink.height(), ink.width() / 3) << size;
    }
}

TEST(Thumbnail, RefusesWhatItCannotDo)
{
    TemporaryFolder folder;
    const std::string document = folder.Path("wing.kvn");
    WriteBytes(document, "KORVAN airfoil 1\nthickness=12\ncamber=4\nangle=0\n");
    const std::string picture = folder.Path("out.png");
    struct Refusal {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    // Status 2 stands for a command line that is wrong in itself, status 1 for a sound one whose
    // file cannot be read or written.
    const Refusal refusals[] = {
        {{"--thumbnail", "8", document, picture}, 2, "--thumbnail: Please enter an integer between 16 and 1024."},
        {{"--thumbnail", "big", document, picture}, 2, "--thumbnail: Please enter an integer."},
        {{"--thumbnail", "128", document}, 2, "--thumbnail needs the document and the picture to write"},
        {{"--thumbnail", "128", document, picture, "more"}, 2, "extra operand 'more'"},
        {{"--thumbnail", "128", "--chord", "200", document, picture}, 2, "--chord cannot be combined with --thumbnail"},
        {{"--thumbnail", "128", folder.Path("none.kvn"), picture}, 1, folder.Path("none.kvn") + " was not found."},
        {{"--thumbnail", "128", document, folder.Path("missing/out.png")},
         1,
         folder.Path("missing/out.png") + " contains an invalid path."},
    };
    for (const Refusal& refusal : refusals) {
        const ToolRun run = RunTool(refusal.arguments);
        EXPECT_EQ(run.status, refusal.status) << refusal.message;
        // The line break in the expected text pins the whole first line; more may follow it on the
        // error stream.
        EXPECT_TRUE(run.err.starts_with("korvan: " + refusal.message + "\n")) << run.err;
    }
    // Checked after all the runs: no refusal may leave a picture behind, not even an empty one.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"wing.kvn"});
}

TEST(PdfExport, OneA4PageInLandscape)
{
    TemporaryFolder folder;
    for (const Profile& profile : kProfiles) {
        const std::string path = Export(folder, profile, ".pdf");
        KeepForInspection(path, std::string("export-") + profile.name + ".pdf");
        const std::string pdf = ReadBytes(path);
        EXPECT_TRUE(pdf.starts_with("%PDF-1."));
        EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
        // A4 is 297 by 210 mm, at 72 points to the inch 841.9 by 595.3, here in whole points with
        // the long side across.
        EXPECT_NE(pdf.find("/MediaBox [0 0 842.000000 595.000000]"), std::string::npos);
        std::size_t pages = 0;
        // The line break keeps "/Type /Pages", the node that lists the pages, from being counted
        // as a page.
        for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
             at = pdf.find("/Type /Page\n", at + 1))
            ++pages;
        EXPECT_EQ(pages, 1u);
        // A rough floor that a page with next to nothing drawn on it would miss.
        EXPECT_GT(pdf.size(), 2000u);
    }
    // The longest chord that fits the page across still does.
    const ToolRun run = RunTool({"--export", folder.Path("long.pdf"), "--chord", "250"});
    EXPECT_EQ(run.status, 0) << run.err;
}

} // namespace
