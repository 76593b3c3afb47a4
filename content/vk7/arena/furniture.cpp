// The temple's fittings.
#include "content/vk7/arena/lighting.h"
#include "content/vk7/arena/masonry.h"
#include "content/vk7/arena/plan.h"
#include "content/vk7/arena/props.h"

namespace temple {
namespace {

Mesh gem(double radius, double height, Color shadow, Color highlight) {
    return faceted(lathe({{0, -height}, {radius, 0}, {0, height}}, 6, {}), shadow, highlight);
}

Mesh whirlpool(double radius, Surface light) {
    constexpr int kArms = 6;
    const auto at = [&](double share, double turn) { return Placement::turned({turn}).point({0, radius * share, 60}); };
    const Mesh arm = polygon({at(0.1, 130), at(0.55, 45), at(0.55, 75)}, light) +
                     polygon({at(0.55, 45), at(1, 0), at(1, 30), at(0.55, 75)}, light);
    return polygon(levelRing(kUp * 30, radius, radius, 2 * kArms), glow(0x080418)) +
           arm.around(kArms).shaded([&](Vec3 p, Vec3) { return kWhite * (std::hypot(p.x, p.y) / radius); });
}

}  // namespace

Mesh obelisk() {
    constexpr double kHalf = kObeliskHalfSize.x, kFoot = 600, kNeck = 3000;
    const Mesh plinth =
        standing(squared({{kHalf + 80, 0}, {kHalf + 80, kFoot - 150}, {kHalf - 60, kFoot}}, kDarkStone * 1.2));
    const Mesh shaft = sidesOf(squared({{kHalf - 60, kFoot}, {kHalf - 130, kNeck - kFriezeHeight}}));
    const Mesh band = sidesOf(squared({{kHalf - 130, kNeck - kFriezeHeight}, {kHalf - 150, kNeck}}));
    const Mesh cap = squared({{kHalf - 150, kNeck}, {kHalf, kNeck + 150}, {0, kNeck + 520}}, kGold);
    return moonlit(plinth + clad(shaft, Facing::Ashlar) + clad(band, Facing::Frieze) + standing(cap)) +
           gem(270, 480, 0x1088A8, mix(kRune, kWhite, 0.4)).moved(kUp * (kNeck + 1100));
}

Mesh brazier() {
    constexpr double kHeight = 1300;
    const Mesh pedestal = sidesOf(squared({{560, 0}, {560, 250}, {300, 500}, {260, kHeight - 150}}));
    return moonlit(clad(pedestal, Facing::Ashlar) + standing(squared({{260, kHeight - 150}, {400, kHeight}}, kGold)),
                   {{{kUp * 2400, 3500}}}) +
           fireBowl(720).moved(kUp * kHeight);
}

// A well with a column of flickering light, between horns: four at the centre, three out in the courts.
Mesh pit(bool isOuter) {
    constexpr double kRadius = 950, kBeamHeight = 2250;
    const Surface light = Surface::pen(0).glowing();
    const Mesh kerb = standing(lathe({{kRadius + 230, 0}, {kRadius + 100, 190}, {kRadius - 60, 0}}, 12, kGold));
    const Mesh horn =
        tube({{{kRadius + 120, 0, 0}, 200}, {{kRadius + 380, 0, 900}, 150}, {{kRadius + 60, 0, 2000}, 0}}, 4, kStone);
    const Mesh tip = lathe({{0, -190}, {110, 0}, {0, 190}}, 4, light).moved({kRadius - 20, 0, kBeamHeight});
    const Mesh beam = sidesOf(cylinder(620, 0, kBeamHeight, 8, Surface::material(vk7::Material::Beacon).glowing()))
                          .shadedUpwards(kWhite, 0xC070FF);
    const Mesh hoop = sidesOf(cylinder(680, kBeamHeight - 60, kBeamHeight + 60, 8, light.twoSided()));
    const Mesh well = moonlit(kerb + (horn + tip).around(isOuter ? 3 : 4)) + whirlpool(kRadius, light) + beam + hoop;
    return well.moved(-kUp * vk7::kBeacons[0].z);
}

Mesh hub() {
    constexpr double kTop = vk7::kScoreBoardFoot;
    constexpr int kSides = 8;
    const Mesh steps = sidesOf(lathe({{2250, 0}, {2150, 250}, {1800, 330}, {1700, 560}}, kSides, kStone * 0.8));
    const Mesh band = sidesOf(lathe({{1700, 560}, {1760, 720}}, kSides, glow(kRune)));
    const Mesh table = standing(lathe({{1760, 720}, {2020, 880}, {1950, kTop}}, kSides, kGold))
                           .panelled(facing(kUp, 1), 130, 0, Color(0x343078));
    const Mesh stem = sidesOf(lathe({{620, kTop}, {260, kTop + 350}, {150, 2100}, {330, 2350}}, 6, kGold));
    const Mesh claw = tube({{{150, 0, 2200}, 110}, {{620, 0, 2750}, 90}, {{520, 0, 3500}, 0}}, 3, kGold);
    return moonlit(steps + band + table + stem + claw.around(4)) +
           gem(420, 950, 0x1070B0, mix(kRune, kWhite, 0.6)).moved(kUp * 3350) +
           sparks({900, 900, 1100}, 24, kRune, 18).moved(kUp * 3400);
}

Mesh deliveryCup() {
    const Mesh stem = sidesOf(lathe({{220, 0}, {80, 110}, {110, 220}}, 6, kGold));
    const Mesh bowl = sidesOf(lathe({{110, 220}, {310, 360}, {350, 580}}, 8, Surface::pen(0).smooth()));
    const Mesh rim = standing(lathe({{350, 580}, {390, 640}}, 8, kGold))
                         .panelled(facing(kUp, 1), 60, -30, Surface::pen(0).glowing());
    return moonlit(stem + bowl + rim);
}

Mesh scorePost() { return standing(squared({{200, 0}, {140, 300}, {0, 450}}, Surface::pen(0))); }

// A plaque of four eggs, on the gatehouse's lintel; the rules want its origin over the centre.
Mesh nestLamps(Side side) {
    constexpr double kPitch = 1050;
    Mesh mesh = frontExtrusion({{-2600, 0}, {-2200, -620}, {2200, -620}, {2600, 0}, {2200, 620}, {-2200, 620}}, 0, 120,
                               glow(kLiveries[side].main))
                    .panelled(facing(-kForward), 110, 0, glow(kNight));
    for (int team = 0; team < vk7::kTeamCount; ++team) {
        const Mesh lamp =
            lathe({{0, -430}, {300, -300}, {370, -40}, {250, 280}, {0, 450}}, 6, Surface::pen(team).glowing());
        mesh += lamp.scaled({1, 0.5, 1}).shadedUpwards(0xB0B0B0, kWhite).moved({kPitch * (team - 1.5), -100, 0});
    }
    return mesh.moved({0, kStairRun - 200, 0});
}

}  // namespace temple
