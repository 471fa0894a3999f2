#pragma once

namespace korvan::profile {

// The three parameters of one airfoil, with the defaults a new document starts
// from and the inclusive ranges the parameters dialog enforces.
struct AirfoilParameters {
    static constexpr double kDefaultThickness = 10.0;
    static constexpr double kDefaultCamber = 0.0;
    static constexpr int kDefaultAngle = 0;

    static constexpr double kMinThickness = 0.0;
    static constexpr double kMaxThickness = 40.0;
    static constexpr double kMinCamber = 0.0;
    static constexpr double kMaxCamber = 20.0;
    static constexpr int kMinAngle = -10;
    static constexpr int kMaxAngle = 10;

    double dThickness = kDefaultThickness; // percent of the chord
    double dCamber = kDefaultCamber;       // percent of the chord
    int nAngle = kDefaultAngle;            // angle of incidence, whole degrees
};

} // namespace korvan::profile
