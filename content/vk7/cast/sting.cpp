// Sting: a bearded heavyweight in hornet's armour.
#include "content/vk7/cast/body.h"
#include "content/vk7/cast/gear.h"

namespace cast {
namespace {

constexpr Color kYellow = 0xFFD420, kBand = 0x443850, kSkin = 0xC88454, kBeard = 0x40281C, kWing = 0xE0F4FF;

Mesh helmet(Grain grain) {
    const Mesh dome = scalp(grain, kYellow).scaled({1.06, 1.04, 1.04});
    const Mesh feeler = tube({{{110, 130, 440}, 42}, {{170, 150, 620}, 30}, {{270, 210, 740}, 22}}, 4, kBand) +
                        ellipsoid({52, 52, 52}, grain.sides(6), Surface(0xFF9820).glowing()).moved({280, 220, 755});
    const Mesh cheekGuard = blade({235, 30, 300}, {205, 130, -50}, 105, kRight, kYellow);
    const Mesh stripe = decal(dome, {{-60, 540}, {60, 540}, {50, 400}, {0, 345}, {-50, 400}}, kBand);
    const Mesh nape = dome.turned({180});
    const Mesh chevrons = decal(nape, {{0, 300}, {260, 400}, {260, 330}, {0, 220}}, kBand) +
                          decal(nape, {{0, 140}, {260, 240}, {260, 170}, {0, 60}}, kBand);
    return dome + stripe + chevrons.withMirror().turned({180}) + (feeler + cheekGuard).withMirror();
}

Mesh head(Grain grain) {
    const Mesh face = skull(grain, kSkin, 1);
    const Mesh beard = decal(face, {{0, 100}, {70, 96}, {115, 55}, {215, 140}, {215, -70}, {0, -70}}, kBeard) +
                       decal(face, {{0, 56}, {78, 62}, {52, 20}, {0, 14}}, kWhite, 9);
    return face + nose(kSkin, 1.15) + beard.withMirror() + blade({0, 170, 0}, {0, 235, -170}, 110, kForward, kBeard) +
           eyes(grain, face, {.iris = 0x704010, .brow = kBeard, .opening = 22, .frown = 34, .browThickness = 32}) +
           helmet(grain);
}

Mesh chest(Grain grain) {
    const Mesh cuirass = stack(grain.sides(10), {{660, 170, 150, kBand},
                                                 {600, 340, 215, kYellow},
                                                 {430, 430, 285, kYellow},
                                                 {220, 400, 280, kYellow},
                                                 {90, 340, 240, kBand},
                                                 {-50, 290, 205}});
    const Mesh chevron = decal(cuirass, {{0, 330}, {330, 540}, {370, 430}, {0, 180}}, kBand);
    const Mesh pauldron =
        stack(grain.sides(8),
              {{190, 90, 110, kYellow}, {120, 205, 225, kYellow}, {10, 250, 265, kBand}, {-60, 255, 270}}) +
        cone(70, 160, 400, grain.sides(6), kIvory);
    const Mesh wings = blade({90, -270, 420}, {640, -520, 1130}, 170, kForward, kWing) +
                       blade({90, -280, 340}, {720, -520, 130}, 125, kForward, kWing);
    return cuirass + neck(grain, kSkin, 140) + decal(cuirass, oval({0, 440}, 70, 80), Surface(0xFF9820).glowing()) +
           ellipsoid({170, 130, 230}, grain.sides(6), kBand).moved({0, -270, 370}) +
           (chevron + pauldron.turned({.roll = -24}).moved({470, 0, 540}) + wings).withMirror();
}

Mesh pelvis(Grain grain) {
    const Mesh hips = stack(
        grain.sides(10), {{170, 305, 225, kLeather}, {40, 325, 240, kBand}, {-120, 330, 225, kBand}, {-270, 110, 130}});
    const Mesh stinger = barrel(grain.sides(8), {{0, 120, 120, kYellow},
                                                 {-150, 190, 180, kBand},
                                                 {-270, 185, 175, kYellow},
                                                 {-390, 140, 130, kBand},
                                                 {-490, 55, 55, kIvory},
                                                 {-760, 0, 0}});
    return hips + box({-95, 200, 20}, {95, 265, 185}, kGold, 28) + stinger.turned({.pitch = 38}).moved({0, -150, 20}) +
           blade({0, 235, 30}, {0, 270, -430}, 135, kForward, kYellow) +
           blade({310, 0, 70}, {450, 0, -430}, 190, kRight, kYellow).withMirror();
}

}  // namespace

Body sting(Grain grain) {
    const int sides = grain.sides(8);
    return {
        .pelvis = pelvis(grain),
        .waist = stack(grain.sides(10),
                       {{340, 290, 205, kYellow}, {185, 290, 222, kBand}, {105, 285, 220, kYellow}, {-20, 275, 200}}),
        .chest = chest(grain),
        .head = head(grain),
        .arm = stack(sides, {{60, 110, 120, soft(kSkin)},
                             {-100, 150, 160, soft(kSkin)},
                             {-290, 160, 180, soft(kSkin)},
                             {-470, 115, 120, soft(kSkin)},
                             {-560, 70, 70}}),
        .forearm = stack(sides, {{50, 85, 85, soft(kSkin)},
                                 {-70, 130, 135, kYellow},
                                 {-100, 175, 180, kYellow},
                                 {-230, 165, 168, kBand},
                                 {-320, 150, 152, kYellow},
                                 {-490, 115, 115}}),
        .hand = gun(grain, kYellow, kBand),
        .thigh = stack(sides, {{90, 120, 140, soft(kBand)},
                               {-100, 185, 215, soft(kBand)},
                               {-370, 195, 220, kYellow},
                               {-470, 185, 208, soft(kBand)},
                               {-760, 135, 150, soft(kBand)},
                               {-860, 80, 90}}),
        .shin = stack(sides, {{40, 115, 125, kBand},
                              {-110, 150, 160, kYellow},
                              {-140, 190, 205, kYellow, -10},
                              {-370, 180, 200, kBand, -15},
                              {-470, 165, 180, kYellow, -10},
                              {-740, 140, 145}}) +
                blade({0, 150, -170}, {0, 215, 190}, 135, kForward, kYellow),
        .foot = shoe(grain, 175, kBand, kYellow),
    };
}

}  // namespace cast
