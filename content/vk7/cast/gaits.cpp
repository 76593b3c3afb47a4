#include "content/vk7/cast/moves.h"
#include "content/vk7/cast/posing.h"
#include "games/VK7/defs/animations.h"

namespace cast {
namespace {

constexpr int kStepFrames = vk7::kLeftStepFrame - vk7::kRightStepFrame;

struct StepKey {
    double frame, crouch;
    Foot swinging, planted;
};

// From the fall of one foot to the fall of the other. A player who stops is frozen wherever he is in it.
constexpr StepKey kStep[] = {
    {0, 130, {-720, 130, -30}, {620, 0, 18}},
    {3, 115, {-640, 330, -52}, {310, 0, 0}},
    {6, 35, {-120, 360, -34}, {-30, 0, 0}},
    {9, 50, {520, 230, 4}, {-390, 0, -4}},
};

// `above` gives the body over the legs; its swing runs from 1, with the right foot ahead, to -1.
Clip gait(double stride, Pose (*above)(double swing)) {
    const auto shortened = [&](Foot foot) {
        return Foot{foot.ahead * stride, foot.lift * stride, foot.toe * stride, 1};
    };
    std::vector<kit::Key> keys;
    for (const int start : {vk7::kRightStepFrame, vk7::kLeftStepFrame}) {
        for (const StepKey& key : kStep) {
            const Pose step = legs(key.crouch * stride * stride, shortened(key.swinging), shortened(key.planted));
            const double frame = start + key.frame, swing = kit::cosine(180 * frame / kStepFrames);
            keys.push_back({frame, (start == vk7::kRightStepFrame ? step : step.mirrored()) + above(swing)});
        }
    }
    return Clip::loop(2 * kStepFrames, keys);
}

}  // namespace

Clip walk() {
    return gait(1, [](double swing) {
        return trunk(7, -9 * swing) + eggArm({-4 + 28 * swing, 15, 38 + 10 * swing}) +
               gunArm({8 - 12 * swing, 11, 84 + 8 * swing});
    });
}

Clip eggWalk() {
    return gait(1, [](double swing) {
        return trunk(2, -3 * swing) + carryingEgg() + gunArm({2 - 16 * swing, 13, 84 + 8 * swing});
    });
}

Clip walkBack() {
    const Clip forward = gait(0.7, [](double swing) {
        return trunk(-5, -5 * swing) + eggArm({10 + 14 * swing, 20, 55}) + gunArm({24, 10, 62});
    });
    std::vector<kit::Key> keys;
    for (double frame = 0; frame < forward.frameCount(); ++frame) keys.push_back({frame, forward.at(-frame)});
    return Clip::loop(forward.frameCount(), keys);
}

Clip sideStep() {
    const Pose guard = eggArm({15, 24, 65}) + gunArm({20, 12, 72});
    return Clip::loop(16, {{0, guard + trunk(6) + legs(90, {.out = 0}, {.out = 0})},
                           {4, guard + trunk(6, 0, 4) + legs(70, {.out = 5}, {.lift = 220, .out = 16})},
                           {8, guard + trunk(9) + legs(150, {.out = 17}, {.out = 17})},
                           {12, guard + trunk(6, 0, -4) + legs(70, {.lift = 220, .out = 10}, {.out = 3})}});
}

Clip guideWalk() {
    return gait(0.4, [](double swing) {
        return trunk(5, -4 * swing) + eggArm({12, 12, 88, 0, 55}) + gunArm({16 - 8 * swing, 3, 82, 0, -28});
    });
}

}  // namespace cast
