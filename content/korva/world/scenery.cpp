// What stands by the track, each on the ground at its origin facing -y towards the track: torches, rock and
// crystal in the caves, tombs and bones in the crypts, trees, graves and lanterns in the wood, banners, braziers
// and statues in the keep, towers and flags on the walls. And the sky that hangs over the first stage.
#include <cmath>
#include <map>

#include "content/kit/base/random.h"
#include "content/kit/mesh/solids.h"
#include "content/korva/world/models.h"
#include "games/KORVA/defs/textures.h"

namespace world {
namespace {

Surface glow(Color color) { return Surface(color).glowing(); }

Mesh flame(double height) {
    return cone(90, 0, height, 6, glow(0xFFC040)) + cone(50, height * 0.1, height * 0.7, 5, glow(0xFFF0A0));
}

// A torch's flame wears the texture whose frames take turns (texanim.dbs), so that it flickers.
Mesh torch() {
    const Surface burning = Surface::texture(korva::TorchFlame - 1).glowing();
    return cylinder(60, 0, 2200, 6, Surface(0x3A2A1E)) + cylinder(140, 2200, 2450, 8, Surface(0x302824)) +
           flame(420).painted(burning).moved({0, 0, 2450});
}

Mesh stalagmites() {
    Mesh mesh;
    Random random(31);
    for (int i = 0; i < 5; ++i) {
        const double x = random.between(-900, 900), y = random.between(-700, 700);
        const double h = random.between(900, 3200), r = random.between(180, 420);
        mesh += cone(r, 0, h, 7, Surface(0x8A7060)).moved({x, y, 0});
    }
    return mesh.shadedUpwards(0x403028, 0xC0A890);
}

Mesh crystals() {
    Mesh mesh = ellipsoid({700, 600, 260}, 8, Surface(0x4A3E48));
    Random random(47);
    for (int i = 0; i < 6; ++i) {
        const double lean = random.between(-30, 30), turn = random.between(0, 360);
        const double h = random.between(700, 2000);
        const Mesh shard = cone(160, 0, h, 5, glow(i % 2 ? 0x60D0FF : 0xA070FF)).turned({turn, lean, 0});
        mesh += shard.moved({random.between(-400, 400), random.between(-300, 300), 100});
    }
    return mesh;
}

Mesh candle() {
    return cylinder(40, 0, 1500, 6, Surface(0x2A2420)) + cylinder(300, 1500, 1560, 8, Surface(0x2A2420)) +
           cylinder(70, 1560, 1800, 6, Surface(0xE8DCC0)) + flame(160).moved({0, 0, 1800}) +
           cylinder(70, 1560, 1700, 6, Surface(0xE8DCC0)).moved({200, 0, 0}) + flame(120).moved({200, 0, 1700});
}

Mesh tomb() {
    const Mesh base = box({-700, -1300, 0}, {700, 1300, 700}, Surface(0x7A7468), 40);
    const Mesh lid = box({-760, -1360, 700}, {760, 1360, 900}, Surface(0x8A8478), 60);
    const Mesh effigy = ellipsoid({300, 900, 160}, 8, Surface(0x9A9488)).moved({0, 0, 1000}) +
                        ellipsoid({220, 220, 200}, 8, Surface(0x9A9488)).moved({0, 950, 1050});
    return (base + lid + effigy).shadedUpwards(0x5A5650, kWhite);
}

Mesh bones() {
    Mesh mesh;
    Random random(53);
    for (int i = 0; i < 7; ++i) {
        const double x = random.between(-500, 500), y = random.between(-400, 400);
        mesh += ellipsoid({150, 170, 140}, 6, Surface(0xD8D0B8)).moved({x, y, 120.0 + 90 * (i % 3)});
        mesh += box({-30, -260, -30}, {30, 260, 30}, Surface(0xC8C0A8))
                    .turned({random.between(0, 180), 0, 0})
                    .moved({y, x, 60});
    }
    return mesh;
}

Mesh deadTree() {
    Mesh mesh =
        tube({{{0, 0, 0}, 340}, {{60, 0, 2500}, 220}, {{-80, 40, 5200}, 120}, {{0, 0, 7400}, 0}}, 7, Surface(0x2E2622));
    const double branches[][3] = {{40, 3200, 2600}, {160, 4200, 2200}, {280, 5200, 1800}, {100, 6000, 1400}};
    for (const auto& [turn, height, length] : branches) {
        const Vec3 out = Vec3{cosine(turn), sine(turn), 0.5} * length;
        mesh += tube({{{0, 0, height}, 110}, {out * 0.6 + Vec3{0, 0, height}, 60}, {out + Vec3{0, 0, height + 500}, 0}},
                     5, Surface(0x2E2622));
    }
    return mesh.shadedUpwards(0x141010, 0x6A5A50);
}

Mesh pine() {
    Mesh mesh = cylinder(200, 0, 2000, 6, Surface(0x2A201A));
    for (int i = 0; i < 4; ++i) mesh += cone(1700 - 330 * i, 1500 + 1500 * i, 3800 + 1500 * i, 8, Surface(0x1E3024));
    return mesh.shadedUpwards(0x101810, 0x50705A);
}

Mesh grave() {
    const Mesh stone = extrusion({{-450, -120}, {450, -120}, {450, 120}, {-450, 120}}, 0, 1300, Surface(0x707070), 30);
    const Mesh top = cylinder(450, -120, 120, 10, Surface(0x707070)).turned({0, 90, 0}).moved({0, 0, 1300});
    return (stone + top + box({-700, -900, 0}, {700, 900, 120}, Surface(0x3A3428))).shadedUpwards(0x3A3A40, 0xB0B0A8);
}

Mesh lantern() {
    return cylinder(70, 0, 2600, 6, Surface(0x24201C)) + box({-60, -60, 2500}, {60, 500, 2600}, Surface(0x24201C)) +
           box({-180, 320, 2000}, {180, 680, 2450}, glow(0xFFD070)) +
           cone(240, 2450, 2650, 4, Surface(0x24201C)).moved({0, 500, 0});
}

Mesh banner() {
    const Mesh pole = box({-600, -60, 5200}, {600, 60, 5320}, Surface(0x3A2A1E));
    const auto clothAt = [](double u, double v) {
        return Vec3{mix(-520, 520, u), 40 * std::sin(v * 9 + u * 2),
                    mix(1200, 5200, v) - (v < 0.15 ? 400 * std::abs(u - 0.5) : 0)};
    };
    const Mesh cloth = sheet(3, 6, clothAt, Surface(0x7A1418).twoSided()).shaded([](Vec3 p, Vec3) {
        return std::abs(p.x) < 160 && p.z > 3000 && p.z < 4200 ? Color(0xE0B040) : kWhite;
    });
    return pole + cloth;
}

Mesh brazier() {
    return cone(260, 0, 1300, 6, Surface(0x3A3430)) + cylinder(520, 1300, 1650, 10, Surface(0x4A4038)) +
           flame(700).moved({0, 0, 1650}) + flame(500).moved({200, 100, 1650}) + flame(450).moved({-180, -120, 1650});
}

Mesh statue() {
    const Mesh plinth = box({-700, -700, 0}, {700, 700, 1200}, Surface(0x6A6660), 60);
    const Mesh body = loft({levelRing({0, 0, 1200}, 450, 350, 8), levelRing({0, 0, 3200}, 380, 280, 8),
                            levelRing({0, 0, 3900}, 560, 300, 8), levelRing({0, 0, 4300}, 200, 200, 8)},
                           Surface(0x8A8680));
    const Mesh head = ellipsoid({230, 250, 300}, 8, Surface(0x8A8680)).moved({0, 0, 4600});
    const Mesh sword = box({-50, -40, 1300}, {50, 40, 3900}, Surface(0x9A9A9A)).moved({0, -420, 0});
    return (plinth + body + head + sword).shadedUpwards(0x3A3834, kWhite);
}

Mesh tower() {
    Mesh mesh = cylinder(1800, -12000, 9000, 12, Surface(0x6A6258)) + cone(2200, 9000, 14000, 12, Surface(0x3A2C40));
    for (int i = 0; i < 3; ++i)
        mesh += box({-150, -1850, 2000.0 + 2500 * i}, {150, -1750, 2900.0 + 2500 * i}, glow(0xFFC060));
    return mesh.moved({0, 0, 0}).shadedUpwards(0x2A2830, 0xA09888);
}

Mesh flag() {
    const auto clothAt = [](double u, double v) {
        return Vec3{mix(0, 1400, u), 90 * std::sin(u * 7), mix(3600, 4400, v)};
    };
    return cylinder(50, 0, 4500, 6, Surface(0x3A3430)) + sheet(5, 2, clothAt, Surface(0x6A1A60).twoSided());
}

}  // namespace

Mesh sceneryModel(std::string_view kind) {
    static const std::map<std::string_view, std::function<Mesh()>> makers = {
        {"torch", torch},   {"stalag", stalagmites}, {"crystal", crystals}, {"candle", candle}, {"tomb", tomb},
        {"bones", bones},   {"deadtree", deadTree},  {"pine", pine},        {"grave", grave},   {"lantern", lantern},
        {"banner", banner}, {"brazier", brazier},    {"statue", statue},    {"tower", tower},   {"flag", flag},
    };
    return makers.at(kind)();
}

// A dome of storm cloud over the hills, a thin moon, and the castle black against the glow in the far north.
Mesh firstStageSky() {
    constexpr double kRadius = 400000;
    const auto domeAt = [](double u, double v) {
        const double elevation = 90 * v - 8, turn = 360 * u;
        return Vec3{cosine(elevation) * sine(turn), cosine(elevation) * cosine(turn), sine(elevation)} * kRadius;
    };
    Mesh sky = sheet(16, 6, domeAt, glow(0x202040).twoSided()).shaded([](Vec3 p, Vec3) {
        const Vec3 d = unit(p);
        const double north = std::max(0.0, d.y);
        const double cloud = clouds(std::atan2(d.x, d.y) / 6.283 + 0.5, d.z, 6, 3, 11);
        return mix(mix(Color(0x3A2A50), Color(0x0C0C1C), ramp(0, 0.8, d.z)), Color(0x804060), 0.5 * north * (1 - d.z)) *
               (0.6 + 0.5 * cloud);
    });
    const Mesh moon = ellipsoid({9000, 9000, 9000}, 10, glow(0xE8E4D0)).moved(Vec3{-0.5, 0.6, 0.62} * (kRadius * 0.9));
    const Mesh keep = box({-9000, -2000, -2000}, {9000, 2000, 14000}, glow(0x06040A)) +
                      box({-16000, -2000, -2000}, {-11000, 2000, 26000}, glow(0x06040A)) +
                      box({11000, -2000, -2000}, {16000, 2000, 22000}, glow(0x06040A)) +
                      cone(3600, 26000, 36000, 8, glow(0x06040A)).moved({-13500, 0, 0});
    Mesh all = sky + moon + keep.moved({0, kRadius * 0.8, 0});
    all.isBackdrop = true;
    return all;
}

}  // namespace world
