#include "content/vk7/arena/landmarks.h"

#include "content/vk7/arena/lighting.h"
#include "content/vk7/arena/masonry.h"

namespace temple {
namespace {

Mesh greatFire() {
    const Mesh horn =
        tube({{{2400, 0, 1200}, 520}, {{4300, 0, 3200}, 420}, {{4100, 0, 6400}, 0}}, 3, kLiveries[East].main);
    return fireBowl(3600) + horn.turned({45}).around(4);
}

Mesh iceStack() {
    struct Shard {
        double radius, height, turn, lean;
    };
    constexpr Shard kShards[] = {{1700, 12000, 0, 0},  {1200, 8200, 80, 24}, {1100, 7200, 275, 28},
                                 {900, 5200, 150, 38}, {900, 4800, 215, 46}, {1000, 6000, 10, 34}};
    const Livery& livery = kLiveries[North];
    Mesh mesh;
    for (const auto& [radius, height, turn, lean] : kShards) {
        mesh += crystal(radius, height, mix(livery.deep, livery.main, 0.5), livery.bright).turned({turn, -lean});
    }
    return mesh;
}

Mesh jadeTree() {
    struct Bough {
        Vec3 end;
        double radius;
    };
    constexpr Bough kBoughs[] = {{{300, 300, 9200}, 3300}, {{-3400, -400, 6500}, 2600}, {{3500, -700, 5600}, 2300}};
    constexpr Vec3 kFork{-400, 0, 3200};
    constexpr Color kBark = 0xA87040;
    const Livery& livery = kLiveries[West];
    Mesh mesh = tube({{{0, 0, 0}, 1500}, {{300, 0, 1200}, 800}, {kFork, 700}}, 5, kBark);
    for (const auto& [end, radius] : kBoughs) {
        const Mesh leaves =
            lathe({{0, -0.25}, {1, 0}, {0.68, 0.45}, {0, 0.7}}, 6, {}).scaled(radius).roughened(radius / 9, 7);
        mesh += tube({{kFork - kUp * 400, 620}, {end, 220}}, 3, kBark);
        mesh += faceted(leaves, livery.deep, mix(livery.main, livery.bright, 0.45)).moved(end);
    }
    return mesh;
}

Mesh goldenSun() {
    constexpr int kRays = 12;
    const Livery& livery = kLiveries[South];
    Mesh sun = faceted(lathe({{0, -900}, {1700, -650}, {2600, 0}, {1700, 650}, {0, 900}}, kRays, {}), livery.main,
                       livery.bright);
    for (int i = 0; i < kRays; ++i) {
        const Vec3 tip{0, i % 2 ? 4300.0 : 5400.0, 0};
        const Mesh half = polygon({{0, 2700, 0}, {620, 2900, 0}, tip}, glow(livery.main).twoSided());
        sun += (half + half.mirrored().painted(glow(0xE87818).twoSided())).turned({kFullTurn * i / kRays});
    }
    return sun.turned({0, 90}).moved(kUp * 6400) + standing(squared({{1300, 0}, {350, 1100}, {0, 3600}}, kGold));
}

}  // namespace

Mesh crownOf(Side side) {
    constexpr Mesh (*kCrowns[])() = {greatFire, iceStack, jadeTree, goldenSun};
    return kCrowns[side]();
}

Mesh landmarkOf(Side side, Vec3 foot) {
    constexpr double kTier = 1800;
    Mesh mesh;
    double z = 0;
    for (const double half : {kShrineHalfWidth - 250, 3100.0, 2300.0}) {
        const double neck = z + kTier - kFriezeHeight;
        mesh += clad(sidesOf(squared({{half + 250, z}, {half, neck}})).moved(foot), Facing::Ashlar);
        mesh += clad(sidesOf(squared({{half, neck}, {half, z + kTier}})).moved(foot), Facing::Frieze);
        z += kTier;
        mesh += squared({{half, z}, {half + 150, z + 150}}, kLiveries[side].main).moved(foot);
    }
    return mesh + crownOf(side).moved(foot + kUp * z);
}

}  // namespace temple
