#include "content/vk7/arena/sky.h"

#include "content/kit/base/random.h"
#include "content/vk7/arena/plan.h"
#include "content/vk7/arena/textures.h"

namespace temple {
namespace {

constexpr int kSkyTexels = 256;
constexpr Vec3 kGalacticPole{0.62, 0.5, 0.6};

// The domes are paraboloids about the eye: projecting a picture straight down on one stretches it evenly, where a
// sphere would smear it along the horizon.
Vec3 onDome(double x, double y) { return {x, y, (1 - x * x - y * y) / 2}; }

Vec3 directionAt(double u, double v) { return unit(onDome(2 * u - 1, 1 - 2 * v)); }

Vec3 towards(double heading, double elevation) { return Placement::turned({heading, elevation}).forward; }

// Each side's colour glows on the horizon behind it.
Color horizonAt(Vec3 direction) {
    Color color = 0x4C3490;
    for (const Side side : kEverySide) {
        const double nearness =
            smoothRamp(0.72, 1, dot(unit({direction.x, direction.y, 0}), towards(headingOf(side), 0)));
        color = mix(color, kLiveries[side].main * 0.8, 0.5 * nearness);
    }
    return color;
}

double inGalaxy(Vec3 direction) { return smoothRamp(0.36, 0, std::abs(dot(direction, unit(kGalacticPole)))); }

Mesh dome(const Surface& surface) {
    constexpr int kSides = 20, kBands = 5;
    const auto pointAt = [](double u, double v) {
        return onDome((1 - v) * sine(kFullTurn * u), (1 - v) * cosine(kFullTurn * u)) * kSkyRadius;
    };
    return sheet(kSides, kBands, pointAt, surface);
}

Mesh stars() {
    constexpr int kTries = 2600;
    constexpr Color kTints[] = {kWhite, kWhite, 0xB0C8FF, 0xFFE0B0, 0xC0FFF8};
    Random random(7);
    Mesh mesh;
    for (int i = 0; i < kTries; ++i) {
        const double elevation = degrees(std::asin(random.between(0.04, 1)));
        const Vec3 direction = towards(random.between(0, kFullTurn), elevation);
        if (random.unit() > mix(0.35, 1.0, inGalaxy(direction))) continue;
        const double brightness = mix(0.45, 1.0, std::pow(random.unit(), 2));
        const auto phase = static_cast<std::uint8_t>(i % 3 == 0 ? 1 + random.below(255) : 0);
        mesh.stars.push_back({direction * (0.45 * kSkyRadius), kTints[i % std::size(kTints)] * brightness, phase});
    }
    return mesh;
}

// A ball of radius 1 that is seen from -y, lit from the left.
Mesh globe(int sides, Color night, const std::function<Color(Vec3)>& groundAt) {
    return ellipsoid({1, 1, 1}, sides, glow(kWhite)).without(facing(kForward, 70)).shaded([&](Vec3 p, Vec3) {
        return mix(night, groundAt(p), smoothRamp(-0.25, 0.55, dot(p, {-0.75, -0.5, 0.4})));
    });
}

Mesh hung(const Mesh& body, double heading, double elevation, double degreesAcross) {
    constexpr double kDistance = 0.3 * kSkyRadius;
    return body.scaled(kDistance * sine(degreesAcross / 2)).moved(kForward * kDistance).turned({heading, elevation});
}

Mesh moon() {
    struct Crater {
        double x, z, radius;
    };
    constexpr Crater kCraters[] = {{-0.3, 0.42, 0.26},  {0.38, 0.2, 0.17}, {0.1, -0.42, 0.3},
                                   {-0.55, -0.2, 0.13}, {0.2, 0.68, 0.1},  {0.66, -0.25, 0.1}};
    const auto disc = [](Vec3 middle, double radius, int sides, Color color) {
        return polygon(uprightRing(middle, radius, radius, sides), glow(color).twoSided());
    };
    Mesh mesh = disc({0, 0.02, 0}, 1.07, 24, 0x6860B8) + disc({}, 1, 24, 0xFFFCF0);
    for (const auto& [x, z, radius] : kCraters) {
        mesh += disc({x, -0.02, z}, radius, 10, 0xC0C0E0) +
                disc({x + 0.12 * radius, -0.04, z - 0.12 * radius}, 0.8 * radius, 10, 0xDCDCF0);
    }
    return mesh.shaded([](Vec3 p, Vec3) { return mix(kWhite, 0x9898D8, ramp(-1.2, 1.4, p.x - 0.5 * p.z)); });
}

Mesh ringedPlanet() {
    constexpr int kSides = 28;
    const Mesh ball =
        globe(16, 0x241858, [](Vec3 p) { return mix(Color(0xF0A0B0), 0xA060C0, 0.5 + 0.5 * sine(620 * p.z)); });
    const auto ringAt = [](double u, double v) { return towards(kFullTurn * u, 0) * mix(1.35, 2.0, v); };
    const Mesh ring = sheet(kSides, 1, ringAt, glow(kWhite).twoSided()).shaded([](Vec3 p, Vec3) {
        return length(p) > 1.7 ? Color(0x8068B8) : Color(0xF0D0B0);
    });
    return (ball + ring).turned({0, 16, 22});
}

}  // namespace

Picture heavensPicture() {
    return Picture::shaded(kSkyTexels, kSkyTexels, [](double u, double v) {
        const Vec3 direction = directionAt(u, v);
        const double nebula = inGalaxy(direction) * smoothRamp(0.3, 0.8, clouds(u, v, 9, 5, 1));
        const double wisps = smoothRamp(0.5, 0.85, clouds(u, v, 6, 5, 9));
        Color color = mix(Color(0x201860), 0x0A0830, smoothRamp(0.1, 0.75, direction.z));
        color = mix(color, 0x40288C, 0.55 * wisps);
        color = mix(color, mix(Color(0xA048C0), 0x30A0D0, smoothRamp(0.35, 0.65, clouds(u, v, 5, 2, 2))), 0.7 * nebula);
        return mix(color, horizonAt(direction), std::pow(ramp(0.42, 0, direction.z), 1.8));
    });
}

Picture cloudSeaPicture() {
    return Picture::shaded(kSkyTexels, kSkyTexels, [](double u, double v) {
        const Vec3 direction = directionAt(u, v);
        const Vec3 below = direction * (0.16 / (std::max(direction.z, 0.0) + 0.2));
        const auto heightAt = [&](double shift) { return clouds(below.x + shift + 1, below.y + 1, 9, 4, 6); };
        const double light = smoothRamp(0.3, 0.75, heightAt(0)) + 2.2 * (heightAt(0) - heightAt(0.008));
        const Color cloud = gradientAt({0x140E44, 0x2C2070, 0x54409C, 0x9070C0}, light);
        return mix(horizonAt(direction), cloud, smoothRamp(0, 0.2, direction.z));
    });
}

Mesh sky() {
    Mesh mesh = dome(kHeavens) + dome(kCloudSea).scaled({1, 1, -1}) + stars() + hung(moon(), 33, 23, 9) +
                hung(ringedPlanet(), 228, 27, 11);
    mesh.isBackdrop = true;
    return mesh;
}

// A twisting shaft of light, with a white end that comes near just as the fall is over.
Mesh tunnel() {
    constexpr double kStart = -8000, kEnd = 175000, kRadius = 4200;
    constexpr int kSides = 12, kRings = 20;
    const auto pointAt = [](double u, double v) {
        const double angle = kFullTurn * (u + 1.5 * v), radius = kRadius * (1 + 0.18 * cosine(kRings * 180 * v));
        return Vec3{radius * cosine(angle), mix(kStart, kEnd, v), radius * sine(angle)};
    };
    constexpr Color kStripes[] = {kRune, 0x2848C8, kNight, 0xC048E0, 0x5028A0, kNight};
    Mesh shaft;
    for (int side = 0; side < kSides; ++side) {
        const Surface stripe = glow(kStripes[side % std::size(kStripes)]).twoSided();
        shaft += sheet(
            1, kRings, [&](double u, double v) { return pointAt((side + u) / kSides, v); }, stripe);
    }
    return shaft.shaded([](Vec3 p, Vec3) { return std::hypot(p.x, p.z) > kRadius ? Color(0x606080) : kWhite; }) +
           polygon(uprightRing({0, kEnd, 0}, 2 * kRadius, 2 * kRadius, kSides), glow(kWhite).twoSided());
}

}  // namespace temple
