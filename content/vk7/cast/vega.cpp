// Vega: a ranger in a skirt of leaves, with a star on her brow and a long silver ponytail.
#include "content/vk7/cast/body.h"
#include "content/vk7/cast/gear.h"

namespace cast {
namespace {

constexpr Color kGreen = 0x28D050, kForest = 0x147C48, kLime = 0xA0F050, kSkin = 0xFFD0AC, kHair = 0xF0F4FF;

Mesh hair(Grain grain) {
    const Mesh ponytail = tube({{{0, -130, 450}, 65},
                                {{0, -240, 610}, 105},
                                {{0, -430, 620}, 145},
                                {{0, -570, 400}, 150},
                                {{20, -580, 60}, 115},
                                {{50, -540, -230}, 70},
                                {{90, -640, -520}, 0}},
                               grain.sides(6), kHair);
    const Mesh clasp = tube({{{0, -150, 480}, 98}, {{0, -195, 545}, 104}}, 6, kGold);
    const Mesh locks = blade({20, 235, 420}, {215, 165, 230}, 70, {0.4, 1, 0.3}, kHair) +
                       blade({205, 110, 340}, {205, 130, -110}, 55, {1, 0.6, 0}, kHair);
    return scalp(grain, soft(kHair)) + ponytail + clasp + locks.withMirror();
}

Mesh head(Grain grain) {
    const Mesh face = skull(grain, kSkin, 0);
    const Mesh ear = blade({200, 20, 170}, {410, -70, 330}, 52, kForward, kSkin);
    const Mesh tiara = frontExtrusion(star({0, 420}, 125, 48, 5), 245, 280, kGold) +
                       ellipsoid({30, 18, 30}, 4, kRune).moved({0, 282, 420});
    return face + nose(kSkin, 0.7) + lips(face, 0xE06070) + ear.withMirror() + hair(grain) + tiara +
           eyes(grain, face, {.iris = 0x10A848, .brow = 0x8C8CA8, .opening = 30, .frown = 10, .browThickness = 13});
}

Mesh chest(Grain grain) {
    const Mesh bodice = stack(grain.sides(10), {{620, 100, 90, soft(kSkin)},
                                                {540, 320, 135, soft(kSkin)},
                                                {450, 310, 170, kGold, 10},
                                                {410, 300, 195, soft(kGreen), 22},
                                                {290, 275, 220, soft(kGreen), 42},
                                                {150, 230, 165, soft(kGreen), 10},
                                                {-50, 180, 135}});
    const Mesh leaves = blade({230, 0, 600}, {630, 0, 520}, 140, kUp, kGreen) +
                        blade({240, -20, 600}, {520, -40, 760}, 85, kForward, kLime);
    const Mesh cape = blade({130, -140, 570}, {250, -290, -160}, 170, kForward, kForest);
    return bodice + neck(grain, kSkin, 82) + cylinder(100, 615, 660, grain.sides(8), kGold) +
           decal(bodice, star({0, 290}, 100, 40, 5), kGold) + (leaves + cape).withMirror();
}

Mesh pelvis(Grain grain) {
    const auto leaves = [](double reach, double hem, Color color) {
        return blade({0, 215, 90}, {0, reach, hem}, 150, kForward, color).around(6);
    };
    const Mesh skirt = leaves(470, -480, kGreen) + leaves(420, -400, kLime).turned({.turn = 30});
    return stack(grain.sides(10),
                 {{170, 200, 155, kLeather}, {70, 255, 195, kForest}, {-110, 295, 200, kForest}, {-240, 100, 110}}) +
           skirt.scaled({1.08, 0.85, 1}) + ellipsoid({70, 40, 60}, 6, kGold).moved({0, 185, 115});
}

}  // namespace

Body vega(Grain grain) {
    const int sides = grain.sides(8);
    return {
        .pelvis = pelvis(grain),
        .waist =
            stack(grain.sides(10), {{340, 185, 138, soft(kForest)}, {160, 160, 125, soft(kForest)}, {-20, 195, 145}}),
        .chest = chest(grain),
        .head = head(grain),
        .arm = stack(sides, {{80, 60, 65, soft(kSkin), 0},
                             {-20, 105, 105, soft(kSkin)},
                             {-210, 92, 98, kGold},
                             {-270, 90, 95, soft(kSkin)},
                             {-480, 72, 75, soft(kSkin)},
                             {-540, 45, 45}}),
        .forearm = stack(sides, {{40, 55, 55, soft(kSkin)},
                                 {-110, 85, 88, kLime},
                                 {-120, 115, 118, kGreen},
                                 {-430, 72, 75, kGold},
                                 {-490, 80, 82}}),
        .hand = gun(grain, kGreen, kIvory),
        .thigh = stack(sides, {{70, 95, 110, soft(kIvory)},
                               {-130, 150, 170, soft(kIvory)},
                               {-420, 142, 160, soft(kIvory)},
                               {-770, 98, 108, soft(kIvory)},
                               {-850, 60, 65}}),
        .shin = stack(sides, {{30, 85, 95, soft(kIvory)},
                              {-60, 100, 110, kLime},
                              {-70, 145, 155, kLime},
                              {-190, 122, 140, soft(kGreen), -10},
                              {-340, 118, 138, soft(kGreen), -18},
                              {-760, 72, 85}}) +
                blade({85, -10, -620}, {190, -230, -360}, 60, kRight, kGold),
        .foot = shoe(grain, 108, kGreen, kGold),
    };
}

}  // namespace cast
