#include "content/vk7/cast/moves.h"
#include "content/vk7/cast/posing.h"
#include "games/VK7/defs/animations.h"

namespace cast {

Clip still() {
    const Pose breathingIn = trunk(-3) + eggArm({-2, 2, 4}) + gunArm({-2, 1, 2});
    return Clip::loop(36, {{0, standing()}, {16, standing() + breathingIn}});
}

// He leans on his staff and explains things with the other hand.
Clip guideStill() {
    const Pose planted = legs(0, {}, {}) + gunArm({8, 3, 82, 0, -32});
    return Clip::loop(96, {{0, planted + eggArm({10, 12, 80, 0, 50})},
                           {16, planted + eggArm({28, 20, 80, 10, -30}) + look(5, 0, 4)},
                           {28, planted + eggArm({22, 24, 62, -10, -42}) + look(-5)},
                           {44, planted + eggArm({52, 16, 92, 20, -8}) + look(6, 0, -4)},
                           {54, planted + eggArm({46, 16, 70, 0, -8}) + look(-6)},
                           {62, planted + eggArm({52, 16, 90, 16, -8}) + look(3)},
                           {82, planted + eggArm({12, 12, 82, 0, 46}) + look(-2, 0, 2)}});
}

Clip kneel() {
    const Pose down = legs(830, {.ahead = 520, .out = 6}, {.ahead = -720, .lift = 170, .toe = -62}) + trunk(14, 10) +
                      eggArm({48, 2, 52, 0, 40}) + gunArm({66, 10, 38});
    const Pose halfway = legs(380, {.ahead = 330, .out = 6}, {.ahead = -420, .lift = 50, .toe = -22}) + trunk(12, 5) +
                         eggArm({22, 12, 45, 0, 15}) + gunArm({34, 11, 66});
    return Clip::once(30, {{0, standing()}, {12, halfway}, {vk7::kKneelLowestFrame, down}});
}

// Braced, with the gun at arm's length.
Clip fire() {
    const Pose braced = legs(130, {.ahead = -400, .out = 9}, {.ahead = 420, .out = 7});
    return Clip::once(25,
                      {{0, standing()},
                       {9, mix(standing(), braced, 0.6) + trunk(-3, 10) + gunArm({48, 5, 70}) + eggArm({-5, 10, 30})},
                       {vk7::kAimHeldFrame, braced + trunk(5, 8) + gunArm({86, 0, 8}) + eggArm({-28, 24, 75})}});
}

Clip getEgg() {
    const Pose lunge = legs(230, {.ahead = 480}, {.ahead = -480, .lift = 50, .toe = -16});
    const Pose holding = legs(20, {.ahead = 120}, {.ahead = -120}) + trunk(2) + carryingEgg() + gunArm({2, 13, 84});
    return Clip::once(
        25, {{0, standing()},
             {6, lunge + trunk(16, -8) + look(-10) + eggArm({30, 14, 70}) + gunArm({-10, 18, 80})},
             {vk7::kGraspEggFrame, lunge + trunk(40, -20) + look(-22) + eggArm({84, 0, 12, 14}) + gunArm({-8, 26, 85})},
             {vk7::kGetEggEndFrame, holding}});
}

// It starts from the walk's first frame. The pose at 7 is the one that is left standing.
Clip flourish() {
    const Pose astride = legs(0, {.out = 10}, {.out = 10});
    const Pose hero =
        astride + trunk(-5, -10) + look(4) + eggArm({-18, 42, 92, -20, 78}) + gunArm({28, 26, 128, 8, -16});
    const Pose gathering = astride + trunk(16, 8) + look(-12) + eggArm({25, 10, 120, 0, 30}) + gunArm({30, 12, 115});
    const Pose triumph = astride + trunk(-14, 0, 5) + look(24) + eggArm({10, 75, 95, 20, -85}) + gunArm({165, -22, 6});
    return Clip::once(
        25, {{0, walk().at(0)}, {6, hero}, {8, hero}, {12, gathering}, {17, triumph}, {20, triumph + look(5)}});
}

// A thumb to the nose, and a waggle.
Clip taunt() {
    const auto jeer = [](double side) {
        return legs(140, {.out = 12}, {.out = 12}) + trunk(20, 0, 15 * side) + look(4, 0, 20 * side) +
               eggArm({78, 8, 112, -45 + 25 * side, 42}) + gunArm({10, 62, 95 + 15 * side, 0, -70});
    };
    return Clip::once(24,
                      {{0, standing()}, {6, jeer(1)}, {10, jeer(-1)}, {14, jeer(1)}, {vk7::kTauntTurnFrame, jeer(-1)}});
}

// Uncurls from a crouch, and salutes.
Clip materialise() {
    const Pose curled = legs(1000, {.ahead = 120}, {.ahead = 120}) + trunk(55) + look(-70) +
                        eggArm({60, 0, 110, 0, 50}) + gunArm({60, 0, 110, 0, 50});
    const Pose salute =
        legs(0, {.out = 0}, {.out = 0}) + trunk(-4) + eggArm({100, 25, 118, 0, 28}) + gunArm({0, 8, 10});
    return Clip::once(32, {{0, curled}, {12, salute}, {22, salute}, {31, standing()}});
}

}  // namespace cast
