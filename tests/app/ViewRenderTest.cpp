#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "KORVANDoc.h"
#include "KORVANView.h"

using namespace korvan::app;
using namespace korvan::core;
using namespace korvan::windows;

namespace {

constexpr double kDpi = 96.0;
constexpr double kPixelsPerUnit = kDpi / 254.0;

// The red pen's share of a pixel on the white window background: pure red is
// 1, a pixel the pen covers in part is red blended with white, 0 is no ink.
double RedCoverage(QRgb pixel)
{
    if (qRed(pixel) != 255 || qGreen(pixel) != qBlue(pixel))
        return 0.0;
    return 1.0 - qGreen(pixel) / 255.0;
}

bool IsRed(QRgb pixel)
{
    return RedCoverage(pixel) > 0.0;
}

QPointF ToDevice(POINT p)
{
    return {300.0 + p.x * kPixelsPerUnit, 150.0 - p.y * kPixelsPerUnit};
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

void SaveForInspection(const QImage& image, const char* name)
{
    if (const char* dir = std::getenv("KORVAN_TEST_OUTPUT"))
        image.save(QString("%1/%2.png").arg(dir, name));
}

// A new document with one view, rendered the way the window system paints it.
class DefaultDocumentView : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.OnNewDocument());
        document.AddView(&view);
        ASSERT_TRUE(view.Create(nullptr, CREATESTRUCT{}));
        ASSERT_EQ(view.GetSafeHwnd()->logicalDpiX(), kDpi);
        ASSERT_EQ(view.GetSafeHwnd()->logicalDpiY(), kDpi);
        CKORVANView::FillProfilePoints(10.0, 0.0, points);
    }

    QImage Render(int width, int height)
    {
        view.GetSafeHwnd()->resize(width, height);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        view.GetSafeHwnd()->render(&image);
        return image;
    }

    CKORVANDoc document;
    CKORVANView view;
    CKORVANView::ProfilePoints points{};
};

TEST_F(DefaultDocumentView, DrawsTheOutlineInRedAboutTheOrigin)
{
    const QImage image = Render(700, 400);
    SaveForInspection(image, "default-profile");

    std::vector<QPoint> red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsRed(image.pixel(x, y)))
                red.emplace_back(x, y);
    ASSERT_FALSE(red.empty());

    // The curve passes through every third point: each has red next to it.
    for (int i = 0; i < CKORVANView::kProfilePointCount; i += 3) {
        const QPoint p = ToDevice(points[i]).toPoint();
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
            for (int dx = -2; dx <= 2 && !found; ++dx)
                found = IsRed(image.pixel(p.x() + dx, p.y() + dy));
        EXPECT_TRUE(found) << "no red near point " << i << " at " << p.x() << "," << p.y();
    }

    // Nothing red away from the outline.
    for (const QPoint& pixel : red) {
        double nearest = 1e9;
        for (int i = 0; i + 1 < CKORVANView::kProfilePointCount; ++i)
            nearest = std::min(nearest, DistanceToSegment(pixel, ToDevice(points[i]), ToDevice(points[i + 1])));
        EXPECT_LT(nearest, 2.5) << "stray red at " << pixel.x() << "," << pixel.y();
    }

    // About 100 mm wide and 9 mm high, about the device point (300, 150).
    int left = image.width(), right = 0, top = image.height(), bottom = 0;
    for (const QPoint& pixel : red) {
        left = std::min(left, pixel.x());
        right = std::max(right, pixel.x());
        top = std::min(top, pixel.y());
        bottom = std::max(bottom, pixel.y());
    }
    EXPECT_NEAR((right - left) * 25.4 / kDpi, 100.5, 1.5);
    EXPECT_NEAR((bottom - top) * 25.4 / kDpi, 9.2, 1.5);
    EXPECT_NEAR((left + right) / 2.0, 300.0 - 2.5 * kPixelsPerUnit, 2.0);
    EXPECT_NEAR((top + bottom) / 2.0, 150.0, 2.0);

    // The background is erased in the window colour.
    EXPECT_EQ(image.pixel(5, 5), view.GetSafeHwnd()->palette().color(QPalette::Base).rgb());
}

TEST_F(DefaultDocumentView, DrawsTheOutlineSmoothWithThePensWidth)
{
    ASSERT_EQ(view.GetSafeHwnd()->palette().color(QPalette::Base), Qt::white);
    const QImage image = Render(700, 400);

    // Edges blend into the background in many shades, where an aliased pen has one.
    std::set<int> shades;
    double ink = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double coverage = RedCoverage(image.pixel(x, y));
            ink += coverage;
            if (coverage > 0.0 && coverage < 1.0)
                shades.insert(qGreen(image.pixel(x, y)));
        }
    EXPECT_GT(shades.size(), 32u);

    // The ink is the outline's length times the pen's width, 4 units of 0.1 mm.
    double length = 0.0;
    for (int i = 0; i + 1 < CKORVANView::kProfilePointCount; ++i) {
        const QPointF step = ToDevice(points[i + 1]) - ToDevice(points[i]);
        length += std::hypot(step.x(), step.y());
    }
    EXPECT_NEAR(ink / length, 4 * kPixelsPerUnit, 0.05 * 4 * kPixelsPerUnit);
}

TEST_F(DefaultDocumentView, SmallWindowClipsTheOutlineWithoutScaling)
{
    const QImage full = Render(700, 400);
    const QImage small = Render(250, 160);
    SaveForInspection(small, "default-profile-clipped");

    EXPECT_EQ(small, full.copy(0, 0, 250, 160));
    bool redAtRightEdge = false;
    for (int y = 0; y < small.height(); ++y)
        redAtRightEdge = redAtRightEdge || IsRed(small.pixel(small.width() - 1, y));
    EXPECT_TRUE(redAtRightEdge);
}

} // namespace
