// Points and directions in the arena. z is up; a heading of 0 faces +y and a positive one turns left.
#pragma once

#include <cmath>

namespace vk7 {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const Vec3&) const = default;
};

inline constexpr Vec3 kUp{0, 0, 1};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vec3 operator*(Vec3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
constexpr Vec3 operator*(float factor, Vec3 v) { return v * factor; }
constexpr Vec3 operator/(Vec3 v, float divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }

constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A root that is 0 where rounding has made its argument negative.
inline float safeSqrt(float value) { return value > 0 ? std::sqrt(value) : 0; }

inline float length(Vec3 v) { return std::sqrt(dot(v, v)); }
inline float groundLength(Vec3 v) { return length({v.x, v.y, 0}); }
inline Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The zero vector stays as it is.
inline Vec3 normalised(Vec3 v) {
    const float size = length(v);
    return size > 0 ? v / size : v;
}

inline Vec3 facing(float heading) { return {-std::sin(heading), std::cos(heading), 0}; }
inline float headingOf(Vec3 direction) { return std::atan2(-direction.x, direction.y); }
inline float elevationOf(Vec3 direction) { return std::atan2(direction.z, groundLength(direction)); }

// `v` turned left about the vertical axis.
inline Vec3 turned(Vec3 v, float angle) {
    const float sine = std::sin(angle), cosine = std::cos(angle);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine, v.z};
}

}  // namespace vk7
