// Stealth: a lean prowler, hooded and masked, with a long scarf and two swords on his back.
#include "content/vk7/cast/body.h"
#include "content/vk7/cast/gear.h"

namespace cast {
namespace {

constexpr Color kAzure = 0x30B0FF, kNavy = 0x2444C8, kScarf = 0xE0F6FF, kSkin = 0xE0B090;

Mesh hood(Grain grain) {
    const Mesh cloth = stack(grain.sides(10), {{690, 0, 0, kAzure, -260},
                                               {540, 135, 190, kAzure, -70},
                                               {430, 225, 280, kAzure, -10},
                                               {325, 262, 300, kAzure, -15},
                                               {290, 268, 235, kAzure, -75},
                                               {110, 275, 220, kAzure, -75},
                                               {-50, 215, 180, kAzure, -50}});
    const Mesh hem = tube(
        {{{0, 270, 300}, 26}, {{105, 262, 330}, 26}, {{215, 165, 315}, 28}, {{250, 40, 150}, 34}, {{205, 50, -40}, 30}},
        4, kSilver);
    return cloth + hem.withMirror();
}

Mesh head(Grain grain) {
    const Mesh face = skull(grain, kSkin, 0.45);
    const Mesh mask = stack(grain.sides(8), {{150, 232, 270, kNavy, 12},
                                             {50, 222, 250, kNavy, 22},
                                             {-20, 180, 200, kNavy, 50},
                                             {-95, 85, 100, kNavy, 110}});
    const Mesh vents = decal(mask, {{18, 100}, {44, 110}, {40, 10}, {18, -10}}, kSilver) +
                       decal(mask, {{68, 115}, {94, 122}, {86, 45}, {66, 25}}, kSilver);
    return face + mask + hood(grain) + grain.ifFine(vents.withMirror()) +
           eyes(grain, face, {.iris = 0x10B8FF, .brow = kInk, .opening = 19, .frown = 38, .browThickness = 24});
}

Mesh sword(Grain grain) {
    return blade({0, 0, 430}, {0, 0, -720}, 62, kForward, kSilver) + box({-115, -28, 420}, {115, 28, 470}, kGold) +
           cylinder(34, 470, 730, 4, kNavy) + grain.ifFine(ellipsoid({50, 50, 50}, 4, kRune).moved({0, 0, 760}));
}

Mesh scarf(Grain grain) {
    const auto tail = [](double u, double v) {
        return Vec3{-90 - 420 * u + 70 * sine(400 * u), -170 - 900 * u,
                    600 - 330 * u + 80 * sine(480 * u) + (v - 0.5) * 230 * (1 - u * u * u)};
    };
    return torus(175, 78, grain.sides(8), 5, soft(kScarf)).turned({.pitch = -10}).moved({0, 0, 610}) +
           sheet(grain.sides(8), 1, tail, Surface(kScarf).twoSided());
}

Mesh chest(Grain grain) {
    const Mesh tunic = stack(grain.sides(10), {{630, 150, 120, kAzure},
                                               {560, 340, 175, kAzure},
                                               {400, 345, 225, kAzure},
                                               {200, 290, 210, kAzure},
                                               {-50, 220, 165}});
    const Mesh straps = decal(tunic, {{200, 600}, {290, 550}, {-170, -20}, {-230, 70}}, kNavy).withMirror();
    const Mesh plates = blade({270, 0, 620}, {680, 0, 560}, 165, kUp, kSilver) +
                        blade({400, 0, 560}, {640, 0, 330}, 150, kRight, kAzure);
    return tunic + straps + decal(tunic, star({0, 305}, 120, 45, 4), kRune, 9) + neck(grain, kNavy, 110) +
           scarf(grain) + (plates + sword(grain).turned({.roll = -36}).moved({0, -245, 330})).withMirror();
}

Mesh pelvis(Grain grain) {
    return stack(grain.sides(10),
                 {{170, 235, 180, kScarf}, {50, 265, 200, kNavy}, {-110, 295, 200, kNavy}, {-250, 100, 110}}) +
           blade({0, 190, 70}, {0, 290, -680}, 150, kForward, kAzure) +
           blade({0, -190, 70}, {0, -380, -800}, 210, kForward, kAzure) +
           grain.ifFine(ellipsoid({70, 40, 70}, 4, kSilver).moved({0, 200, 110}));
}

}  // namespace

Body stealth(Grain grain) {
    const int sides = grain.sides(8);
    return {
        .pelvis = pelvis(grain),
        .waist = stack(grain.sides(10), {{340, 225, 170, kNavy}, {150, 205, 160, kNavy}, {-20, 220, 165}}),
        .chest = chest(grain),
        .head = head(grain),
        .arm = stack(sides, {{70, 80, 90, soft(kNavy)},
                             {-60, 122, 130, soft(kNavy)},
                             {-250, 118, 130, kScarf},
                             {-310, 112, 122, soft(kNavy)},
                             {-480, 88, 92, soft(kNavy)},
                             {-550, 55, 55}}),
        .forearm = stack(sides, {{40, 70, 70, soft(kNavy)},
                                 {-110, 105, 110, kSilver},
                                 {-150, 125, 130, kAzure},
                                 {-430, 90, 92, kSilver},
                                 {-490, 95, 97}}) +
                   blade({95, 0, -400}, {250, 0, 40}, 55, kForward, kSilver),
        .hand = gun(grain, kAzure, kSilver),
        .thigh = stack(sides, {{80, 100, 120, soft(kNavy)},
                               {-110, 150, 180, soft(kAzure)},
                               {-540, 180, 205, soft(kAzure)},
                               {-740, 150, 165, soft(kAzure)},
                               {-850, 70, 80}}),
        .shin = stack(sides, {{40, 95, 105, kNavy},
                              {-130, 115, 130, kScarf},
                              {-230, 128, 148, kNavy, -15},
                              {-330, 122, 142, kScarf, -15},
                              {-420, 112, 128, kNavy, -10},
                              {-760, 85, 95}}) +
                blade({0, 125, 70}, {0, 120, -480}, 95, kForward, kSilver),
        .foot = shoe(grain, 122, kNavy, kSilver),
    };
}

}  // namespace cast
