/*
 * Draws through CDC onto a white image and measures the coloured pixels to check mapping modes,
 * pens and curves. Straight Bezier lines are used so that the expected extents follow from simple
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "drawing/CDC.h"

using namespace korvan::core;
using namespace korvan::drawing;

namespace {

// A 96-DPI image: 254 MM_LOMETRIC units are one inch, 96 pixels.
QImage Canvas()
{
    QImage image(300, 300, QImage::Format_RGB32);
    // 3780 dots per metre times 0.0254 gives 96 dots per inch.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

QRect InkBounds(const QImage& image)
{
    // Starts empty and grows by each pixel that is not white, so an untouched canvas gives an
    // empty rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Straight cubic segments: control points on the line.
const POINT kHorizontalInch[] = {{0, 0}, {80, 0}, {170, 0}, {254, 0}};
const POINT kVerticalInch[] = {{0, 0}, {0, 80}, {0, 170}, {0, 254}};

TEST(DeviceContext, LoMetricIsTenthMillimetresWithYUpFromTheViewportOrigin)
{
    QImage image = Canvas();
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        CDC dc(painter);
        EXPECT_EQ(dc.SetMapMode(MM_LOMETRIC), MM_TEXT);
        EXPECT_EQ(dc.SetViewportOrg(50, 200), (POINT{0, 0}));
        EXPECT_TRUE(dc.PolyBezier(kHorizontalInch, 4));
        EXPECT_TRUE(dc.PolyBezier(kVerticalInch, 4));
    }
    const QRect ink = InkBounds(image);
    EXPECT_NEAR(ink.left(), 50, 1);
    EXPECT_NEAR(ink.right(), 50 + 96, 1);
    EXPECT_NEAR(ink.bottom(), 200, 1);
    // Positive y goes up in this mode, so one inch ends 96 pixels above the origin, at 104.
    EXPECT_NEAR(ink.top(), 200 - 96, 1);
}

TEST(DeviceContext, PenWidthIsInLogicalUnitsAndThePreviousPenComesBack)
{
    QImage image = Canvas();
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.SetMapMode(MM_LOMETRIC);
        dc.SetViewportOrg(20, 150);
        CPen wide(PS_SOLID, 40, RGB(255, 0, 0)); // 4 mm, about 15 pixels
        CPen* pOld = dc.SelectObject(&wide);
        ASSERT_NE(pOld, nullptr);
        EXPECT_EQ(pOld->GetWidth(), 0);
        dc.PolyBezier(kHorizontalInch, 4);
        // The old pen is put back while wide still exists, since wide is destroyed before dc.
        EXPECT_EQ(dc.SelectObject(pOld), &wide);
    }
    EXPECT_EQ(image.pixel(60, 150), qRgb(255, 0, 0));
    const QRect ink = InkBounds(image);
    EXPECT_NEAR(ink.height(), 15, 1);
}

TEST(DeviceContext, PolyBezierTakesOnePointPlusThreePerSegment)
{
    QImage image = Canvas();
    QPainter painter(&image);
    CDC dc(painter);
    // One point draws no segment but is valid, and 7 is 1 + 2 * 3. Counts 3 and 6 leave a segment
    // incomplete.
    const POINT points[7] = {};
    EXPECT_TRUE(dc.PolyBezier(points, 1));
    EXPECT_TRUE(dc.PolyBezier(points, 7));
    EXPECT_FALSE(dc.PolyBezier(points, 0));
    EXPECT_FALSE(dc.PolyBezier(points, 3));
    EXPECT_FALSE(dc.PolyBezier(points, 6));
}

} // namespace
