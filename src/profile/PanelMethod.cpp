#include "PanelMethod.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

// The unknowns are the vorticity gamma_i at each of the n points, positive
// anticlockwise, so that it is the speed just outside along the outline's own
// direction (the flow inside is at rest), and the streamfunction's constant.
// The rows are the streamfunction at each point and the Kutta condition
// gamma_1 + gamma_n = 0. At a sharp edge the first and the last point are one,
// and its second row gives way to the speeds' extrapolation to the edge.
namespace korvan::profile {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A point in the frame of a panel: x along it from its start, y to its left.
struct Local {
    double x;
    double y;
    double length;
};

Local InFrameOf(Point from, Point to, Point p)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double px = p.x - from.x;
    const double py = p.y - from.y;
    return {(px * dx + py * dy) / length, (py * dx - px * dy) / length, length};
}

// What a point sees of one of the outline's points: how far it is, the log
// of that (0 at no distance, where whatever it multiplies is 0 as well), and
// in which direction.
struct Sight {
    double r;
    double logR;
    double angle;
};

Sight SightOf(Point from, Point p)
{
    const double dx = p.x - from.x;
    const double dy = p.y - from.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    return {r, r == 0.0 ? 0.0 : std::log(r), std::atan2(dy, dx)};
}

// The integrals along a panel of ln r and of x' ln r, r the distance from its
// point x' to p, from what p sees of the panel's two ends: each row sees every
// point once, for the two panels either side of it.
struct VortexIntegrals {
    double log;
    double xLog;
};

VortexIntegrals IntegrateVortex(const Local& p, const Sight& start, const Sight& end)
{
    const double x2 = p.x - p.length;
    // The angle p turns through as the panel is run along, less than half a
    // turn either way unless p lies on the panel's line, where y, its factor,
    // is 0.
    double turn = end.angle - start.angle;
    if (turn > std::numbers::pi)
        turn -= kTwoPi;
    else if (turn < -std::numbers::pi)
        turn += kTwoPi;
    const double log = p.x * start.logR - x2 * end.logR - p.length + p.y * turn;
    const double r1 = start.r * start.r;
    const double r2 = end.r * end.r;
    return {log, p.x * log + (r2 * end.logR - r1 * start.logR) / 2.0 - (r2 - r1) / 4.0};
}

// The integral along a panel of the angle at which p is seen from its point
// x', in the panel's frame: the angle jumps by a turn behind the panel's
// start, on its line, where no point of a closed outline lies.
double IntegrateAngle(const Local& p, const Sight& start, const Sight& end)
{
    const double x2 = p.x - p.length;
    const double theta1 = std::atan2(p.y, p.x);
    const double theta2 = std::atan2(p.y, x2);
    return p.x * theta1 - x2 * theta2 + p.y * (start.logR - end.logR);
}

// In place, with partial pivoting: a is n x n, row by row; order gets the
// rows' order.
void Factor(std::vector<double>& a, std::vector<std::size_t>& order, std::size_t n)
{
    order.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::abs(a[i * n + k]) > std::abs(a[pivot * n + k]))
                pivot = i;
        if (pivot != k) {
            for (std::size_t j = 0; j < n; ++j)
                std::swap(a[k * n + j], a[pivot * n + j]);
            std::swap(order[k], order[pivot]);
        }
        const double diagonal = a[k * n + k];
        assert(diagonal != 0.0 && "a panel method needs an outline of distinct points");
        for (std::size_t i = k + 1; i < n; ++i) {
            double& factor = a[i * n + k];
            factor /= diagonal;
            if (factor == 0.0)
                continue;
            for (std::size_t j = k + 1; j < n; ++j)
                a[i * n + j] -= factor * a[k * n + j];
        }
    }
}

std::vector<double> Solve(const std::vector<double>& a, const std::vector<std::size_t>& order,
                          const std::vector<double>& b)
{
    const std::size_t n = order.size();
    std::vector<double> x(n);
    for (std::size_t i = 0; i < n; ++i) {
        double sum = b[order[i]];
        for (std::size_t j = 0; j < i; ++j)
            sum -= a[i * n + j] * x[j];
        x[i] = sum;
    }
    for (std::size_t i = n; i-- > 0;) {
        double sum = x[i];
        for (std::size_t j = i + 1; j < n; ++j)
            sum -= a[i * n + j] * x[j];
        x[i] = sum / a[i * n + i];
    }
    return x;
}

Point Direction(Point from, Point to)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    return {(to.x - from.x) / length, (to.y - from.y) / length};
}

} // namespace

PanelMethod::PanelMethod(std::span<const Point> outline) : m_points(outline.begin(), outline.end())
{
    const std::size_t n = m_points.size();
    assert(n >= 4 && "a panel method needs an outline of at least three panels");
    const Point first = m_points.front();
    const Point last = m_points.back();
    m_blunt = first != last;
    if (m_blunt) {
        // Downstream along either surface, and their bisector.
        const Point upper = Direction(m_points[1], first);
        const Point lower = Direction(m_points[n - 2], last);
        const double length = std::hypot(upper.x + lower.x, upper.y + lower.y);
        const Point bisector{(upper.x + lower.x) / length, (upper.y + lower.y) / length};
        const Point across = Direction(last, first);
        m_gapTangent = bisector.x * across.x + bisector.y * across.y;
        // Square to the gap, out of the outline: to the right of its direction.
        m_gapNormal = bisector.x * across.y - bisector.y * across.x;
    }

    const std::size_t size = n + 1;
    std::vector<double> a(size * size, 0.0);
    const std::size_t rows = m_blunt ? n : n - 1;
    std::vector<Sight> sights(n);
    for (std::size_t i = 0; i < rows; ++i) {
        double* row = &a[i * size];
        const Point p = m_points[i];
        for (std::size_t k = 0; k < n; ++k)
            sights[k] = SightOf(m_points[k], p);
        for (std::size_t j = 0; j + 1 < n; ++j) {
            const Local local = InFrameOf(m_points[j], m_points[j + 1], p);
            const VortexIntegrals in = IntegrateVortex(local, sights[j], sights[j + 1]);
            // psi = -1 / 2 pi times the integral of gamma ln r, gamma linear along the panel.
            row[j] -= (in.log - in.xLog / local.length) / kTwoPi;
            row[j + 1] -= in.xLog / local.length / kTwoPi;
        }
        if (m_blunt) {
            // The gap's source sigma and vortex g, uniform, from the mean speed
            // V = (gamma_n - gamma_1) / 2: sigma = V x normal, g = V x tangent.
            const Local local = InFrameOf(last, first, p);
            const Sight& start = sights[n - 1];
            const Sight& end = sights[0];
            const double vortex = IntegrateVortex(local, start, end).log;
            const double perSpeed = (m_gapNormal * IntegrateAngle(local, start, end) - m_gapTangent * vortex) / kTwoPi;
            row[0] -= perSpeed / 2.0;
            row[n - 1] += perSpeed / 2.0;
        }
        row[n] = -1.0;
    }
    if (!m_blunt) {
        // At a cusp the Kutta condition ties the two surfaces' speeds, and the
        // second difference of their mean over the last three points is 0:
        // the mean runs on straight into the edge.
        double* row = &a[(n - 1) * size];
        row[0] = 1.0;
        row[1] = -2.0;
        row[2] = 1.0;
        row[n - 1] = -1.0;
        row[n - 2] = 2.0;
        row[n - 3] = -1.0;
    }
    double* kutta = &a[n * size];
    kutta[0] = 1.0;
    kutta[n - 1] = 1.0;

    m_factors = std::move(a);
    Factor(m_factors, m_order, size);
}

std::vector<double> PanelMethod::Vorticity(double angle) const
{
    const std::size_t n = m_points.size();
    const double c = std::cos(angle * kRadiansPerDegree);
    const double s = std::sin(angle * kRadiansPerDegree);
    std::vector<double> b(n + 1, 0.0);
    const std::size_t rows = m_blunt ? n : n - 1;
    for (std::size_t i = 0; i < rows; ++i)
        b[i] = -(m_points[i].y * c - m_points[i].x * s);
    std::vector<double> gamma = Solve(m_factors, m_order, b);
    gamma.pop_back();
    return gamma;
}

double PanelMethod::LiftCoefficient(double angle, double chord) const
{
    const std::vector<double> gamma = Vorticity(angle);
    const std::size_t n = m_points.size();
    // The pressure along each panel, 1 - gamma^2 at its ends, taken as their
    // mean, and on the gap the trailing edge's.
    const auto cp = [&](std::size_t i) { return 1.0 - gamma[i] * gamma[i]; };
    double fx = 0.0;
    double fy = 0.0;
    const auto push = [&](Point from, Point to, double pressure) {
        fx -= pressure * (to.y - from.y);
        fy += pressure * (to.x - from.x);
    };
    for (std::size_t j = 0; j + 1 < n; ++j)
        push(m_points[j], m_points[j + 1], (cp(j) + cp(j + 1)) / 2.0);
    if (m_blunt) {
        const double speed = (gamma[n - 1] - gamma[0]) / 2.0;
        push(m_points.back(), m_points.front(), 1.0 - speed * speed);
    }
    const double c = std::cos(angle * kRadiansPerDegree);
    const double s = std::sin(angle * kRadiansPerDegree);
    return (fy * c - fx * s) / chord;
}

} // namespace korvan::profile
