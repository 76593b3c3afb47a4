// Blaize: a duellist in a scarlet tailcoat, whose hair is a flame.
#include "content/vk7/cast/body.h"
#include "content/vk7/cast/gear.h"

namespace cast {
namespace {

constexpr Color kScarlet = 0xF42828, kWine = 0x881C3C, kSkin = 0xD89868;
constexpr Color kEmber = 0xFF4810, kFlame = 0xFFF060;

Mesh tongueOfFlame(Grain grain, Vec3 root, Vec3 tip, double radius) {
    const Vec3 flicker{root.x * 0.45, -30, 0};
    const std::vector<Knot> path = {{root, radius * 0.8},
                                    {mix(root, tip, 0.3) + flicker, radius},
                                    {mix(root, tip, 0.68), radius * 0.5},
                                    {tip + Vec3{0, 40, 0}, 0}};
    return tube(path, grain.sides(6), Surface(kWhite).glowing()).shadedUpwards(kEmber, kFlame);
}

Mesh hair(Grain grain) {
    const Mesh sides = tongueOfFlame(grain, {120, 90, 370}, {240, -60, 800}, 100) +
                       tongueOfFlame(grain, {170, -60, 270}, {370, -260, 640}, 105) +
                       tongueOfFlame(grain, {110, -150, 130}, {250, -480, 420}, 105);
    return scalp(grain, soft(kEmber)) + sides.withMirror() + tongueOfFlame(grain, {0, 150, 380}, {-30, 110, 800}, 100) +
           tongueOfFlame(grain, {0, -20, 400}, {40, -200, 1010}, 150) +
           tongueOfFlame(grain, {0, -160, 300}, {-30, -540, 740}, 135);
}

Mesh head(Grain grain) {
    const Mesh face = skull(grain, kSkin, 0.15);
    const Mesh paint = decal(face, {{95, 140}, {190, 165}, {180, 118}}, kScarlet);
    const Mesh earring = torus(52, 13, 6, 4, kGold).turned({.pitch = 90}).moved({235, 30, 70});
    return face + nose(kSkin, 0.75) + lips(face, 0xC01830) + hair(grain) +
           grain.ifFine((paint + earring).withMirror()) +
           eyes(grain, face, {.iris = 0xE87800, .brow = 0x801810, .opening = 26, .frown = 30, .browThickness = 16});
}

Mesh chest(Grain grain) {
    const Mesh coat = stack(grain.sides(10), {{620, 110, 100, kScarlet},
                                              {550, 330, 150, soft(kScarlet)},
                                              {430, 315, 190, soft(kScarlet), 15},
                                              {290, 285, 222, soft(kScarlet), 38},
                                              {150, 240, 172, soft(kScarlet), 10},
                                              {-50, 195, 145}});
    const Mesh front = decal(coat, {{0, 620}, {125, 620}, {60, -50}, {0, -50}}, kWine) +
                       decal(coat, {{115, 620}, {215, 500}, {85, -50}, {55, -50}}, kGold, 8);
    const Mesh collar = blade({110, -60, 570}, {330, -130, 880}, 110, {1, -0.8, 0}, kScarlet);
    const Mesh epaulette =
        stack(grain.sides(8), {{90, 70, 80, kGold}, {40, 150, 155, kGold}, {-30, 165, 170, kBrass}, {-90, 150, 155}});
    return coat + neck(grain, kSkin, 86) + decal(coat, star({0, 400}, 75, 42, 2), Surface(kFlame).glowing(), 9) +
           (front + collar + epaulette.turned({.roll = -16}).moved({405, 0, 530})).withMirror();
}

// Open in front, and swept back clear of the legs.
Mesh coatTail(Grain grain) {
    const auto cloth = [](double u, double v) {
        const double angle = mix(4, mix(80, 125, v), u), drop = (1 - v) * (780 + 330 * sine(180 * u));
        return Vec3{(255 + drop * 0.32) * sine(angle), -(200 + drop * 0.2) * cosine(angle) - drop * 0.3, 80 - drop};
    };
    return sheet(grain.sides(6) - 2, 3, cloth, Surface(kWhite).twoSided()).shaded([](Vec3 point, Vec3) {
        return mix(kScarlet, 0xFFB020, ramp(-450, -1000, point.z));
    });
}

}  // namespace

Body blaize(Grain grain) {
    const int sides = grain.sides(8);
    return {
        .pelvis = stack(grain.sides(10), {{170, 210, 165, kGold},
                                          {70, 262, 200, soft(kWine)},
                                          {-110, 305, 205, soft(kWine)},
                                          {-240, 100, 110}}) +
                  coatTail(grain).withMirror(),
        .waist =
            stack(grain.sides(10), {{340, 195, 145, soft(kScarlet)}, {200, 172, 135, soft(kWine)}, {-20, 200, 150}}),
        .chest = chest(grain),
        .head = head(grain),
        .arm = stack(sides, {{60, 70, 75, soft(kScarlet)},
                             {-80, 112, 115, soft(kScarlet)},
                             {-470, 85, 88, soft(kScarlet)},
                             {-545, 50, 50}}),
        .forearm = stack(sides, {{40, 62, 62, soft(kScarlet)},
                                 {-60, 90, 92, soft(kScarlet)},
                                 {-280, 88, 90, kGold},
                                 {-290, 135, 138, kGold},
                                 {-490, 88, 90}}),
        .hand = gun(grain, kScarlet, kGold),
        .thigh = stack(sides, {{70, 95, 110, soft(kWine)},
                               {-130, 155, 175, soft(kWine)},
                               {-460, 142, 160, kGold},
                               {-470, 160, 178, kGold},
                               {-540, 145, 162, soft(kScarlet)},
                               {-770, 105, 115, soft(kScarlet)},
                               {-850, 60, 65}}),
        .shin = stack(sides, {{40, 85, 95, soft(kScarlet)},
                              {-60, 108, 118, soft(kScarlet)},
                              {-290, 122, 142, soft(kScarlet), -18},
                              {-620, 84, 96, kGold},
                              {-680, 82, 92, kScarlet},
                              {-760, 78, 88}}) +
                blade({0, 110, -150}, {0, 150, 130}, 80, kForward, kGold),
        .foot = shoe(grain, 112, kScarlet, kWine),
    };
}

}  // namespace cast
