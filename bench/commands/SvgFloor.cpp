// The floor for the SVG export: the file that "korvan --export FILE --chord
// 1000" writes, written by a bare Qt program: the outline at 1000 mm chord,
// sized to its stroke, with the same title and description, through the same
// generator and painter.
//   korvan_svg_floor <file>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "../floor/FloorOutline.h"

namespace {

constexpr int kTenthsOfMmPerInch = 254;
constexpr double kChordMm = 1000.0;
constexpr double kDrawnMmPerModelUnit = 100.0;

// The chord in model units: the distance from the trailing edge, the first
// point, to the point farthest from it. The samples are enough here; the
// program refines between them, which moves the scale in the sixth digit.
double Chord(const floor_outline::Outline& outline)
{
    const QPointF edge = outline.model.front();
    double longest = 0.0;
    for (const QPointF& p : outline.model)
        longest = std::max(longest, std::hypot(p.x() - edge.x(), p.y() - edge.y()));
    return longest;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    char name[] = "korvan_svg_floor";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArgv[] = {name, platformOption, platform, nullptr};
    int qtArgc = 3;
    QGuiApplication app(qtArgc, qtArgv);

    const floor_outline::Outline outline = floor_outline::Compute();
    const QTransform mapping = floor_outline::Mapping(kTenthsOfMmPerInch, kTenthsOfMmPerInch);
    const QPen pen = floor_outline::Pen();
    const QRectF stroke = mapping.map(QPainterPathStroker(pen).createStroke(outline.path)).boundingRect();
    const QRectF bounds(QPointF(std::floor(stroke.left()), std::floor(stroke.top())),
                        QPointF(std::ceil(stroke.right()), std::ceil(stroke.bottom())));

    // Whole tenths of a millimetre, the drawing grown about its centre to fill them.
    const double scale = kChordMm / (Chord(outline) * kDrawnMmPerModelUnit);
    const QSize size(static_cast<int>(std::ceil(bounds.width() * scale)),
                     static_cast<int>(std::ceil(bounds.height() * scale)));
    QRectF viewBox(QPointF(), QSizeF(size) / scale);
    viewBox.moveCenter(bounds.center());

    QSvgGenerator generator;
    generator.setFileName(QString::fromLocal8Bit(argv[1]));
    generator.setResolution(kTenthsOfMmPerInch);
    generator.setSize(size);
    generator.setViewBox(viewBox);
    generator.setTitle("KORVAN Joukowski t=10 c=0");
    generator.setDescription("KORVAN Joukowski t=10 c=0, chord 1000.0 mm; print at actual size (100 %)");
    QPainter painter(&generator);
    // The program draws between a save and a restore of the painter, which
    // the generator writes as one more, empty group: the same here, for the
    // same bytes.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setWorldTransform(mapping);
    painter.setPen(pen);
    painter.drawPath(outline.path);
    painter.restore();
    return painter.end() ? 0 : 1;
}
