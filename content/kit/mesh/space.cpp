#include "content/kit/mesh/space.h"

namespace kit {
namespace {

constexpr double kVertical = 1e-6;  // the level part of a direction that points straight up or down

}  // namespace

Placement Placement::turned(Angles angles, Vec3 origin) {
    const Vec3 levelRight{cosine(angles.turn), sine(angles.turn), 0};
    const Vec3 forward = cross(kUp, levelRight) * cosine(angles.pitch) + kUp * sine(angles.pitch);
    const Vec3 right = levelRight * cosine(angles.roll) + cross(levelRight, forward) * sine(angles.roll);
    return {right, forward, cross(right, forward), origin};
}

Placement Placement::facing(Vec3 origin, Vec3 target) {
    const Vec3 forward = unit(target - origin), level = cross(forward, kUp);
    const Vec3 right = length(level) > kVertical ? unit(level) : kRight;
    return {right, forward, cross(right, forward), origin};
}

Vec3 Placement::own(Vec3 point) const {
    const Vec3 offset = point - origin;
    return {dot(offset, right), dot(offset, forward), dot(offset, up)};
}

Placement Placement::carry(const Placement& child) const {
    return {direction(child.right), direction(child.forward), direction(child.up), point(child.origin)};
}

Angles Placement::angles() const {
    const double level = std::hypot(forward.x, forward.y), pitch = degrees(std::atan2(forward.z, level));
    if (level < kVertical) return {degrees(std::atan2(right.y, right.x)), pitch, 0};
    return {degrees(std::atan2(-forward.x, forward.y)), pitch, degrees(std::atan2(right.z, up.z))};
}

}  // namespace kit
