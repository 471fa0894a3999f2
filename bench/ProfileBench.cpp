// The profile's cost against what it cannot avoid: the library calls it makes,
// and the painter's own polyline through the same points.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "BenchPairs.h"
#include "KORVANDoc.h"
#include "KORVANView.h"
#include "drawing/CDC.h"

namespace {

void FillProfilePoints(benchmark::State& state)
{
    double t = 12.0;
    double c = 4.0;
    CKORVANView::ProfilePoints points;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(c);
        CKORVANView::FillProfilePoints(t, c, points);
        benchmark::DoNotOptimize(points);
    }
}

// What a filling cannot do without: sqrt once and, per point, one sincos of
// the circle's angle; atan(1.0) is folded by the compiler in both.
void OneSincosPerPoint(benchmark::State& state)
{
    double r = 0.27;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        double sum = std::sqrt(r);
        for (int i = 0; i < CKORVANView::kProfilePointCount; ++i) {
            double phi = i * 0.017453292519943295;
            benchmark::DoNotOptimize(phi);
            sum += std::cos(phi) + std::sin(phi);
        }
        benchmark::DoNotOptimize(sum);
    }
}

QImage Canvas()
{
    QImage image(700, 400, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

void ViewOnDraw(benchmark::State& state)
{
    QImage image = Canvas();
    CKORVANDoc document;
    CKORVANView view;
    document.OnNewDocument();
    document.AddView(&view);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(painter);
        view.OnDraw(&dc);
    }
    benchmark::DoNotOptimize(image.constBits());
    document.RemoveView(&view);
}

void PlainPolyline(benchmark::State& state)
{
    QImage image = Canvas();
    CKORVANView::ProfilePoints points;
    CKORVANView::FillProfilePoints(10.0, 0.0, points);
    QPolygon polyline;
    for (const POINT& p : points)
        polyline << QPoint(p.x, p.y);
    const double scale = 96.0 / 254.0;
    QPen pen(Qt::red, 4);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setWorldTransform(QTransform(scale, 0, 0, -scale, 300, 150));
        painter.setPen(pen);
        painter.drawPolyline(polyline);
    }
    benchmark::DoNotOptimize(image.constBits());
}

}  // namespace

BENCHMARK(OneSincosPerPoint);
BENCHMARK(FillProfilePoints);
BENCHMARK(PlainPolyline);
BENCHMARK(ViewOnDraw);

KORVAN_BENCH_PAIR(FillProfilePoints, OneSincosPerPoint);
KORVAN_BENCH_PAIR(ViewOnDraw, PlainPolyline);
