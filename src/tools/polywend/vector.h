// The little vector arithmetic that the converter needs.
#pragma once

#include <array>
#include <cmath>

namespace polywend {

enum Axis { X, Y, Z };
inline constexpr std::array kAxes{X, Y, Z};

using Vector = std::array<float, 3>;

inline Vector operator-(const Vector& a, const Vector& b) { return {a[X] - b[X], a[Y] - b[Y], a[Z] - b[Z]}; }

inline float dot(const Vector& a, const Vector& b) { return a[X] * b[X] + a[Y] * b[Y] + a[Z] * b[Z]; }

inline Vector cross(const Vector& a, const Vector& b) {
    return {a[Y] * b[Z] - a[Z] * b[Y], a[Z] * b[X] - a[X] * b[Z], a[X] * b[Y] - a[Y] * b[X]};
}

inline double length(const Vector& v) { return std::hypot(double{v[X]}, double{v[Y]}, double{v[Z]}); }

// A vector of no length stays zero.
inline Vector unit(const Vector& v) {
    const double size = length(v);
    if (size == 0) return {};
    return {static_cast<float>(v[X] / size), static_cast<float>(v[Y] / size), static_cast<float>(v[Z] / size)};
}

}  // namespace polywend
