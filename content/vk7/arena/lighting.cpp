#include "content/vk7/arena/lighting.h"

namespace temple {
namespace {

constexpr Color kShadow = 0x4C50A8;
constexpr Color kMoonlight = 0xA4B0F4;
constexpr Color kTrimShadow = 0x988090;  // gold would turn muddy in blue light
constexpr Vec3 kTowardsMoon{0.55, -0.6, 0.58};

double moonOn(Vec3 normal) { return ramp(-0.7, 0.9, dot(normal, kTowardsMoon)); }

Color lightAt(Vec3 position, Vec3 normal, const Lamps& lamps) {
    const bool isWall = std::abs(normal.z) < 0.5;
    const double openness = isWall && position.z > -1 ? mix(0.6, 1.0, ramp(0, 2400, position.z)) : 1;
    Color light = tinted(mix(kShadow, kMoonlight, moonOn(normal)), lamps.cast) * (normal.z > 0.99 ? 0.8 : openness);
    for (const Lamp& lamp : lamps.all) {
        const Vec3 toLamp = lamp.position - position;
        const double nearness = smoothRamp(lamp.reach, 0, length(toLamp));
        const double share = nearness * ramp(-0.5, 0.3, dot(normal, unit(toLamp)));
        light = mix(light, mix(lamp.color, kWhite, 0.22), share);
    }
    return light;
}

}  // namespace

Lamps& Lamps::withMirror(const Lamp& lamp) {
    const auto [x, y, z] = lamp.position;
    all.insert(all.end(), {lamp, {{-x, y, z}, lamp.reach, lamp.color}});
    return *this;
}

Lamps& Lamps::fourWays(const Lamp& lamp) {
    for (const double turn : {0, 90, 180, 270}) {
        all.push_back({Placement::turned({turn}).point(lamp.position), lamp.reach, lamp.color});
    }
    return *this;
}

Mesh moonlit(const Mesh& mesh, const Lamps& lamps) {
    Mesh result = mesh;
    for (Face& face : result.faces) {
        if (face.surface.isGlowing) continue;
        const Vec3 normal = face.normal();
        const bool isStone = face.surface.kind == Surface::Kind::Texture;
        for (auto& [position, shade] : face.corners) {
            shade =
                tinted(shade, isStone ? lightAt(position, normal, lamps) : mix(kTrimShadow, kWhite, moonOn(normal)));
        }
    }
    return result;
}

Mesh selfLit(const Mesh& mesh) {
    return mesh.painted([](const Face& face) { return face.surface.glowing(); });
}

Mesh faceted(const Mesh& mesh, Color shadow, Color highlight) {
    return mesh.painted([&](const Face& face) { return glow(mix(shadow, highlight, moonOn(face.normal()))); });
}

}  // namespace temple
