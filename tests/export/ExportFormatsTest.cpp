#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "profile/ProfileGeometry.h"
#include "KORVANView.h"
#include "export/ProfileExport.h"
#include "ToolTestSupport.h"

namespace {

constexpr double a = CKORVANView::kJoukowskiA;

struct Profile {
    AirfoilParameters parameters;
    const char* name;
};

const Profile kProfiles[] = {
    {{10.0, 0.0, 0}, "default"},
    {{12.0, 4.0, 0}, "t12-c4"},
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

double Number(std::string_view text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << "not a number: " << text;
    return value;
}

// Writes the profile's file of that extension into folder and returns its path.
std::string Export(const TemporaryFolder& folder, const Profile& profile, const std::string& extension,
                   std::vector<std::string> extra = {})
{
    const std::string path = folder.Path(std::string(profile.name) + extension);
    std::vector<std::string> arguments{"--export", path};
    for (const std::string& option : ParameterOptions(profile.parameters))
        arguments.push_back(option);
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const ToolRun run = RunTool(arguments);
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
        ASSERT_EQ(lines.size(), 1u + CKORVANView::kProfilePointCount);
        EXPECT_EQ(lines[0], ProfileExport::AirfoilName(profile.parameters));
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
        const std::size_t leading = std::min_element(xs.begin(), xs.end()) - xs.begin();
        EXPECT_EQ(xs[leading], 0.0);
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
        const double beta = std::asin(y0 / R) * 180.0 / std::numbers::pi;
        const double left = CKORVANView::TransformX(x0, y0, R, a, leading - beta);
        const double length = 2.0 * a - left;
        for (std::size_t k = 0; k < xs.size(); ++k) {
            const double theta = static_cast<double>(k) - beta;
            EXPECT_NEAR(xs[k], (CKORVANView::TransformX(x0, y0, R, a, theta) - left) / length, 1e-12) << k;
            EXPECT_NEAR(ys[k], CKORVANView::TransformY(x0, y0, R, a, theta) / length, 1e-12) << k;
        }
    }
}

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

QRect RedBounds(const QImage& image)
{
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
        ASSERT_EQ(atScreen.size(), QSize(600, 300));
        ASSERT_EQ(atFine.size(), QSize(1200, 600));
        EXPECT_NEAR(atScreen.dotsPerMeterX() * 0.0254, 96.0, 0.05);
        EXPECT_NEAR(atFine.dotsPerMeterX() * 0.0254, 192.0, 0.05);
        EXPECT_EQ(atScreen.pixel(0, 0), qRgb(255, 255, 255));

        // The outline spans about 100 mm around the view's origin, at both resolutions.
        const QRect coarse = RedBounds(atScreen);
        const QRect doubled = RedBounds(atFine);
        EXPECT_NEAR(coarse.width() * 25.4 / 96.0, 100.7, 1.0) << profile.name;
        EXPECT_NEAR(doubled.left(), 2 * coarse.left(), 3) << profile.name;
        EXPECT_NEAR(doubled.right(), 2 * coarse.right(), 3) << profile.name;
        EXPECT_NEAR(doubled.top(), 2 * coarse.top(), 3) << profile.name;
        EXPECT_NEAR(doubled.bottom(), 2 * coarse.bottom(), 3) << profile.name;
    }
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
        EXPECT_NE(pdf.find("/MediaBox [0 0 842.000000 595.000000]"), std::string::npos);
        std::size_t pages = 0;
        for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1))
            ++pages;
        EXPECT_EQ(pages, 1u);
        EXPECT_GT(pdf.size(), 2000u);
    }
    // The longest chord that fits the page across still does.
    const ToolRun run = RunTool({"--export", folder.Path("long.pdf"), "--chord", "250"});
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
