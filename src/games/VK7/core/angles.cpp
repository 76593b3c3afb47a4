#include "games/VK7/core/angles.h"

#include <algorithm>

#include "games/VK7/core/timing.h"

namespace vk7 {

float ANGLE_diff(float a, float b) { return std::fabs(ANGLE_positive(a) - ANGLE_positive(b)); }

float ANGLE_bisect(float a, float b) {
    const float gap = ANGLE_diff(a, b);
    const float middle = std::min(ANGLE_positive(a), ANGLE_positive(b)) + gap / 2;
    return gap > kPi ? middle - kPi : middle;
}

float ANGLE_step_towards(float target, float current, float rate) {
    const float gap = ANGLE_wrap(target - current);
    const float step = rate * frameTime;
    return std::fabs(gap) > step ? ANGLE_wrap(current) + std::copysign(step, gap) : target;
}

float ANGLE_turn_towards(float target, float current, float rate) {
    return ANGLE_wrap(ANGLE_step_towards(target, current, rate));
}

float VALUE_step_towards(float target, float current, float rate) {
    const float step = rate * frameTime;
    return std::fabs(target - current) > step ? current + std::copysign(step, target - current) : target;
}

QRCMAT3 orientation(float azimuth, float elevation, float roll) {
    const float ca = std::cos(azimuth), sa = std::sin(azimuth);
    const float ce = std::cos(elevation), se = std::sin(elevation);
    const float cr = std::cos(roll), sr = std::sin(roll);
    return {{{ca * cr + sa * se * sr, sa * cr - ca * se * sr, ce * sr},
             {-sa * ce, ca * ce, se},
             {-ca * sr + sa * se * cr, -sa * sr - ca * se * cr, ce * cr}}};
}

void setRotation(QRCMAT& matrix, const QRCMAT3& rotation) {
    for (const auto row : {QRCMAT::Right, QRCMAT::Forward, QRCMAT::Up}) matrix.setRow(row, rotation[row]);
}

}  // namespace vk7
