// Angles in radians, steps towards a goal at a rate a second, and the rotations made from angles.
#pragma once

#include <numbers>

#include "games/VK7/defs/vectors.h"

namespace vk7 {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2 * kPi;
inline constexpr float kRadiansPerDegree = kPi / 180;

// Into -pi..pi, for an angle that is at most one turn outside.
constexpr float ANGLE_wrap(float angle) { return angle < -kPi ? angle + kTwoPi : angle > kPi ? angle - kTwoPi : angle; }

// Into 0..2 pi, for an angle of -2 pi or more.
constexpr float ANGLE_positive(float angle) { return angle < 0 ? angle + kTwoPi : angle; }

// Measured within 0..2 pi, so never the short way across 0.
float ANGLE_diff(float a, float b);

// Half way between two angles, the short way round.
float ANGLE_bisect(float a, float b);

float ANGLE_step_towards(float target, float current, float rate);
float ANGLE_turn_towards(float target, float current, float rate);  // the same, wrapped
float VALUE_step_towards(float target, float current, float rate);

// Turned by the azimuth, pitched by the elevation, then rolled. A positive roll raises the right side.
QRCMAT3 orientation(float azimuth, float elevation = 0, float roll = 0);
void setRotation(QRCMAT& matrix, const QRCMAT3& rotation);  // its position stays

}  // namespace vk7
