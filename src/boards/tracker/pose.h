// Where a tracker's sensor is, and the little geometry that the cards do with it.
#pragma once

#include <array>
#include <numbers>

namespace boards {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Millimetres from the middle of the seat's floor: +x right, +y forward, +z up. Angles are radians.
struct Pose {
    double x = 0, y = 0, z = 0;
    double azimuth = 0;    // positive turns left
    double elevation = 0;  // positive looks up
    double roll = 0;       // positive lowers the right side
};

// A rigid transform of row vectors: a * b applies a first.
struct Frame {
    using Vector = std::array<double, 3>;

    static Frame aboutX(double angle);
    static Frame aboutY(double angle);
    static Frame aboutZ(double angle);
    static Frame of(const Pose& pose);

    Pose pose() const;
    Frame inverse() const;
    Vector turn(const Vector& direction) const;
    Frame operator*(const Frame& next) const;

    std::array<Vector, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vector origin{};
};

}  // namespace boards
