#include "content/vk7/cast/wyvorn.h"

namespace cast {
namespace {

using namespace kit;

Pose wings(double raised, double tipsRaised, double sweptBack = 0, double tilt = 0) {
    return Pose{{"wing.right", {-sweptBack, tilt, raised}}, {"tip.right", {.roll = tipsRaised}}}.withMirror();
}

// The head looks `gaze` above the horizon, whatever the body does.
Pose spine(double pitch, double neck, double tail, double gaze = -10) {
    return {{"body", {.pitch = pitch}},
            {"neck", {.pitch = neck}},
            {"head", {.pitch = gaze - pitch - neck}},
            {"tail", {.pitch = tail}},
            {"barb", {.pitch = tail * 1.3}}};
}

Pose swish(double tail, double barb, double head = 0) { return {{"tail", {tail}}, {"barb", {barb}}, {"head", {head}}}; }

// One beat on top of a posture. The downstroke is fastest at frame 6, where the game plays its sound, and the tips
// trail behind the arms.
Clip beat(const Pose& posture, double strength) {
    const auto key = [&](double frame, const Pose& stroke) { return Key{frame, posture + stroke * strength}; };
    return Clip::loop(24, {key(0, wings(36, -14, 4, 4) + spine(-1, 3, 2, 0)),
                           key(3, wings(46, 14, 0, 0) + spine(-3, 6, 7, 0) + swish(4, -6)),
                           key(6, wings(6, 24, -8, -8) + spine(0, 2, 6, 0)),
                           key(10, wings(-36, -8, -8, -6) + spine(4, -6, -3, 0) + swish(2, 8)),
                           key(13, wings(-32, -42, 4, 4) + spine(5, -8, -8, 0)),
                           key(19, wings(8, -52, 12, 10) + spine(2, -2, -5, 0) + swish(-5, -2))});
}

}  // namespace

Clip wyvornFly() { return beat(spine(4, 0, 0), 1); }

Clip wyvornGlide() {
    const Pose bank = {{"body", {.roll = 7}}};
    return Clip::loop(60, {{0, wyvornFly().at(0)},
                           {9, wings(14, -8, 4) + spine(-3, -4, 0)},
                           {22, wings(9, -13, 6) + spine(-5, -8, -3, -24) + swish(9, 14, 22) + bank},
                           {38, wings(15, -5, 4) + spine(-4, -8, 3, -24) + swish(-9, -14, -22) + bank.mirrored()},
                           {52, wings(11, -16, 5) + spine(0, -2, 0)}});
}

Clip wyvornHover() { return beat(spine(48, -8, -22, -14) + wings(4, 0, 0, 6), 0.85); }

Clip wyvornRise() { return beat(spine(30, -6, 4, 22), 1.15); }

// Labouring under a load in its talons.
Clip wyvornLift() { return beat(spine(62, -30, -30, -35) + wings(10, 0, 0, -25), 1.2); }

Clip wyvornDive() {
    const Pose stoop = spine(-42, -10, 3, -48);
    return Clip::loop(12,
                      {{0, stoop + wings(24, -50, 42) + swish(3, -5)}, {6, stoop + wings(27, -44, 45) + swish(-3, 5)}});
}

Clip wyvornPerch() {
    return Clip::loop(60, {{0, spine(40, 8, -26) + wings(52, -135, 30) + swish(14, 24, 30)},
                           {30, spine(42, 2, -24, -20) + wings(57, -130, 27) + swish(-14, -24, -30)}});
}

Clip wyvornRoll() {
    const auto rolled = [](double angle) { return Pose{{"body", {.roll = angle}}}; };
    const Pose spread = wyvornFly().at(0);
    return Clip::once(36, {{0, spread},
                           {6, wings(10, -10, 10) + rolled(-18)},
                           {18, wings(-8, -45, 32) + swish(14, 20) + rolled(180)},
                           {30, wings(12, 8, 8) + swish(-8, -16) + rolled(372)},
                           {35, spread + rolled(kFullTurn)}});
}

}  // namespace cast
