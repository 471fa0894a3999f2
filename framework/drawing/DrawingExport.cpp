#include "drawing/DrawingExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/CDC.h"
#include "drawing/OffscreenApplication.h"
#include "drawing/PictureBytes.h"

namespace korvan::drawing {

namespace {

constexpr double kScreenDpi = 96.0;

using GuiApplicationScope = OffscreenApplicationScope<QGuiApplication>;

QPointF PdfPoint(PaperPoint p)
{
    return QPointF(p.x, p.y) * kPdfPixelsPerMm;
}

QPainterPath PathOf(const PaperPath& path)
{
    QPainterPath drawn;
    if (path.points.empty())
        return drawn;
    drawn.moveTo(PdfPoint(path.points.front()));
    if (path.kind == PaperPath::Kind::Cubics) {
        for (std::size_t i = 1; i + 2 < path.points.size(); i += 3)
            drawn.cubicTo(PdfPoint(path.points[i]), PdfPoint(path.points[i + 1]), PdfPoint(path.points[i + 2]));
    } else {
        for (std::size_t i = 1; i < path.points.size(); ++i)
            drawn.lineTo(PdfPoint(path.points[i]));
    }
    if (path.closed)
        drawn.closeSubpath();
    return drawn;
}

QPen PenOf(const PaperGroup& group)
{
    QPen pen(QColor::fromRgb(group.rgb));
    pen.setWidthF(group.penMm * kPdfPixelsPerMm);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    if (group.dashMm) {
        // Qt counts dashes in pen widths.
        const double dash = *group.dashMm / group.penMm;
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({dash, dash});
    }
    return pen;
}

void DrawGroup(QPainter& painter, const PaperGroup& group)
{
    painter.setPen(PenOf(group));
    painter.setBrush(Qt::NoBrush);
    if (group.clip) {
        const PaperRect& clip = *group.clip;
        painter.setClipRect(QRectF(PdfPoint({clip.left, clip.top}), QSizeF(clip.width, clip.height) * kPdfPixelsPerMm));
    } else {
        painter.setClipping(false);
    }
    for (const PaperPath& path : group.paths)
        painter.drawPath(PathOf(path));
    for (const PaperText& text : group.texts) {
        QFont font(QStringLiteral("sans-serif"));
        font.setPixelSize(static_cast<int>(std::lround(text.heightMm * kPdfPixelsPerMm)));
        painter.setFont(font);
        painter.drawText(PdfPoint(text.baselineStart), QString::fromStdString(text.text));
    }
}

QPageLayout PageLayoutFor(const PaperSheet& sheet)
{
    const QPageSize size(QSizeF(sheet.widthMm, sheet.heightMm), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF());
}

} // namespace

std::string RenderPdfSheets(const std::vector<PaperSheet>& sheets, const std::string& title)
{
    GuiApplicationScope gui;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(title));
    writer.setResolution(kPdfDpi);
    QPainter painter;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const PaperSheet& sheet = sheets[i];
        writer.setPageLayout(PageLayoutFor(sheet));
        if (i == 0)
            painter.begin(&writer);
        else
            writer.newPage();
        for (const PaperGroup& group : sheet.groups)
            DrawGroup(painter, group);
    }
    painter.end();
    return ToString(bytes);
}

namespace {

// What a window of width by height pixels at 96 dpi shows of the drawing on a
// white ground, every length multiplied by ratio; a null image when it does not
// fit in memory.
QImage RenderWindow(const Drawing& drawing, int width, int height, double ratio)
{
    // A painter never scales a device down by its pixel ratio: a picture
    // smaller than the window is drawn at the window's size and then reduced.
    const double drawnRatio = std::max(ratio, 1.0);
    QImage image(static_cast<int>(std::ceil(width * drawnRatio)), static_cast<int>(std::ceil(height * drawnRatio)),
                 QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // The drawing sees a 96-dpi window, as on the screen; the pixel ratio makes
    // it finer, origin and pen included.
    image.setDevicePixelRatio(drawnRatio);
    SetDpi(image, kScreenDpi);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CDC dc(painter);
        drawing(&dc);
    }
    if (ratio >= 1.0)
        return image;
    image.setDevicePixelRatio(1.0);
    return image.scaled(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

std::optional<std::string> RenderPng(const Drawing& drawing, int width, int height, int dpi)
{
    GuiApplicationScope gui;
    QImage image = RenderWindow(drawing, width, height, dpi / kScreenDpi);
    if (image.isNull())
        return std::nullopt;
    SetDpi(image, dpi);
    return PngBytes(image);
}

std::optional<std::string> RenderSquarePng(const Drawing& drawing, int width, int height, int size)
{
    GuiApplicationScope gui;
    // Drawn fine enough that the reduction to the square only ever shrinks it.
    QImage window =
        RenderWindow(drawing, width, height, std::max(1.0, static_cast<double>(size) / std::min(width, height)));
    QImage square(size, size, QImage::Format_RGB32);
    if (window.isNull() || square.isNull())
        return std::nullopt;
    window.setDevicePixelRatio(1.0);
    QRect ink;
    for (int y = 0; y < window.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(window.constScanLine(y));
        for (int x = 0; x < window.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                ink |= QRect(x, y, 1, 1);
        }
    }
    square.fill(Qt::white);
    if (!ink.isEmpty()) {
        // A tenth of the square stays free around the longer side.
        const QImage drawn =
            window.copy(ink).scaled(size * 9 / 10, size * 9 / 10, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&square);
        painter.drawImage((size - drawn.width()) / 2, (size - drawn.height()) / 2, drawn);
    }
    return PngBytes(square);
}

} // namespace korvan::drawing
