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

// Three barrels around a rod of fire. The breech is slim, so that its owner can see past it to them.
Mesh powerGun() {
    constexpr Surface kFire = Surface(0xFF7818).glowing(), kWhiteHeat = Surface(0xFFF0A0).glowing();
    const Mesh breech = barrel(8, {{430, 70, 70, kGold},
                                   {385, 92, 92, kSilver},
                                   {300, 90, 90, kTeamLight},
                                   {260, 88, 88, kIron},
                                   {110, 88, 88, kGold},
                                   {80, 84, 84, kIron},
                                   {0, 66, 66, kBrass},
                                   {-70, 30, 30}});
    const Mesh pipe = barrel(6, {{kMuzzle + 130, 0, 0, kWhiteHeat},
                                 {kMuzzle + 40, 38, 38, kGold},
                                 {kMuzzle + 30, 58, 58, kGold},
                                 {kMuzzle - 30, 46, 46, kSilver},
                                 {640, 44, 44, kFire},
                                 {590, 46, 46, kSilver},
                                 {470, 44, 44, kIron},
                                 {420, 22, 22}});
    const Mesh strut = sideExtrusion({{300, 70}, {470, 130}, {560, 130}, {430, 50}}, -12, 12, kGold);
    const Mesh rod = barrel(6, {{kMuzzle, 0, 0, kWhiteHeat}, {kMuzzle - 90, 48, 48, kFire}, {420, 55, 55}});
    const Mesh crystal = ellipsoid({32, 75, 36}, 6, kFire).shadedUpwards(0x903020, kWhite).moved({0, 190, 80});
    return moonlit(grip({}) +
                   (breech + rod + crystal + aroundBore(strut + pipe.moved({0, 0, 125}), 3, 60)).moved(kBore));
}

Mesh emptyHand() { return moonlit(leftHand(48).turned({.roll = -90})); }

Mesh handWithEgg() {
    const Mesh egg = lathe({{0, 0}, {105, 28}, {172, 110}, {190, 205}, {168, 320}, {118, 420}, {58, 478}, {0, 495}}, 12,
                           Surface::pen(0).smooth());
    const Mesh speckles = decal(egg, oval({18, 468}, 13, 8), kIvory) + decal(egg, oval({-40, 432}, 18, 14), kIvory) +
                          decal(egg, oval({42, 385}, 20, 20), kIvory) + decal(egg, oval({-25, 320}, 26, 28), kIvory) +
                          decal(egg, oval({40, 215}, 30, 32), kIvory);
    // Its carrier sees only the top, so the shading starts high.
    const Mesh shell = egg.shaded([](Vec3 point, Vec3) { return mix(0xA08898, kWhite, ramp(300, 490, point.z)); });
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
