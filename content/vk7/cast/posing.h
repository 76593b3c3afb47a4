// The words that the players' poses are written in. They add up: trunk(10) + legs(...) + gunArm(...).
#pragma once

#include "content/kit/rig/pose.h"

namespace cast {

using kit::Clip;
using kit::Pose;

// Leaning forward, twisting to the left and swaying to the left. The head stays level and facing ahead.
Pose trunk(double lean, double twist = 0, double sway = 0);
Pose look(double up, double left = 0, double tilt = 0);
// Tips the whole figure forward, legs and all.
Pose toppled(double forward, double left = 0);

struct Arm {
    double swing = 0;   // forward from hanging
    double out = 0;     // away from the body
    double elbow = 0;   // 0 is straight
    double wrist = 0;   // bends on, the same way
    double inward = 0;  // turns the bent forearm across the body
};
Pose eggArm(const Arm& arm);
Pose gunArm(const Arm& arm);
// Held out far enough for its carrier to see it.
inline Pose carryingEgg() { return eggArm({42, 4, 56, -6, 6}); }

struct Foot {
    double ahead = 0, lift = 0;  // from beneath the hip, and from the floor
    double toe = 0;              // degrees up
    double out = 3;              // degrees that the leg is spread
};
// The knees bend as they must for hips that have sunk by `crouch`. The game rests the lower foot on the floor.
Pose legs(double crouch, const Foot& left, const Foot& right);

// At ease, with the gun at the ready; reactions start and end here.
Pose standing();

}  // namespace cast
