// The profile's cost against what it cannot avoid: the library calls its
// points need, and the same path drawn on bare Qt.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdint>

#include "BenchPairs.h"
#include "KORVANDoc.h"
#include "KORVANView.h"
#include "drawing/CDC.h"

using namespace korvan::app;
using namespace korvan::drawing;

namespace {

struct FillProfilePoints {
    double t = 12.0;
    double c = 4.0;
    CKORVANView::ProfilePoints points;

    void operator()()
    {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(c);
        CKORVANView::FillProfilePoints(t, c, points);
        benchmark::DoNotOptimize(points);
    }
};

// What a fill that works out its own angles cannot do without: sqrt once and,
// per point, one sincos of the circle's angle. The program's fill takes the
// cosines and sines of its whole degrees from a table worked out once per
// process, so it runs below this.
struct OneSincosPerPoint {
    double r = 0.27;

    void operator()()
    {
        benchmark::DoNotOptimize(r);
        double sum = std::sqrt(r);
        for (int i = 0; i < CKORVANView::kProfilePointCount; ++i) {
            double phi = i * 0.017453292519943295;
            benchmark::DoNotOptimize(phi);
            sum += std::cos(phi) + std::sin(phi);
        }
        benchmark::DoNotOptimize(sum);
    }
};

// The strictest floor for the fill: the arithmetic its circle needs, per
// point the circle point, a^2 / rho^2, the image and its truncation, with the
// cosines and sines at hand, written straight into an array.
struct CircleArithmeticOnly {
    struct Direction {
        double cos;
        double sin;
    };
    struct DrawnPoint {
        std::int32_t x;
        std::int32_t y;
    };
    double R = 0.2686;
    double x0 = -0.0231;
    double y0 = 0.01;
    std::array<Direction, CKORVANView::kProfilePointCount> directions{};
    std::array<DrawnPoint, CKORVANView::kProfilePointCount> points{};

    CircleArithmeticOnly()
    {
        for (int i = 0; i < CKORVANView::kProfilePointCount; ++i)
            directions[i] = {std::cos(i * 0.017453292519943295), std::sin(i * 0.017453292519943295)};
    }

    void operator()()
    {
        benchmark::DoNotOptimize(R);
        benchmark::DoNotOptimize(x0);
        benchmark::DoNotOptimize(y0);
        const double a2 = 0.25 * 0.25;
        for (int i = 0; i < CKORVANView::kProfilePointCount; ++i) {
            const double xi = R * directions[i].cos + x0;
            const double eta = R * directions[i].sin + y0;
            const double q = a2 / (eta * eta + xi * xi);
            points[i] = {static_cast<std::int32_t>((q + 1.0) * xi * 1000.0),
                         static_cast<std::int32_t>((1.0 - q) * eta * 1000.0)};
        }
        benchmark::DoNotOptimize(points);
    }
};

QImage Canvas()
{
    QImage image(700, 400, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

struct NewDocument : CKORVANDoc {
    NewDocument() { OnNewDocument(); }
};

struct ViewOnDraw {
    QImage image = Canvas();
    NewDocument document;
    CKORVANView view;

    ViewOnDraw() { document.AddView(&view); }
    ~ViewOnDraw() { document.RemoveView(&view); }

    void operator()()
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(painter);
        view.OnDraw(&dc);
        benchmark::DoNotOptimize(image.constBits());
    }
};

// The hints a view draws with, taken from its device context so that the
// floor draws alike whichever they are.
QPainter::RenderHints ViewRenderHints(QImage& image)
{
    QPainter painter(&image);
    CDC dc(painter);
    return painter.renderHints();
}

// The view's drawing on bare Qt: the same 120 cubic segments through the
// same 361 points, computed beforehand, the same pen (red, 4 units of 0.1 mm
// with round ends and joins), the same mapping onto the device and hints.
struct PathOnBareQt {
    QImage image = Canvas();
    QPainter::RenderHints hints = ViewRenderHints(image);
    QPainterPath path;
    QTransform mapping{image.logicalDpiX() / 254.0, 0, 0, -image.logicalDpiY() / 254.0, 300, 150};
    QPen pen{Qt::red, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};

    PathOnBareQt()
    {
        const NewDocument document;
        CKORVANView::ProfilePoints points;
        CKORVANView::FillProfilePoints(document.GetThickness(), document.GetCamber(), points);
        path.moveTo(points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); i += 3)
            path.cubicTo(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x, points[i + 2].y);
    }

    void operator()()
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(hints);
        painter.setWorldTransform(mapping);
        painter.setPen(pen);
        painter.drawPath(path);
        benchmark::DoNotOptimize(image.constBits());
    }
};

} // namespace

KORVAN_BENCH_PAIR("profile-fill", "1.3", FillProfilePoints, OneSincosPerPoint);
KORVAN_BENCH_PAIR("profile-fill-vs-arithmetic", "-", FillProfilePoints, CircleArithmeticOnly);
KORVAN_BENCH_PAIR("OnDraw", "1.2", ViewOnDraw, PathOnBareQt);
