// The guide: the temple's old keeper, in white robes, with a staff where the others have a gun.
#include "content/vk7/cast/body.h"
#include "content/vk7/cast/gear.h"

namespace cast {
namespace {

constexpr Color kRobe = 0xFFF4DC, kStole = 0x10A8A0, kSkin = 0xE8B088;
constexpr Surface kStarlight = Surface(kIvory).glowing();

Mesh hat(Grain grain) {
    const Mesh crown = stack(grain.sides(8), {{900, 0, 0, kGold, -40},
                                              {760, 105, 110, kStole, -30},
                                              {590, 255, 255, kStole, -15},
                                              {430, 240, 255, kGold},
                                              {345, 250, 270}});
    return crown + decal(crown, star({0, 540}, 100, 38, 4), kStarlight);
}

Mesh head(Grain grain) {
    const Mesh face = skull(grain, kSkin, 0.6);
    const Mesh beard = stack(grain.sides(8), {{90, 205, 150, kWhite, 70},
                                              {-60, 200, 130, kWhite, 150},
                                              {-280, 125, 60, kWhite, 232},
                                              {-600, 0, 0, kWhite, 290}});
    const Mesh whiskers = blade({5, 258, 100}, {230, 255, -40}, 42, kForward, kWhite) +
                          blade({35, 235, 270}, {255, 185, 262}, 30, kForward, kWhite);
    const Mesh mane = stack(grain.sides(8), {{350, 235, 185, kSilver, -70},
                                             {60, 275, 185, kSilver, -85},
                                             {-90, 250, 150, kSilver, -120},
                                             {-330, 0, 0, kSilver, -280}});
    return face + nose(kSkin, 1.3) + beard + whiskers.withMirror() + mane + hat(grain) +
           eyes(grain, face, {.iris = 0x3080C0, .brow = kSilver, .opening = 20, .frown = -8});
}

Mesh stole(const Mesh& robe, double top, double bottom) {
    const auto band = [&](double inner, double outer) {
        return std::vector<Point>{{inner, top}, {outer, top}, {outer, bottom}, {inner, bottom}};
    };
    return (decal(robe, band(0, 125), kStole) + decal(robe, band(125, 160), kGold)).withMirror();
}

Mesh chest(Grain grain) {
    const Mesh robe =
        stack(grain.sides(10), {{600, 300, 170, soft(kRobe)}, {380, 335, 215, soft(kRobe)}, {-50, 285, 205}});
    const Mesh mantle = stack(
        grain.sides(10), {{690, 140, 120, kStole}, {610, 470, 235, kStole}, {440, 610, 265, kGold}, {385, 620, 270}});
    const Mesh halo = (torus(470, 24, grain.sides(16), 4, Surface(kGold).glowing()) +
                       blade({0, 480, 0}, {0, 650, 0}, 42, kUp, kRune).around(8));
    return robe + stole(robe, 400, -50) + mantle + halo.turned({.pitch = 90}).moved({0, -350, 1020});
}

Mesh skirt(Grain grain) {
    const Mesh robe = stack(grain.sides(10), {{170, 300, 222, kGold},
                                              {40, 315, 235, soft(kRobe)},
                                              {-500, 430, 350, soft(kRobe)},
                                              {-1330, 540, 470, kStole},
                                              {-1450, 555, 485, kGold},
                                              {-1520, 565, 495}});
    Mesh runes;
    for (const double z : {-300, -680, -1060}) runes += decal(robe, star({0, z}, 115, 42, 4), kStarlight, 9);
    return robe + stole(robe, 40, -1330) + runes;
}

// It stands upright in a fist that points forward.
Mesh staff(Grain grain) {
    const Mesh prong =
        tube({{{0, 0, 1080}, 45}, {{170, 0, 1220}, 42}, {{180, 0, 1420}, 30}, {{70, 0, 1580}, 0}}, 4, kGold);
    const Mesh orb =
        ellipsoid({125, 125, 135}, grain.sides(8), kRune).shadedUpwards(0x50A0B0, kWhite).moved({0, 0, 1330});
    return (lathe({{25, -2100}, {42, 0}, {40, 1100}}, grain.sides(6), kLeather) + prong.around(3) + orb)
               .moved({0, 130, 0}) +
           fist(grain);
}

}  // namespace

Body guide(Grain grain) {
    const int sides = grain.sides(8);
    return {
        .pelvis = skirt(grain),
        .waist = stack(grain.sides(10), {{340, 285, 205, soft(kRobe)}, {-20, 285, 210}}),
        .chest = chest(grain),
        .head = head(grain),
        .arm = stack(
            sides,
            {{0, 80, 85, soft(kRobe)}, {-140, 125, 135, soft(kRobe)}, {-480, 135, 145, soft(kRobe)}, {-580, 70, 70}}),
        .forearm = stack(sides, {{50, 100, 105, soft(kRobe)},
                                 {-60, 135, 150, soft(kRobe), -10},
                                 {-370, 170, 235, kStole, -85},
                                 {-450, 178, 255, kGold, -105},
                                 {-490, 182, 265, kGold, -115}}),
        .hand = staff(grain),
        .thigh = stack(sides, {{0, 90, 100, soft(kRobe)}, {-780, 125, 135, soft(kRobe)}, {-860, 70, 70}}),
        .shin = stack(sides, {{40, 100, 110, soft(kRobe)}, {-560, 125, 135, soft(kRobe)}, {-760, 85, 95}}),
        .foot = shoe(grain, 120, kStole, kGold) +
                tube({{{0, 350, 90}, 50}, {{0, 460, 130}, 32}, {{0, 470, 240}, 0}}, 4, kGold),
    };
}

}  // namespace cast
