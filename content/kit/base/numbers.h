// Blending and easing of plain numbers, and angles. The whole kit measures angles in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

constexpr double kFullTurn = 360;

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double degrees(double radians) { return radians * 180 / std::numbers::pi; }
inline double sine(double degrees) { return std::sin(radians(degrees)); }
inline double cosine(double degrees) { return std::cos(radians(degrees)); }

constexpr double mix(double from, double to, double t) { return from + (to - from) * t; }

// 0 up to `from`, 1 from `to` on, and a straight line between.
constexpr double ramp(double from, double to, double x) { return std::clamp((x - from) / (to - from), 0.0, 1.0); }

// The same, starting and stopping gently.
constexpr double smoothRamp(double from, double to, double x) {
    const double t = ramp(from, to, x);
    return t * t * (3 - 2 * t);
}

}  // namespace kit
