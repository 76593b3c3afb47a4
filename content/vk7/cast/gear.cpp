#include "content/vk7/cast/gear.h"

#include "games/VK7/defs/figures.h"

namespace cast {
namespace {

constexpr Color kGlove = 0x96603C;
constexpr Vec3 kBore{0, 0, vk7::kMuzzle.z};
constexpr double kMuzzle = vk7::kMuzzle.y;

// The pens of a bullet and of its two lesser fragments.
constexpr Surface kHot = Surface::pen(0).glowing(), kOwnersColour = Surface::pen(1).glowing();

Mesh cuff(Grain grain) { return barrel(grain.sides(8), {{45, 88, 88, kBrass}, {-30, 100, 100}}); }

Mesh grip(Grain grain) {
    return fist(grain) + sideExtrusion({{90, 100}, {200, 100}, {165, -150}, {65, -150}}, -42, 42, kIron);
}

// Copies of something that lies above the bore, evenly around it.
Mesh aroundBore(const Mesh& mesh, int copies, double firstRoll = 0) {
    Mesh all;
    for (int i = 0; i < copies; ++i) all += mesh.turned({.roll = firstRoll + kFullTurn * i / copies});
    return all;
}

// Palm up, with the fingers curled by so many degrees at each joint.
Mesh leftHand(double curl) {
    const auto finger = [&](Vec3 knuckle, double turn, double bone) {
        const Vec3 middle = knuckle + Placement::turned({turn, curl}).forward * bone;
        const Vec3 tip = middle + Placement::turned({turn, 2 * curl}).forward * bone;
        return tube({{knuckle, 36}, {middle, 34}, {tip, 25}}, 4, kGlove);
    };
    return cuff({}) + box({-105, 20, -48}, {105, 215, 42}, kGlove, 28) + finger({-75, 195, 0}, 9, 80) +
           finger({-25, 200, 0}, 3, 90) + finger({27, 198, 0}, -3, 84) + finger({77, 190, 0}, -10, 68) +
           finger({-85, 80, 5}, 50, 72);
}

}  // namespace

Mesh fist(Grain grain) {
    const Mesh fingers = box({-78, 150, -100}, {70, 250, -48}, kGlove, 16).repeated(3, {0, 0, 54});
    const Mesh thumb = tube({{{-50, 50, 30}, 42}, {{-88, 130, 55}, 36}, {{-75, 215, 50}, 26}}, 4, kGlove);
    return cuff(grain) + box({-70, 20, -100}, {90, 210, 75}, kGlove, 34) + grain.ifFine(fingers + thumb);
}

// Its owner sees the top and the left, so that is where the ornament is. Three claws hold the bullet.
Mesh gun(Grain grain, Color shell, Color trim) {
    const Mesh body = barrel(grain.sides(8), {{kMuzzle - 110, 80, 80, kBrass},
                                              {kMuzzle - 160, 52, 52, kIron},
                                              {400, 52, 52, trim},
                                              {385, 78, 80, trim},
                                              {345, 84, 88, shell},
                                              {150, 92, 98, trim},
                                              {115, 90, 96, kIron},
                                              {10, 72, 78, kBrass},
                                              {-60, 34, 36}});
    const Mesh coil =
        barrel(grain.sides(8), {{10, 92, 92, kRune}, {-10, 92, 92, kIron}, {-22, 66, 66, kIron}, {-24, 50, 50}});
    const Mesh claw =
        sideExtrusion({{630, 45}, {690, 125}, {780, 138}, {880, 104}, {775, 108}, {705, 72}}, -12, 12, kGold);
    const Mesh fin = sideExtrusion({{130, 80}, {70, 165}, {150, 155}, {330, 72}}, -9, 9, kGold);
    const Mesh gem = ellipsoid({34, 85, 34}, 6, kRune).shadedUpwards(0x206070, kWhite).moved({0, 245, 86});
    const Mesh ornament = coil.moved({0, 455, 0}).repeated(3, {0, 72, 0}) + aroundBore(claw, 3) +
                          grain.ifFine(gem + fin.turned({.roll = 80}).withMirror());
    return grip(grain) + (body + ornament).moved(kBore);
}

Mesh powerGun() {
    const Surface fire = Surface(0xFF8C20).glowing(), whiteHeat = Surface(0xFFF0A0).glowing();
    const Mesh body = barrel(8, {{470, 120, 120, kGold},
                                 {420, 150, 150, kGold},
                                 {380, 150, 150, kTeamLight},
                                 {330, 148, 148, kIron},
                                 {130, 150, 150, kTeamLight},
                                 {90, 145, 145, kGold},
                                 {20, 125, 125, kBrass},
                                 {-90, 55, 55}});
    const Mesh pipe = barrel(6, {{kMuzzle + 50, 30, 30, whiteHeat},
                                 {kMuzzle + 20, 56, 56, kGold},
                                 {kMuzzle - 60, 44, 44, kSilver},
                                 {450, 44, 44}})
                          .moved({0, 0, 88});
    const Mesh core = barrel(6, {{kMuzzle + 110, 0, 0, whiteHeat}, {kMuzzle - 40, 55, 55, fire}, {450, 70, 70}});
    const Mesh band = barrel(8, {{660, 140, 140, kBrass}, {615, 140, 140}});
    Mesh wing;
    for (int i = 0; i < 3; ++i) {
        wing +=
            blade({0, 400.0 - 90 * i, 120}, {0, 190.0 - 130 * i, 290.0 - 20 * i}, 48, kRight, i == 1 ? fire : kGold);
    }
    const Mesh crystal = ellipsoid({55, 110, 60}, 6, fire).shadedUpwards(0xC06040, kWhite).moved({0, 230, 140});
    return moonlit(
        grip({}) +
        (body + aroundBore(pipe, 3) + core + band + crystal + wing.turned({.roll = -55}).withMirror()).moved(kBore));
}

Mesh emptyHand() { return moonlit(leftHand(48).turned({.roll = -90})); }

Mesh handWithEgg() {
    const Mesh egg = lathe({{0, 0}, {105, 28}, {172, 110}, {190, 205}, {168, 320}, {118, 420}, {58, 478}, {0, 495}}, 12,
                           Surface::pen(0).smooth());
    const Mesh speckles = decal(egg, oval({-45, 400}, 20, 26), kIvory) + decal(egg, oval({50, 320}, 26, 30), kIvory) +
                          decal(egg, oval({-30, 215}, 30, 32), kIvory);
    // Its carrier sees only the top, so the shading starts high.
    const Mesh shell = egg.shaded([](Vec3 point, Vec3) { return mix(0x989098, kWhite, ramp(150, 480, point.z)); });
    return moonlit(leftHand(22) + (shell + speckles.around(4)).moved({0, 170, 25}));
}

Mesh bullet() {
    const Mesh shell = barrel(8, {{170, 0, 0, kHot},
                                  {95, 62, 62, kOwnersColour},
                                  {20, 88, 88, Surface::pen(2)},
                                  {-5, 88, 88, kOwnersColour},
                                  {-75, 66, 66, Surface(kIvory).glowing()},
                                  {-135, 0, 0}});
    const Mesh fin = sideExtrusion({{30, 80}, {-70, 140}, {-115, 135}, {-65, 60}}, -8, 8, kHot);
    return (shell + aroundBore(fin, 3, 60)).shadedUpwards(0xA0A0A0, kWhite);
}

// Its pens are in another order: 0 is the dark band, and 2 the hot tip.
Mesh brokenCasing() {
    const Mesh cup = stack(6, {{30, 0, 0, Surface::pen(2).glowing()},
                               {12, 20, 20, kOwnersColour},
                               {-6, 26, 26, Surface::pen(0)},
                               {-14, 26, 26}});
    return (cup + blade({0, 22, -8}, {0, 42, -46}, 11, kForward, kOwnersColour).around(3))
        .roughened(3)
        .turned({.pitch = 60});
}

Mesh splinters() {
    return (blade({0, 0, 0}, {62, 10, 22}, 15, kForward, kOwnersColour) +
            blade({0, 0, 0}, {-38, 30, 34}, 12, kForward, kHot) +
            blade({0, 0, 0}, {-16, -40, -30}, 12, kRight, kOwnersColour))
        .shadedUpwards(0xA0A0A0, kWhite);
}

Mesh spark() {
    const Mesh rays = blade({0, 0, 0}, {0, 52, 0}, 11, kUp, kOwnersColour).around(5);
    return rays.turned({.pitch = 70}) + rays.scaled(0.7).painted(kHot).turned({.roll = 40}) +
           ellipsoid({15, 15, 15}, 4, Surface(kWhite).glowing());
}

}  // namespace cast
