// The eggs, and the nests and targets that hold them.
#include "content/kit/base/random.h"
#include "content/vk7/arena/lighting.h"
#include "content/vk7/arena/masonry.h"
#include "content/vk7/arena/plan.h"
#include "content/vk7/arena/props.h"

namespace temple {
namespace {

constexpr double kTargetRadius = 480;

Mesh shell(Color shadow, Color color, Color band) {
    const std::vector<Point> profile = {{0, -215}, {125, -175}, {190, -60}, {188, 10}, {150, 130}, {80, 230}, {0, 265}};
    const auto inBand = [](const Face& face) { return face.centre().z > -60 && face.centre().z < 10; };
    return lathe(profile, 8, Surface(color).smooth()).painted(inBand, glow(band)).shadedUpwards(shadow, kWhite);
}

Mesh twigs(double radius, double height, int count, Random& random) {
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        const Vec3 from{-520, radius * random.between(0.85, 1.05), height + random.between(-150, 60)};
        const Vec3 to{random.between(550, 800), radius * random.between(0.85, 1.1), height + random.between(-60, 190)};
        const Surface bark = i % 3 == 0 ? Surface(0xE0B060) : Surface::pen(0, kWhite * random.between(0.7, 1));
        mesh += tube({{from, 62}, {to, 0}}, 3, bark).turned({kFullTurn * i / count + height});
    }
    return mesh;
}

Mesh blot(double radius, double z, Color color) {
    constexpr int kPoints = 30;
    Ring outline;
    for (int i = 0; i < kPoints; ++i) {
        const double turn = kFullTurn * i / kPoints;
        const double reach = radius * (1 + 0.16 * sine(5 * turn) + 0.14 * sine(3 * turn + 50) + 0.1 * sine(2 * turn));
        outline.push_back(Placement::turned({turn}).point({reach, 0, z}));
    }
    return polygon(outline, color);
}

// A bull's-eye that faces -y.
Mesh roundel(double radius, const std::vector<Color>& rings) {
    Mesh mesh;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const double size = radius * (rings.size() - i) / rings.size();
        mesh += polygon(levelRing(kUp * (12.0 * i), size, size, 12), glow(rings[i]));
    }
    return mesh.turned({0, 90});
}

Mesh lantern() {
    constexpr double kFoot = -420, kHead = 480;
    const Mesh bar = sidesOf(cylinder(45, kFoot, kHead, 3, kGold)).moved({kTargetRadius, 0, 0});
    const Mesh hoop = sidesOf(cylinder(kTargetRadius + 50, kFoot - 60, kFoot + 50, 6, Surface(kGold).twoSided()));
    const Mesh roof = lathe({{kTargetRadius + 90, kHead}, {220, kHead + 230}, {0, kHead + 600}}, 6, kGold);
    const Mesh veil =
        sidesOf(cylinder(kTargetRadius, kFoot, kHead, 6, Surface::material(vk7::Material::Veil).glowing()));
    return moonlit(bar.around(6) + hoop + roof) + veil;
}

}  // namespace

Mesh egg(vk7::EggKind kind) {
    if (kind == vk7::EggKind::Golden) {
        // The rules lay it only 110 above the floor, so it is lifted to stand clear.
        const Mesh golden = faceted(shell(kWhite, kWhite, kWhite), 0xC07010, 0xFFF0A0).scaled(1.15).moved(kUp * 135);
        return golden + sparks({420, 420, 500}, 30, kPaleGold, 29).moved(kUp * 450);
    }
    constexpr std::array<Color, vk7::kTeamCount> kShadows{0xB09090, 0x90B090, 0x9090C0, 0xC0A880};
    constexpr std::array<Color, vk7::kTeamCount> kBands{0xFFD0B0, 0xE0FFC0, 0xC0E8FF, 0xFFFFE8};
    const int team = vk7::teamIndex(kind);
    return shell(kShadows.at(team), kShells.at(team), kBands.at(team));
}

Mesh splat() {
    constexpr double kLift = 80;  // above every inlay of the floors
    const Mesh yolk = lathe({{190, kLift}, {140, kLift + 90}, {0, kLift + 130}}, 8, Surface(0xFFB018).smooth());
    const Mesh shard =
        polygon({{380, -90, kLift}, {560, 0, kLift + 170}, {400, 110, kLift}}, Surface(0xF0E0C8).twoSided());
    return blot(540, kLift, 0xF8F8E8) + standing(yolk).moved({50, 30, 0}) + shard + shard.turned({100}) +
           shard.scaled({1.5, 1, 1}).turned({215});
}

// A bowl of twigs on a pedestal, held by four tusks. In the lesson they reach up round an egg that floats.
Mesh nest() {
    constexpr double kBed = 1740;
    Random random(31);
    const Mesh pedestal = sidesOf(lathe({{980, 0}, {940, 220}, {520, 420}, {400, 1000}}, 8, {}));
    const Mesh collar = sidesOf(lathe({{400, 1000}, {470, 1130}}, 8, glow(kRune)));
    const Mesh bowl =
        standing(lathe({{470, 1130}, {820, 1400}, {900, kBed + 40}, {620, kBed}}, 8, Surface::pen(0, 0xA0A0A0)))
            .painted(facing(kUp, 1), Surface::pen(0, 0x585858));
    const Mesh tusk =
        tube({{{480, 0, 750}, 130}, {{1120, 0, 1350}, 120}, {{1220, 0, 2050}, 85}, {{950, 0, 2750}, 0}}, 4, kGold);
    const Mesh whole = clad(pedestal, Facing::Ashlar) + collar + bowl + tusk.turned({45}).around(4) +
                       twigs(720, 1400, 9, random) + twigs(860, 1600, 11, random) + twigs(820, kBed + 10, 11, random);
    return moonlit(whole).moved(-kUp * kNestOrigin);
}

Mesh target(bool withEgg) {
    const Mesh stand = moonlit(standing(lathe({{480, -1000}, {170, -800}, {130, -520}, {400, -330}}, 6, kGold)));
    if (!withEgg) return stand + polygon(levelRing(-kUp * 320, 300, 300, 6), kNight);
    return stand + shell(0xC0A0E0, kWhite, kRune).scaled(1.45);
}

Mesh cage(Color gem) { return lantern() + roundel(250, {kGold, kNight, gem}).moved({0, -kTargetRadius, 0}); }

Mesh beginnerTarget() {
    constexpr Color kRed = 0xF02828;
    return lantern() + roundel(640, {kGold, kRed, kWhite, kRed, kWhite, kRed}).moved({0, -kTargetRadius - 70, 60});
}

}  // namespace temple
