// Points and directions in the arena. z is up; a heading of 0 faces +y and a positive one turns left.
#pragma once

#include <cmath>

#include "matrix.h"

namespace vk7 {

inline constexpr QRCVEC kUp{0, 0, 1};

constexpr float dot(QRCVEC a, QRCVEC b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr QRCVEC cross(QRCVEC a, QRCVEC b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float length(QRCVEC v) { return std::sqrt(dot(v, v)); }
inline float groundLength(QRCVEC v) { return length({v.x, v.y, 0}); }
inline QRCVEC absolute(QRCVEC v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The zero vector stays as it is.
inline QRCVEC normalised(QRCVEC v) {
    const float size = length(v);
    return size > 0 ? v / size : v;
}

inline QRCVEC facing(float heading) { return {-std::sin(heading), std::cos(heading), 0}; }
inline float headingOf(QRCVEC direction) { return std::atan2(-direction.x, direction.y); }
inline float elevationOf(QRCVEC direction) { return std::atan2(direction.z, groundLength(direction)); }

// `v` turned left about the vertical axis.
inline QRCVEC turned(QRCVEC v, float angle) {
    const float sine = std::sin(angle), cosine = std::cos(angle);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine, v.z};
}

}  // namespace vk7
