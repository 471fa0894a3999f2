#include "Pressure.h"

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace korvan::profile {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kSameAngle = 1e-9;

} // namespace

std::array<double, kPointCount> PressureCoefficients(const AirfoilParameters& parameters)
{
    const Circle circle = CircleFor(parameters.dThickness, parameters.dCamber);
    const double a = kJoukowskiA;
    const double alpha = parameters.nAngle * kRadiansPerDegree;
    const double beta = std::asin(circle.y0 / circle.R);
    const double start = TrailingEdgeAngle(circle);
    const std::complex<double> centre(circle.x0, circle.y0);

    // Both vanish linearly in theta at the cusp: 2 cos(alpha + beta) against 2R / a.
    const double cuspSpeed = a * std::cos(alpha + beta) / circle.R;
    const double cuspCp = 1.0 - cuspSpeed * cuspSpeed;

    std::array<double, kPointCount> cp;
    for (int k = 1; k + 1 < kPointCount; ++k) {
        // Without thickness the circle passes through -a too, at 180 + beta
        // degrees, and the leading edge is as sharp as the trailing edge: the
        // flow turns round it at no finite speed unless it meets it head on.
        if (circle.x0 == 0.0 && std::abs((start + k) - (180.0 - start)) < kSameAngle) {
            cp[k] = alpha == 0.0 ? 1.0 - std::pow(a * std::cos(beta) / circle.R, 2.0)
                                 : -std::numeric_limits<double>::infinity();
            continue;
        }
        const double theta = (start + k) * kRadiansPerDegree;
        const std::complex<double> zeta = centre + std::polar(circle.R, theta);
        const double speed =
            2.0 * std::abs(std::sin(theta - alpha) + std::sin(alpha + beta)) / std::abs(1.0 - a * a / (zeta * zeta));
        cp[k] = 1.0 - speed * speed;
    }
    cp.front() = cp.back() = cuspCp;
    return cp;
}

} // namespace korvan::profile
