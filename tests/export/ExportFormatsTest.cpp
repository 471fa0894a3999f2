#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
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

struct SvgOutline {
    double widthMm = 0.0;
    double heightMm = 0.0;
    std::vector<double> viewBox;
    QString stroke;
    QString strokeWidth;
    QString transform;
    QString pathData;
};

double Millimetres(const QString& length)
{
    EXPECT_TRUE(length.endsWith("mm")) << length.toStdString();
    return Number(length.chopped(2).toStdString());
}

// The root's size and view box, and the path with the attributes of the group it is in.
SvgOutline ReadSvg(const std::string& text)
{
    SvgOutline svg;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    std::vector<QXmlStreamAttributes> groups;
    int paths = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"g")
            groups.pop_back();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"svg") {
            svg.widthMm = Millimetres(xml.attributes().value("width").toString());
            svg.heightMm = Millimetres(xml.attributes().value("height").toString());
            for (const QString& part : xml.attributes().value("viewBox").toString().split(' '))
                svg.viewBox.push_back(Number(part.toStdString()));
        } else if (xml.name() == u"g") {
            groups.push_back(xml.attributes());
        } else if (xml.name() == u"path") {
            ++paths;
            svg.pathData = xml.attributes().value("d").toString();
            svg.stroke = groups.back().value("stroke").toString();
            svg.strokeWidth = groups.back().value("stroke-width").toString();
            svg.transform = groups.back().value("transform").toString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(paths, 1);
    return svg;
}

// "M x,y C x,y x,y x,y C ..." into its points, counting the cubic segments.
std::vector<POINT> PathPoints(const QString& data, int& cubics)
{
    std::vector<POINT> points;
    cubics = 0;
    QString text = data;
    text.replace('M', " M ").replace('C', " C ");
    for (const QString& token : text.split(' ', Qt::SkipEmptyParts)) {
        if (token == "C") {
            ++cubics;
            continue;
        }
        if (token == "M")
            continue;
        const QStringList xy = token.split(',');
        EXPECT_EQ(xy.size(), 2) << token.toStdString();
        points.push_back({xy.value(0).toInt(), xy.value(1).toInt()});
    }
    return points;
}

TEST(SvgExport, TheViewsOutlineAtTrueSize)
{
    TemporaryFolder folder;
    for (const Profile& profile : kProfiles) {
        const std::string path = Export(folder, profile, ".svg");
        KeepForInspection(path, std::string("export-") + profile.name + ".svg");
        const SvgOutline svg = ReadSvg(ReadBytes(path));

        int cubics = 0;
        const std::vector<POINT> points = PathPoints(svg.pathData, cubics);
        CKORVANView::ProfilePoints drawn{};
        CKORVANView::FillProfilePoints(profile.parameters.dThickness, profile.parameters.dCamber, drawn);
        // Qt's paths leave out a segment whose four points coincide: it draws
        // nothing. The 12/4 profile starts with one, at (499, 0).
        std::vector<POINT> expected{drawn[0]};
        for (int i = 1; i < CKORVANView::kProfilePointCount; i += 3) {
            if (drawn[i - 1] == drawn[i] && drawn[i] == drawn[i + 1] && drawn[i + 1] == drawn[i + 2])
                continue;
            expected.insert(expected.end(), drawn.begin() + i, drawn.begin() + i + 3);
        }
        EXPECT_EQ(cubics, profile.parameters.dCamber == 0.0 ? 120 : 119);
        EXPECT_EQ(points.size(), 1 + 3 * static_cast<std::size_t>(cubics));
        EXPECT_EQ(points, expected);
        EXPECT_EQ(svg.stroke, "#ff0000");
        EXPECT_EQ(svg.strokeWidth, "4");
        // MM_LOMETRIC about the view's origin: y up, 300 and 150 units in.
        EXPECT_EQ(svg.transform, "matrix(1,0,0,-1,300,150)");

        // User units of 0.1 mm: the view box holds the outline and its pen.
        ASSERT_EQ(svg.viewBox.size(), 4u);
        EXPECT_NEAR(svg.viewBox[2] / 10.0, svg.widthMm, 1e-9);
        EXPECT_NEAR(svg.viewBox[3] / 10.0, svg.heightMm, 1e-9);
        const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                      [](POINT p, POINT q) { return p.x < q.x; });
        const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                      [](POINT p, POINT q) { return p.y < q.y; });
        EXPECT_EQ(svg.viewBox[0], 300 + minX->x - 2);
        EXPECT_EQ(svg.viewBox[0] + svg.viewBox[2], 300 + maxX->x + 2);
        EXPECT_LE(svg.viewBox[1], 150 - maxY->y - 2);
        EXPECT_GE(svg.viewBox[1] + svg.viewBox[3], 150 - minY->y + 2);
        EXPECT_NEAR(svg.widthMm, 100.9, 0.15);
    }
}

TEST(SvgExport, ChordScalesThePrintedSize)
{
    TemporaryFolder folder;
    const Profile& profile = kProfiles[1];
    const std::string drawnPath = Export(folder, profile, ".svg");
    const std::string scaledPath = folder.Path("scaled.svg");
    const ToolRun run = RunTool({"--export", scaledPath, "--thickness=12", "--camber=4", "--chord=200"});
    ASSERT_EQ(run.status, 0) << run.err;
    KeepForInspection(scaledPath, "export-t12-c4-chord200.svg");

    const SvgOutline drawn = ReadSvg(ReadBytes(drawnPath));
    const SvgOutline scaled = ReadSvg(ReadBytes(scaledPath));
    EXPECT_EQ(scaled.pathData, drawn.pathData);
    EXPECT_EQ(scaled.strokeWidth, "4");

    // The exact chord, 1.0072 model units, was drawn 100.72 mm long; now 200 mm.
    const double drawnChordMm = korvan::profile::Measure(profile.parameters).chord * 100.0;
    const double mmPerUnit = scaled.widthMm / scaled.viewBox[2];
    EXPECT_NEAR(mmPerUnit, 0.1 * 200.0 / drawnChordMm, 1e-6);
    EXPECT_NEAR(scaled.widthMm / drawn.widthMm, 200.0 / drawnChordMm, 2e-3);
    EXPECT_NEAR(scaled.heightMm / drawn.heightMm, 200.0 / drawnChordMm, 2e-2);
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

TEST(SvgExport, RendersAsTheViewDraws)
{
    TemporaryFolder folder;
    const std::string path = Export(folder, kProfiles[1], ".svg");
    // Only now a window system: the export made its own and let it go.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    int argc = 1;
    char name[] = "export_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    QSvgRenderer renderer(QByteArray::fromStdString(ReadBytes(path)));
    ASSERT_TRUE(renderer.isValid());
    // One pixel per 0.1 mm.
    const QSize size = renderer.viewBox().size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(), size));
    }
    image.save(QString::fromStdString(folder.Path("rendered.png")));
    KeepForInspection(folder.Path("rendered.png"), "export-t12-c4-svg-rendered.png");

    const QRect red = RedBounds(image);
    EXPECT_NEAR(red.width(), 499 + 507 + 4, 3);
    CKORVANView::ProfilePoints drawn{};
    CKORVANView::FillProfilePoints(12.0, 4.0, drawn);
    const QPointF origin = renderer.viewBox().topLeft();
    for (int i = 0; i < CKORVANView::kProfilePointCount; i += 3) {
        const QPoint p = (QPointF(300 + drawn[i].x, 150 - drawn[i].y) - origin).toPoint();
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
            for (int dx = -2; dx <= 2 && !found; ++dx)
                found = image.valid(p.x() + dx, p.y() + dy) && IsRed(image.pixel(p.x() + dx, p.y() + dy));
        EXPECT_TRUE(found) << "no red near point " << i;
    }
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
