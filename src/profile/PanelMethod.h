#pragma once

#include <span>
#include <vector>

#include "Profile.h"

// Inviscid flow about an outline given by its points, by panels of linearly
// varying vorticity between them (the streamfunction form of Drela's paper on
// XFOIL): the streamfunction is one constant at every point, and the speeds
// leaving the trailing edge over either surface are equal (the Kutta
// condition). An edge whose two ends stand apart is closed by one more panel
// across the gap, with a uniform source and vortex that let the flow leave it
// as the wake does, at the trailing edge's speed along the edge's bisector.
//
// It is exact only as the panels grow small, so the program asks it for what
// an outline's change does, on the same points, not for a lift of its own.
namespace korvan::profile {

class PanelMethod {
public:
    // outline runs from the trailing edge over the upper surface to the leading
    // edge and back along the lower one; its first and last point are the same
    // point at a sharp edge, the two ends of a blunt one otherwise. The
    // outline needs some thickness: a plate's two surfaces are one line, whose
    // points no row of streamfunction tells apart.
    explicit PanelMethod(std::span<const Point> outline);

    // The lift coefficient per chord in a stream at angle degrees to the x axis.
    double LiftCoefficient(double angle, double chord) const;

private:
    // The vorticity at each point in a unit stream at angle degrees.
    std::vector<double> Vorticity(double angle) const;

    std::vector<Point> m_points;
    bool m_blunt = false;
    // Across the gap, from the last point to the first: how much of the
    // trailing edge's speed leaves it square to that panel and along it.
    double m_gapNormal = 0.0;
    double m_gapTangent = 0.0;
    // The system's LU factors, row by row, with the rows' order.
    std::vector<double> m_factors;
    std::vector<std::size_t> m_order;
};

} // namespace korvan::profile
