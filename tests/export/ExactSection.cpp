#include "ExactSection.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "profile/ProfileGeometry.h"

namespace {

using korvan::profile::Point;

constexpr double kStepDegrees = 0.01;

// The parameter along segment ab of the point nearest p, and the distance.
std::pair<double, double> Nearest(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double s = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return {s, std::hypot(p.x - (a.x + s * dx), p.y - (a.y + s * dy))};
}

} // namespace

ExactSection::ExactSection(const korvan::profile::AirfoilParameters& parameters, double chordMm, double twistDegrees,
                           Point offset)
    : m_cos(std::cos(twistDegrees * std::numbers::pi / 180.0)),
      m_sin(std::sin(twistDegrees * std::numbers::pi / 180.0)),
      m_offset(offset)
{
    namespace profile = korvan::profile;
    const profile::Measurement m = profile::Measure(parameters);
    const profile::Circle circle = profile::CircleFor(parameters.dThickness, parameters.dCamber);
    const double from = profile::TrailingEdgeAngle(circle);
    const double scale = chordMm / m.chord;
    const Point te = profile::TrailingEdge();
    const std::complex<double> level =
        scale * std::polar(1.0, -std::arg(std::complex<double>(te.x - m.leadingEdge.x, te.y - m.leadingEdge.y)));
    const auto steps = static_cast<int>(std::lround(360.0 / kStepDegrees));
    for (int k = 0; k <= steps; ++k) {
        const Point p = k == 0 || k == steps ? te : profile::OutlineAt(circle, from + k * kStepDegrees);
        const std::complex<double> onChord = level * std::complex<double>(p.x - m.leadingEdge.x, p.y - m.leadingEdge.y);
        m_outline.push_back(Placed({onChord.real(), onChord.imag()}));
    }
    m_along.push_back(0.0);
    for (std::size_t i = 1; i < m_outline.size(); ++i)
        m_along.push_back(m_along.back() +
                          std::hypot(m_outline[i].x - m_outline[i - 1].x, m_outline[i].y - m_outline[i - 1].y));
}

Point ExactSection::Placed(Point p) const
{
    // A positive twist lifts the trailing edge, the chord running aft along x
    // and y up: counterclockwise about the leading edge.
    return {m_cos * p.x - m_sin * p.y + m_offset.x, m_sin * p.x + m_cos * p.y + m_offset.y};
}

double ExactSection::DistanceTo(Point p) const
{
    double nearest = INFINITY;
    for (std::size_t i = 0; i + 1 < m_outline.size(); ++i)
        nearest = std::min(nearest, Nearest(p, m_outline[i], m_outline[i + 1]).second);
    return nearest;
}

double ExactSection::FractionAt(Point p) const
{
    double nearest = INFINITY;
    double along = 0.0;
    for (std::size_t i = 0; i + 1 < m_outline.size(); ++i) {
        const auto [s, distance] = Nearest(p, m_outline[i], m_outline[i + 1]);
        if (distance < nearest) {
            nearest = distance;
            along = m_along[i] + s * (m_along[i + 1] - m_along[i]);
        }
    }
    return along / m_along.back();
}

bool ExactSection::Inside(Point p) const
{
    bool in = false;
    for (std::size_t i = 0, j = m_outline.size() - 1; i < m_outline.size(); j = i++) {
        const Point a = m_outline[i];
        const Point b = m_outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}
