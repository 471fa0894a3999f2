#pragma once

// The outline the program draws, computed the plain way for the floor
// programs: the Joukowski transform of 361 circle points, one degree apart,
// one sine and cosine each, in tenths of a millimetre truncated toward zero,
// joined by 120 cubic segments. The operations are the program's, so the
// points are the same.
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QTransform>
#include <array>
#include <cmath>

namespace floor_outline {

constexpr int kPointCount = 361;
constexpr double kA = 0.25;
constexpr double kUnitsPerModelUnit = 1000.0;
// The view's origin in device units, and its pen: red, 4 tenths of a millimetre.
constexpr double kOriginX = 300.0;
constexpr double kOriginY = 150.0;
constexpr int kPenWidth = 4;

struct Outline {
    std::array<QPointF, kPointCount> model; // unrounded, in model units
    QPainterPath path;                      // in tenths of a millimetre
};

inline Outline Compute(double thickness = 10.0, double camber = 0.0)
{
    const double x0 = -(thickness / 129.9) * kA;
    const double y0 = (camber * kA) / 100.0;
    const double dx = kA - x0;
    const double radius = std::sqrt(dx * dx + y0 * y0);
    const double pi = std::atan(1.0) * 4.0;
    Outline outline;
    std::array<QPointF, kPointCount> units;
    for (int i = 0; i < kPointCount; ++i) {
        const double phi = (pi * i) / 180.0;
        const double xi = radius * std::cos(phi) + x0;
        const double eta = radius * std::sin(phi) + y0;
        const double k = (kA * kA) / (eta * eta + xi * xi);
        outline.model[i] = QPointF((k + 1.0) * xi, (1.0 - k) * eta);
        units[i] = QPointF(static_cast<long>(outline.model[i].x() * kUnitsPerModelUnit),
                           static_cast<long>(outline.model[i].y() * kUnitsPerModelUnit));
    }
    outline.path.moveTo(units[0]);
    for (int i = 1; i < kPointCount; i += 3)
        outline.path.cubicTo(units[i], units[i + 1], units[i + 2]);
    return outline;
}

// Tenths of a millimetre, y up, onto a device of the given resolution.
inline QTransform Mapping(int dpiX, int dpiY)
{
    return QTransform(dpiX / 254.0, 0, 0, -dpiY / 254.0, kOriginX, kOriginY);
}

inline QPen Pen()
{
    return QPen(Qt::red, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace floor_outline
