// Points and placements in the scene's space: x right, y forward, z up.
#pragma once

#include <compare>

#include "content/kit/base/numbers.h"

namespace kit {

struct Vec3 {
    double x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(double x, double y, double z) : x(x), y(y), z(z) {}

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    auto operator<=>(const Vec3&) const = default;
};

constexpr Vec3 kRight{1, 0, 0}, kForward{0, 1, 0}, kUp{0, 0, 1};

constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 mix(Vec3 from, Vec3 to, double t) { return from + (to - from) * t; }
inline double length(Vec3 v) { return std::sqrt(dot(v, v)); }
inline Vec3 unit(Vec3 v) { return length(v) > 0 ? v * (1 / length(v)) : v; }

// In degrees, applied in this order, each about the axes that the one before has left.
struct Angles {
    double turn = 0;   // to the left
    double pitch = 0;  // nose up; a limb that hangs down swings forward
    double roll = 0;   // right side up; a limb that hangs down swings to the right
};

// Where a thing's own axes and origin lie.
struct Placement {
    Vec3 right = kRight, forward = kForward, up = kUp, origin;

    static Placement turned(Angles angles, Vec3 origin = {});
    static Placement facing(Vec3 origin, Vec3 target);  // upright, as far as it can be

    Vec3 direction(Vec3 own) const { return right * own.x + forward * own.y + up * own.z; }
    Vec3 point(Vec3 own) const { return origin + direction(own); }
    Vec3 own(Vec3 point) const;                     // the reverse of point()
    Placement carry(const Placement& child) const;  // for a child that is placed in this one's axes
    Angles angles() const;
};

}  // namespace kit
