#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <charconv>
#include <cstdlib>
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

TEST(DatExport, TheUntruncatedPointsShiftedAndScaled)
{
    TemporaryFolder folder;
    for (const Profile& profile : kProfiles) {
        const double t = profile.parameters.dThickness;
        const double c = profile.parameters.dCamber;
        const std::string path = Export(folder, profile, ".dat");
        KeepForInspection(path, std::string("export-") + profile.name + ".dat");
        const std::string text = ReadBytes(path);
        ASSERT_TRUE(text.ends_with("\n"));
        const std::vector<std::string> lines = Lines(text);
        ASSERT_EQ(lines.size(), 1u + CKORVANView::kProfilePointCount);
        EXPECT_EQ(lines[0], ProfileExport::AirfoilName(profile.parameters));

        const double x0 = CKORVANView::CenterOffsetX(t, a);
        const double y0 = CKORVANView::CenterOffsetY(c, a);
        const double R = CKORVANView::CircleRadius(a, x0, y0);
        std::vector<double> X;
        std::vector<double> Y;
        for (int i = 0; i < CKORVANView::kProfilePointCount; ++i) {
            X.push_back(CKORVANView::TransformX(x0, y0, R, a, i));
            Y.push_back(CKORVANView::TransformY(x0, y0, R, a, i));
        }
        const auto leftmost = std::min_element(X.begin(), X.end());
        const double length = 2.0 * a - *leftmost;

        std::vector<double> xs;
        for (int i = 0; i < CKORVANView::kProfilePointCount; ++i) {
            const std::string& line = lines[1 + i];
            const auto space = line.find(' ');
            ASSERT_NE(space, std::string::npos) << line;
            const double x = Number(std::string_view(line).substr(0, space));
            const double y = Number(std::string_view(line).substr(space + 1));
            EXPECT_EQ(x, (X[i] - *leftmost) / length) << profile.name << " point " << i;
            EXPECT_EQ(y, Y[i] / length) << profile.name << " point " << i;
            xs.push_back(x);
        }
        EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), 0.0);
        EXPECT_EQ(xs[leftmost - X.begin()], 0.0);
        EXPECT_LE(*std::max_element(xs.begin(), xs.end()), 1.0);
        if (c == 0.0) {
            EXPECT_EQ(leftmost - X.begin(), 180);
            EXPECT_EQ(lines[1], "1 0");
            EXPECT_EQ(lines.back(), "1 0");
        } else {
            // With camber, the circle's point at 0 degrees lies just past the cusp.
            EXPECT_LT(xs.front(), 1.0);
            EXPECT_GT(xs.front(), 0.99);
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
