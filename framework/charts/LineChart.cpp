/*
 * Draws a line chart with Qt's chart classes in a scene without a window and returns the picture's
 * bytes as SVG, PNG or PDF. RenderChart opens the application scope, has Populate build axes,
 * series and legend in a scene of fixed size, and then renders that scene to the chosen device.
 * The layout is the same for the three formats; they differ in how the scene is scaled to the
 * target.
 */
#include "charts/LineChart.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/OffscreenApplication.h"
#include "drawing/PictureBytes.h"

namespace korvan::charts {
using namespace korvan::core;
using namespace korvan::drawing;
namespace {

// The scene is laid out in pixels of a 96-dpi screen, as the chart's fonts expect.
constexpr double kSceneDpi = 96.0;
// The picture's size on paper; at 96 dpi it makes a scene of 907 by 605 pixels.
constexpr double kWidthMm = 240.0;
constexpr double kHeightMm = 160.0;
// Room around the plot for the title, the axes' labels and titles and the legend.
constexpr double kLeft = 80.0;
constexpr double kRight = 30.0;
constexpr double kTop = 60.0;
constexpr double kBottom = 110.0;
constexpr double kLegendHeight = 30.0;
constexpr int kTicks = 8;

using ApplicationScope = OffscreenApplicationScope<QApplication>;

// Starts inside out, so that the first value added becomes both ends.
struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void Add(double value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    double Span() const { return high - low; }
};

// A round step that divides span into about kTicks parts: 1, 2 or 5 times a power of ten.
double NiceStep(double span)
{
    // A span of 100 gives 12.5 here and a power of 10; 10 is too small, so the step is 20 and
    // makes five parts.
    const double rough = span / kTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    // Reached when the rough step is above five times the power: a span of 60 gives 7.5, and the
    // step becomes 10.
    return 10.0 * power;
}

QValueAxis* AxisOn(QChart& chart, Qt::Alignment alignment, double low, double high, double step)
{
    auto* axis = new QValueAxis;
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Ticks fall on multiples of the step even when the range starts between two of them, as the y
    // axis does once a footer has extended it.
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    // Enough decimals to tell neighbouring ticks apart: one for a step of 0.5, two for 0.02, none
    // from 1 up.
    axis->setLabelFormat(step < 1.0 ? QString("%.%1f").arg(static_cast<int>(std::ceil(-std::log10(step)))) : "%.0f");
    // The chart owns the axis from here on.
    chart.addAxis(axis, alignment);
    return axis;
}

QLineSeries* SeriesOf(const Curve& curve, double width)
{
    auto* series = new QLineSeries;
    series->setName(QString::fromStdString(curve.name));
    for (const ChartPoint& p : curve.points)
        series->append(p.x, p.y);
    series->setPen(QPen(QColor(GetRValue(curve.colour), GetGValue(curve.colour), GetBValue(curve.colour)), width));
    return series;
}

// Builds the whole chart in a fixed order: the ranges come first, then the room for the footer,
// then the axes, and last the series, which can be attached only to axes the chart already has.
void Populate(QChart& chart, const LineChart& spec, const QSizeF& size)
{
    chart.setBackgroundRoundness(0.0);
    chart.setDropShadowEnabled(false);
    chart.setTitle(QString::fromStdString(spec.title));
    QFont titleFont = chart.titleFont();
    titleFont.setPointSizeF(12.0);
    chart.setTitleFont(titleFont);
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.resize(size);
    // Fixed margins leave a plot of 797 by 435 pixels in a scene of 907 by 605.
    const QRectF plot(kLeft, kTop, size.width() - kLeft - kRight, size.height() - kTop - kBottom);
    chart.setPlotArea(plot);

    Range x;
    Range y;
    for (const Curve& curve : spec.curves) {
        for (const ChartPoint& p : curve.points) {
            x.Add(p.x);
            y.Add(p.y);
        }
    }
    const double xStep = NiceStep(x.Span());
    // Widened outwards to whole steps: values from 3 to 97 get a step of 20 and a range of 0 to
    // 100.
    x = {std::floor(x.low / xStep) * xStep, std::ceil(x.high / xStep) * xStep};
    const double yStep = NiceStep(y.Span());
    y = {std::floor(y.low / yStep) * yStep, std::ceil(y.high / yStep) * yStep};

    // The footer takes a band at the bottom at the x axis's scale; the curves'
    // axis grows downwards to make room for it.
    Range footer;
    // Pixels for one unit of x. The footer uses the same scale upwards, so its shape is not
    // distorted.
    const double pixelsPerUnit = plot.width() / x.Span();
    if (spec.footer) {
        for (const ChartPoint& p : spec.footer->points)
            footer.Add(p.y);
        const double gap = 0.03 * x.Span();
        // The share of the plot's height that the footer takes. With 100 units of x over 797
        // pixels, a footer 4 units high and gaps of 3 need 10 units, or 79.7 of 435 pixels: about
        // 0.18.
        const double band = (footer.Span() + 2.0 * gap) * pixelsPerUnit / plot.height();
        // The curves keep the upper part: with a band of 0.18, a span of 100 grows to about 122,
        // all of it added below.
        y.low = y.high - y.Span() / (1.0 - band);
        // The footer's axis covers the full height of the plot, but its values lie in the band at
        // the bottom, one gap above the edge.
        footer = {footer.low - gap, footer.low - gap + plot.height() / pixelsPerUnit};
    }
    // Computed again, as the footer may have made the span longer than the one yStep was chosen
    // for.
    const double yTick = NiceStep(y.Span());

    QValueAxis* xAxis = AxisOn(chart, Qt::AlignBottom, x.low, x.high, xStep);
    xAxis->setTitleText(QString::fromStdString(spec.xTitle));
    QValueAxis* yAxis = AxisOn(chart, Qt::AlignLeft, y.low, y.high, yTick);
    yAxis->setTitleText(QString::fromStdString(spec.yTitle));
    for (const Curve& curve : spec.curves) {
        QLineSeries* series = SeriesOf(curve, 2.0);
        // The series must be in the chart before its axes can be attached.
        chart.addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    if (spec.footer) {
        auto* footerAxis = new QValueAxis;
        footerAxis->setRange(footer.low, footer.high);
        // Hidden, since it serves only to place the footer in its band.
        footerAxis->setVisible(false);
        chart.addAxis(footerAxis, Qt::AlignRight);
        QLineSeries* series = SeriesOf(*spec.footer, 1.5);
        chart.addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(footerAxis);
        // The legend has markers for a series only once it is in the chart; the footer's are
        // hidden so that the legend lists the curves alone.
        for (QLegendMarker* marker : chart.legend()->markers(series))
            marker->setVisible(false);
    }
    // Placed by hand: with the plot area fixed, the layout would squeeze it.
    QLegend* legend = chart.legend();
    legend->detachFromChart();
    legend->setBackgroundVisible(false);
    legend->setGeometry(QRectF(kLeft, size.height() - kLegendHeight - 10.0, plot.width(), kLegendHeight));
    // Brings the layout up to date now, since the scene is rendered without an event loop running
    // in between.
    chart.layout()->activate();
}

} // namespace

// The dpi value affects PNG only; SVG and PDF use fixed resolutions.
std::optional<std::string> RenderChart(const LineChart& spec, ChartFormat format, int dpi)
{
    // Declared first so that it outlives the scene and the chart, which need the application.
    ApplicationScope application;
    // Whole pixels, so that a picture at twice the resolution is twice as large.
    const QSizeF size(std::round(kWidthMm / kMmPerInch * kSceneDpi), std::round(kHeightMm / kMmPerInch * kSceneDpi));
    QGraphicsScene scene;
    auto* chart = new QChart;
    // The scene owns the chart now and deletes it.
    scene.addItem(chart);
    Populate(*chart, spec, size);
    const QRectF source(QPointF(0.0, 0.0), size);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case ChartFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(static_cast<int>(kSceneDpi));
        generator.setSize(size.toSize());
        generator.setViewBox(source);
        generator.setTitle(QString::fromStdString(spec.title));
        // Declared after the generator, so it finishes the picture before the generator goes, and
        // the bytes are complete at the end of the case.
        QPainter painter(&generator);
        scene.render(&painter, source, source);
        break;
    }
    case ChartFormat::Png: {
        // At 192 dpi the ratio is 2 and the image 1814 by 1210 pixels.
        const double ratio = dpi / kSceneDpi;
        QImage image((size * ratio).toSize(), QImage::Format_RGB32);
        // A resolution of 0 gives an image without pixels, and so no picture.
        if (image.isNull())
            return std::nullopt;
        SetDpi(image, dpi);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is encoded.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            scene.render(&painter, QRectF(QPointF(0.0, 0.0), size * ratio), source);
        }
        return PngBytes(image);
    }
    case ChartFormat::Pdf: {
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(spec.title));
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QPainter painter(&writer);
        const QSizeF target(kWidthMm * kPdfPixelsPerMm, kHeightMm * kPdfPixelsPerMm);
        // Centres the picture at its true size; on the landscape page of 297 by 210 mm that leaves
        // 28.5 mm at the sides and 25 mm above and below.
        const QPointF corner((writer.width() - target.width()) / 2.0, (writer.height() - target.height()) / 2.0);
        scene.render(&painter, QRectF(corner, target), source);
        break;
    }
    }
    return ToString(bytes);
}

} // namespace korvan::charts
