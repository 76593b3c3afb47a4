#include "content/vk7/pictures/shrine.h"

#include "content/kit/mesh/solids.h"

namespace pictures {
namespace {

constexpr Color kStone = 0xB4B0E8;
constexpr Color kDarkStone = 0x6A62B0;

Surface glow(Color color) { return Surface(color).glowing(); }

Mesh floatingRock(std::uint64_t seed) {
    const Mesh core = lathe({{96, -10}, {88, -34}, {58, -62}, {34, -100}, {0, -150}}, 9, kDarkStone);
    const Mesh fangs = cone(26, -24, -92, 5, kDarkStone).moved({62, 0, 0}).around(5);
    return (core + fangs).roughened(8, seed).shadedUpwards(0x504080, kWhite).moved({0, 0, -6});
}

Mesh terrace() {
    const Mesh runes = box({-4, 101, -11}, {4, 104, -5}, glow(kRune));
    return cylinder(102, -15, -2, 16, kDarkStone) + cylinder(106, -2, 1, 16, kGold) + cylinder(101, 1, 2, 16, kStone) +
           runes.around(16);
}

Mesh column(double height) {
    return lathe({{8, 0}, {8, 4}, {5.5, 6}, {4.5, height - 6}}, 8, kStone) +
           lathe({{4.5, height - 6}, {8, height}}, 8, kGold);
}

Mesh brazier() {
    return lathe({{6, 0}, {3, 4}, {3, 16}, {8, 22}}, 6, kBrass) +
           lathe({{4, 22}, {7, 27}, {3, 35}, {0, 44}}, 5, glow(kWhite)).shadedUpwards(0xFFF080, 0xFF4010);
}

Mesh dome() {
    const Mesh cornice = cylinder(60, 0, 9, 16, kDarkStone) + cylinder(65, 9, 12, 16, kGold);
    const Mesh runes = box({-4, 59, 3}, {4, 61, 7}, glow(kRune)).around(16);
    const Mesh roof = lathe({{54, 12}, {52, 26}, {40, 42}, {20, 53}, {7, 62}}, 16, 0x38B8C8);
    return cornice + runes + roof + lathe({{9, 60}, {4, 66}, {7, 71}, {2, 77}, {0, 100}}, 6, kGold);
}

// Rings of flagstones, two of them inlaid.
Mesh paving(double radius) {
    constexpr int kRings = 14, kStones = 32;
    const Mesh stones = sheet(
        kStones, kRings,
        [radius](double u, double v) {
            return Vec3{sine(u * kFullTurn), cosine(u * kFullTurn), 0} * (radius * mix(0.001, 1, v));
        },
        kStone);
    return stones.painted([radius](const Face& face) -> Surface {
        const Vec3 at = face.centre();
        const int ring = length(at) / radius * kRings,
                  stone = (degrees(std::atan2(at.y, at.x)) + 180) / kFullTurn * kStones;
        if (ring == 5 && stone % 2 == 0) return glow(kRune * 0.75);
        if (ring == kRings - 1) return kGold;
        return (ring / 2 + stone / 2) % 2 == 0 ? kDarkStone : mix(kDarkStone, kStone, 0.3);
    });
}

}  // namespace

Mesh greatShrine() {
    constexpr double kFloor = 12, kColumnHeight = 62;
    const Mesh steps = cylinder(76, 2, 7, 16, kStone) + cylinder(66, 7, kFloor, 16, kStone);
    const Mesh colonnade = column(kColumnHeight).moved({52, 0, kFloor}).around(8).turned({22.5});
    const Mesh altar = lathe({{14, kFloor}, {8, 22}, {17, 28}}, 8, kBrass);
    const Mesh egg =
        lathe({{0, 27}, {9, 31}, {12, 40}, {9, 52}, {0, 60}}, 10, glow(kWhite)).shadedUpwards(0xFFA020, 0xFFFFD0);
    return floatingRock(1) + terrace() + steps + colonnade + altar + egg +
           dome().moved({0, 0, kFloor + kColumnHeight}) + brazier().moved({90, 0, 2}).around(6);
}

Mesh beaconIsle(Color crystal, std::uint64_t seed) {
    const Mesh plinth =
        lathe({{46, 2}, {46, 14}, {32, 14}, {24, 56}}, 4, kStone) + lathe({{24, 56}, {36, 66}}, 4, kGold);
    const Mesh gem = lathe({{0, 72}, {28, 112}, {0, 190}}, 5, glow(kWhite)).shaded([crystal](Vec3, Vec3 normal) {
        return gradientAt({crystal * 0.55, crystal, mix(crystal, kWhite, 0.7)}, 0.5 - 0.6 * normal.x + 0.2 * normal.z);
    });
    const Mesh obelisk = lathe({{10, 2}, {7, 58}}, 4, kStone) + cone(7, 58, 74, 4, kGold);
    return floatingRock(seed) + terrace() + (plinth + gem + obelisk.moved({80, 0, 0}).around(4)).turned({seed * 20.0});
}

Mesh court() {
    constexpr double kRadius = 9500, kToFigures = 80;
    const auto atEdge = [](const Mesh& mesh, double turn) {
        return mesh.scaled(kToFigures).moved({0, 0.9 * kRadius, 0}).turned({turn}).withMirror();
    };
    const Mesh spire =
        column(64) + lathe({{0, 66}, {5, 73}, {0, 88}}, 4, glow(kWhite)).shadedUpwards(0x1890B0, 0xA0FFF0);
    return paving(kRadius) + atEdge(spire, 48) + atEdge(spire, 80) + atEdge(brazier(), 30) + atEdge(brazier(), 64);
}

Mesh nest() {
    constexpr Color kShells[] = {0xFF3830, 0x38E060, 0x4080FF, 0xFFE030};
    const Mesh twig = tube({{{850, -750, 620}, 0}, {{1080, 0, 860}, 95}, {{1050, 700, 1120}, 0}}, 4, kBrass);
    Mesh mesh = lathe({{900, 0}, {900, 150}, {550, 250}, {650, 500}}, 8, kStone) +
                lathe({{600, 480}, {1050, 950}}, 10, 0x6A3810) + twig.around(13) +
                twig.mirrored().scaled(0.93).painted(kGold * 0.85).around(9);
    for (double turn = 25; const Color shell : kShells) {
        const Mesh egg =
            lathe({{0, 0}, {240, 90}, {330, 330}, {250, 650}, {120, 810}, {0, 850}}, 12, Surface(shell).smooth());
        mesh += egg.moved({520, 0, 850}).turned({turn});
        turn += 90;
    }
    return mesh;
}

Look moonlight() {
    Look look;
    look.towardsLight = Vec3{-0.75, -0.5, 0.4};
    look.ambient = 0.2;
    look.directional = 0.9;
    return look;
}

}  // namespace pictures
