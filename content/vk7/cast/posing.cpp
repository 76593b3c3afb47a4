#include "content/vk7/cast/posing.h"

#include "content/vk7/cast/cast.h"

namespace cast {
namespace {

using namespace kit;

// The angle of a triangle between two sides, or as near as they come to spanning the third.
double angleBetween(double a, double b, double opposite) {
    return degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0, 1.0)));
}

Pose rightLeg(double crouch, const Foot& foot) {
    const double drop = kThighLength + kShinLength - crouch - foot.lift, reach = std::hypot(foot.ahead, drop);
    const double hip = degrees(std::atan2(foot.ahead, drop)) + angleBetween(kThighLength, reach, kShinLength);
    const double knee = 180 - angleBetween(kThighLength, kShinLength, reach);
    return {{"thigh.right", {.turn = -foot.out, .pitch = hip, .roll = foot.out}},
            {"shin.right", {.pitch = -knee}},
            {"foot.right", {.pitch = foot.toe + knee - hip, .roll = -foot.out}}};
}

}  // namespace

Pose trunk(double lean, double twist, double sway) {
    const Angles half{twist / 2, -lean / 2, sway / 2};
    return {{"waist", half}, {"chest", half}, {"head", {-twist, lean, -sway}}};
}

Pose look(double up, double left, double tilt) { return {{"head", {left, up, tilt}}}; }

Pose toppled(double forward, double left) { return {{"pelvis", {.pitch = -forward, .roll = left}}}; }

Pose gunArm(const Arm& arm) {
    return {{"arm.right", {-arm.out, arm.swing, arm.inward}},
            {"forearm.right", {.pitch = arm.elbow}},
            {"hand.right", {.pitch = arm.wrist}}};
}

Pose eggArm(const Arm& arm) { return gunArm(arm).mirrored(); }

Pose legs(double crouch, const Foot& left, const Foot& right) {
    return rightLeg(crouch, left).mirrored() + rightLeg(crouch, right);
}

Pose standing() {
    return legs(8, {.ahead = 90, .out = 5}, {.ahead = -90, .out = 5}) + trunk(0) + eggArm({-4, 14, 24}) +
           gunArm({2, 12, 78});
}

}  // namespace cast
