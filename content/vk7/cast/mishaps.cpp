#include "content/vk7/cast/moves.h"
#include "content/vk7/cast/posing.h"
#include "games/VK7/defs/animations.h"

namespace cast {
namespace {

constexpr int kSpareFrames = 7;  // so that a slow pass cannot skip the frame that ends a state

Pose bothArms(const Arm& arm) { return eggArm(arm) + gunArm(arm); }

// Struck at once, staggering, and on his feet again at `end`.
Clip reaction(int end, const Pose& struck, const Pose& staggering) {
    return Clip::once(
        end + kSpareFrames,
        {{0, mix(standing(), struck, 0.3)}, {end * 0.2, struck}, {end * 0.58, staggering}, {end * 1.0, standing()}});
}

Clip collapse(const Pose& struck, const Pose& falling, const Pose& lying) {
    const Pose bounce = trunk(0, 6) + look(0, 10) + bothArms({0, 10, 0});
    return Clip::once(
        vk7::kLyingFrame + kSpareFrames,
        {{0, standing()}, {4, struck}, {11, falling}, {17, lying}, {20, lying + bounce}, {vk7::kLyingFrame, lying}});
}

Pose blownBack() {
    return legs(90, {520, 260, 25}, {-200}) + trunk(-30) + look(22) + eggArm({70, 35, 30}) + gunArm({62, 30, 45});
}

Pose blownForward() {
    return legs(130, {260}, {-620, 260, -45}) + toppled(10) + trunk(-24) + look(30) + bothArms({-48, 38, 35});
}

}  // namespace

Clip hitFront() {
    return reaction(
        vk7::kHitFrontEndFrame, blownBack(),
        legs(260, {-380, 30, -12}, {260}) + trunk(30) + look(-22) + eggArm({24, 6, 92, 0, 62}) + gunArm({10, 24, 70}));
}

Clip hitFrontLeft() {
    return reaction(vk7::kHitFrontLeftEndFrame,
                    legs(90, {-430, 140, -20}, {160}) + trunk(-22, 48, -8) + look(24, 55) + eggArm({-45, 62, 25}) +
                        gunArm({50, 16, 70}),
                    legs(210, {-480, 0, 0, 12}, {220}) + trunk(14, 22, 10) + look(-14, 18) + eggArm({0, 8, 30}) +
                        gunArm({34, 4, 104, 0, 52}));
}

Clip hitFrontRight() {
    return reaction(vk7::kHitFrontRightEndFrame,
                    legs(70, {140}, {380, 300, 15, 14}) + trunk(-20, -44, 12) + look(26, -50) + eggArm({58, 24, 70}) +
                        gunArm({-30, 78, 40}),
                    legs(190, {200}, {-420, 0, 0, 12}) + trunk(10, -18, -8) + look(-10) + eggArm({42, 0, 108, 0, 58}) +
                        gunArm({-6, 20, 50}));
}

Clip hitBack() {
    return reaction(
        vk7::kHitBackEndFrame, blownForward(),
        legs(280, {-420, 60, -20}, {520}) + trunk(36) + look(-12) + eggArm({66, 26, 30}) + gunArm({54, 26, 50}));
}

Clip hitBackLeft() {
    return reaction(
        vk7::kHitBackLeftEndFrame,
        legs(120, {420, 240, 10}, {-180}) + trunk(30, -40, -10) + look(-36, -30) + eggArm({82, 40, 20}) +
            gunArm({-34, 34, 60}),
        legs(200, {470}, {-280}) + trunk(14, 16) + look(-8, 50) + eggArm({125, 30, 125}) + gunArm({8, 20, 70}));
}

// The worst of them: down on one knee, and a shake of the head before he gets up.
Clip hitBackRight() {
    constexpr int kEnd = vk7::kHitBackRightEndFrame;
    const Pose struck = legs(130, {-300, 40, -15}, {380, 220}) + trunk(34, 38, 10) + look(-40, 25) +
                        eggArm({-40, 44, 30}) + gunArm({84, 36, 25});
    const Pose down = legs(800, {-700, 170, -62}, {480}) + trunk(44) + eggArm({52, 14, 12}) + gunArm({40, 26, 80});
    return Clip::once(kEnd + kSpareFrames, {{0, mix(standing(), struck, 0.3)},
                                            {4, struck},
                                            {11, down + look(-40)},
                                            {15, down + look(-25, 28)},
                                            {19, down + look(-15, -28)},
                                            {kEnd, standing()}});
}

// The player sees through this head, so it is kept nearly level.
Clip stumble() {
    const Pose lurch = legs(220, {-720, 260, -45}, {560, 0, 10}) + trunk(32, -12);
    const Pose passing = legs(130, {60, 420, -25}, {-60}) + trunk(36);
    const Pose winded = legs(380, {140, 0, 0, 10}, {60, 0, 0, 10}) + eggArm({38, 14, 22}) + gunArm({30, 20, 70});
    return Clip::once(vk7::kStumbleEndFrame + kSpareFrames,
                      {{0, lurch + eggArm({130, 35, 20}) + gunArm({-40, 45, 40})},
                       {3.5, passing + bothArms({20, 85, 25})},
                       {7, lurch.mirrored() + eggArm({-45, 45, 20}) + gunArm({120, 35, 30})},
                       {10.5, passing.mirrored() + bothArms({30, 75, 30})},
                       {vk7::kStumbleStopFrame, lurch + bothArms({75, 30, 25})},
                       {21, winded + trunk(46) + look(-14)},
                       {26, winded + trunk(36) + look(-6, 8)},
                       {31, winded + trunk(42) + look(-8, -8)},
                       {vk7::kStumbleEndFrame, standing()}});
}

Clip fallBack() {
    return collapse(blownBack(),
                    toppled(-48) + legs(380, {260, 160, 20}, {-200}) + trunk(14) + look(-25) + bothArms({95, 40, 25}),
                    toppled(-88) + legs(20, {-190, 0, -15, 12}, {-190, 260, -45, 8}) + look(0, 35) +
                        eggArm({-8, 70, 10}) + gunArm({-8, 115, 10}));
}

Clip fallForward() {
    return collapse(blownForward(),
                    toppled(42) + legs(420, {200}, {-150, 120, -30}) + trunk(10) + look(25) + bothArms({100, 24, 35}),
                    toppled(88) + legs(10, {190, 0, -60, 9}, {-60, 160, -70, 12}) + look(12, -65) +
                        eggArm({8, 140, 8}) + gunArm({8, 40, 6}));
}

// The knees give way, and he keels over sideways.
Clip crumple() {
    const Pose kneeling = legs(880, {-760, 0, -80}, {-720, 0, -80, 7});
    return collapse(legs(160, {}, {}) + trunk(-16) + look(34) + bothArms({14, 34, 70}),
                    kneeling + trunk(20) + look(-45) + bothArms({16, 10, 12}),
                    toppled(0, 84) + legs(620, {120, 0, -30, 0}, {380, 0, -30, -8}) + trunk(34) + look(-50, 0, 14) +
                        eggArm({105, 0, 25}) + gunArm({62, -18, 40}));
}

Clip plummet() {
    const Pose flailing = toppled(-24) + trunk(-8, 10) + look(-10) + legs(0, {520, 620, 0, 12}, {-260, 160, -40, 12});
    return Clip::loop(16, {{0, flailing + eggArm({150, -25, 20}) + gunArm({20, 95, 50})},
                           {8, flailing.mirrored() + eggArm({20, 95, 50}) + gunArm({150, -25, 20})}});
}

// Hanging from something overhead, and kicking.
Clip struggle() {
    const Pose kick = trunk(6, 20, 8) + look(25, 20) + legs(0, {620, 520, 10, 8}, {-560, 380, -60}) + toppled(0, -8);
    return Clip::loop(14, {{0, kick + eggArm({168, -8, 30}) + gunArm({120, 10, 90})},
                           {7, kick.mirrored() + eggArm({160, -8, 50}) + gunArm({165, -10, 15})}});
}

}  // namespace cast
