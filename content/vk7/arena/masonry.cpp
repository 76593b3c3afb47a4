#include "content/vk7/arena/masonry.h"

#include "content/kit/base/random.h"
#include "content/kit/picture/paint.h"
#include "content/vk7/arena/lighting.h"
#include "content/vk7/arena/plan.h"

namespace temple {
namespace {

constexpr int kCragSides = 16;

// `roundness` turns the ring from a square into a circle.
Ring cragRing(double halfSize, double z, double roundness, double jitter, Random& random) {
    Ring ring;
    for (int i = 0; i < kCragSides; ++i) {
        const double angle = kFullTurn * i / kCragSides;
        const double toSquare = 1 / std::max(std::abs(cosine(angle)), std::abs(sine(angle)));
        const double radius = halfSize * mix(toSquare, 1.1, roundness) + jitter * random.between(-1, 1);
        ring.emplace_back(radius * cosine(angle), radius * sine(angle), z + jitter * random.between(-1, 1));
    }
    return ring;
}

Mesh triangulated(const Mesh& mesh) {
    Mesh result;
    for (const auto& [corners, surface] : mesh.faces) {
        for (std::size_t i = 2; i < corners.size(); ++i)
            result.faces.push_back({{corners[0], corners[i - 1], corners[i]}, surface});
    }
    return result;
}

Mesh tongue(double radius, double height, double sway) {
    const std::vector<Color> heat = {0xFFF8C0, 0xFFD040, kFire, 0xE02818};
    return lathe({{0.6 * radius, 0}, {radius, 0.22 * height}, {0.5 * radius, 0.6 * height}, {0, height}}, 4,
                 glow(kWhite))
        .without(facing(-kUp, 1))
        .warped([=](Vec3 p) {
            const double rise = p.z / height;
            return Placement::turned({80 * rise}).point(p) + Vec3{sway * radius * sine(230 * rise), 0, 0};
        })
        .shaded([&](Vec3 p, Vec3) { return gradientAt(heat, p.z / height); });
}

}  // namespace

Mesh standing(const Mesh& solid) { return solid.without(facing(-kUp, 1)); }
Mesh sidesOf(const Mesh& solid) { return standing(solid).without(facing(kUp, 1)); }

Mesh squared(const std::vector<Point>& profile, const Surface& surface) {
    return lathe(profile, 4, surface).scaled({std::numbers::sqrt2, std::numbers::sqrt2, 1});
}

Mesh pavement(double halfSize, int tiles) {
    const auto pointAt = [=](double u, double v) { return Vec3{2 * u - 1, 2 * v - 1, 0} * halfSize; };
    return clad(sheet(tiles, tiles, pointAt, {}), Facing::Paving);
}

Mesh wall(Vec3 low, Vec3 high, double friezeFoot, int bays) {
    constexpr Vec3 kOverhang{90, 90, 0};
    const Vec3 size = high - low;
    const Vec3 along = size.x > size.y ? kRight : kForward, bay = along * (dot(size, along) / bays);
    const auto course = [&](Vec3 from, Vec3 to, double bottom, double top) {
        return box({from.x, from.y, bottom}, {to.x, to.y, top}, {});
    };
    const Mesh blocks =
        sidesOf(course(low, high - bay * (bays - 1), low.z, friezeFoot))
            .repeated(bays, bay)
            .without([&](const Face& face) {
                const double way = dot(face.centre() - low, along);
                return std::abs(dot(face.normal(), along)) > 0.5 && way > 1 && way < dot(size, along) - 1;
            });
    const double friezeTop = friezeFoot + kFriezeHeight;
    return clad(blocks, Facing::Ashlar) + clad(sidesOf(course(low, high, friezeFoot, friezeTop)), Facing::Frieze) +
           course(low - kOverhang, high + kOverhang, friezeTop, high.z).painted(kStone * 0.85);
}

Mesh column(Vec3 foot, double height) {
    const Mesh shaft = sidesOf(lathe({{480, 0}, {450, height / 2}, {360, height - 500}}, 6, kStone)).moved(foot);
    const Mesh capital = sidesOf(squared({{270, height - 560}, {480, height - 160}, {480, height}}, kGold));
    const Mesh ring = sidesOf(lathe({{kColumnRadius, kParapetHeight - 100}, {480, kParapetHeight + 300}}, 6, kGold));
    return shaft.shadedUpwards(0x8080B0, kWhite) + (ring + capital).moved(foot);
}

Mesh arch(Vec3 from, Vec3 to, double rise) {
    constexpr double kHalfDepth = 300, kLintel = 450;
    const double half = length(to - from) / 2;
    const std::vector<Point> outline = {
        {0, rise},          {0.42 * half, 0.78 * rise}, {0.72 * half, 0.42 * rise},
        {0.84 * half, 0},   {half + kHalfDepth, 0},     {half + kHalfDepth, rise + kLintel},
        {0, rise + kLintel}};
    const Placement placement = Placement::facing(mix(from, to, 0.5), to).carry(Placement::turned({90}));
    const Mesh stone = frontExtrusion(outline, -kHalfDepth, kHalfDepth, {}).without(facing(-kRight, 1)).withMirror();
    const Mesh keystone = ellipsoid({260, kHalfDepth + 160, 380}, 4, {}).moved({0, 0, rise + 60});
    const Mesh cornice = box({-half - 420, -420, rise + kLintel}, {half + 420, 420, rise + kLintel + 200}, kGold);
    return clad(stone.placed(placement), Facing::Ashlar) +
           (faceted(keystone, kRune * 0.6, kRune) + cornice).placed(placement);
}

Mesh spire(Vec3 foot, double halfWidth, double height, Color roof) {
    const Mesh eaves = squared({{0.8 * halfWidth, 0}, {1.15 * halfWidth, 0.1 * height}}, kGold);
    const Mesh slates =
        squared({{1.15 * halfWidth, 0.1 * height}, {0.45 * halfWidth, 0.4 * height}, {0, height}}, roof);
    return (sidesOf(eaves) + standing(slates).shadedUpwards(0xA0A0A0, kWhite)).moved(foot);
}

Mesh banner(Side side, Vec3 top, double turn) {
    const double x = kBannerSize.x / 2, drop = kBannerSize.y;
    const Placement placement = Placement::turned({turn}, top);
    const Mesh cloth = polygon({{-x, 0, 0}, {-x, 0, -0.8 * drop}, {0, 0, -drop}, {x, 0, -0.8 * drop}, {x, 0, 0}}, {});
    const Mesh pole = box({-x - 160, -90, -60}, {x + 160, 90, 100}, kGold).without(facing(kForward));
    return selfLit(clad(cloth.placed(placement), bannerOf(side))) + pole.placed(placement);
}

Mesh flame(double radius, double height) {
    const Mesh outer = tongue(0.55 * radius, 0.6 * height, 0.6).moved({0.5 * radius, 0, 0});
    return tongue(0.8 * radius, height, 0.35) + outer.turned({20}).around(2);
}

Mesh fireBowl(double radius) {
    const Mesh bowl = lathe({{0.35, 0}, {0.9, 0.4}, {1, 0.7}}, 6, kGold).painted(facing(kUp, 1), glow(0xFF5010));
    return (standing(bowl).shadedUpwards(0x906040, kWhite) + flame(0.75, 2.3).moved({0, 0, 0.65})).scaled(radius);
}

Mesh crystal(double radius, double height, Color shadow, Color highlight) {
    return faceted(standing(lathe({{0.6 * radius, 0}, {radius, 0.7 * height}, {0, height}}, 5, {})), shadow, highlight)
        .shadedUpwards(0x8888C0, kWhite);
}

Mesh sparks(Vec3 halfSize, int count, Color color, std::uint64_t seed) {
    Random random(seed);
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        const Vec3 place{random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)};
        mesh.stars.push_back({place, color, static_cast<std::uint8_t>(1 + random.below(255))});
    }
    return mesh.scaled(halfSize);
}

Mesh crag(Vec3 top, double halfSize, double depth, Color veins, std::uint64_t seed) {
    Random random(seed);
    const double jitter = halfSize / 16;
    const std::vector<Ring> rings = {cragRing(halfSize, 0, 0, 0, random),
                                     cragRing(0.98 * halfSize, -0.2 * depth, 0.4, jitter, random),
                                     cragRing(0.68 * halfSize, -0.46 * depth, 0.8, jitter, random),
                                     cragRing(0.34 * halfSize, -0.72 * depth, 1, jitter, random),
                                     {{0, 0, -depth}}};
    Mesh rock = triangulated(loft(rings, {}).without(facing(kUp, 1)));
    Mesh gems;
    for (std::size_t i = 0; i < kCragSides; i += 2) {
        const Vec3 root = rings[1 + i / 2 % 2][i];
        const Vec3 tip{0.9 * root.x, 0.9 * root.y, root.z - depth * random.between(0.25, 0.45)};
        const Vec3 base{0.82 * root.x, 0.82 * root.y, root.z + jitter};
        rock += tube({{base, 2.6 * jitter}, {tip, 0}}, 4, {});

        const Placement outwards =
            Placement::turned({kFullTurn * (i + 1) / kCragSides - 90, -125}, rings[2][i + 1] * 0.93);
        gems += crystal(0.7 * jitter, jitter * random.between(3, 5), veins * 0.6, veins).placed(outwards);
    }
    // The clouds below throw a rosy light up.
    const auto shadeAt = [&](Vec3 p, Vec3 normal) {
        const Color height = mix(Color(0x9890D8), 0xE098C0, ramp(top.z, top.z - depth, p.z));
        return height * (0.72 + 0.28 * dot(normal, {0.8, -0.5, 0.3}));
    };
    return clad(rock.moved(top), Facing::Rock).shaded(shadeAt) + gems.moved(top);
}

}  // namespace temple
