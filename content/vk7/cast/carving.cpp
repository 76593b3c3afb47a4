#include "content/vk7/cast/carving.h"

#include "content/kit/mesh/facets.h"

namespace cast {

Mesh stack(int sides, const std::vector<Slice>& slices) {
    std::vector<Ring> rings;
    for (const Slice& slice : slices) {
        rings.push_back(levelRing({0, slice.forward, slice.z}, slice.halfWidth, slice.halfDepth, sides));
    }
    return loft(rings, {}).painted([&](const Face& face) {
        const auto isBelow = [&](const Slice& slice) { return slice.z < face.centre().z; };
        return std::prev(std::find_if(slices.begin() + 1, slices.end() - 1, isBelow))->surface;
    });
}

Mesh barrel(int sides, const std::vector<Slice>& slices) { return stack(sides, slices).turned({.pitch = -90}); }

Mesh blade(Vec3 root, Vec3 tip, double halfWidth, Vec3 face, const Surface& surface) {
    constexpr double kWidestAt = 0.35, kRootShare = 0.55, kThickness = 0.3;
    const Vec3 across = unit(cross(tip - root, face)) * halfWidth;
    const Vec3 ridge = unit(cross(across, tip - root)) * (halfWidth * kThickness);
    const auto ring = [&](Vec3 centre, double size) {
        return Ring{centre + across * size, centre + ridge * size, centre - across * size, centre - ridge * size};
    };
    return loft({ring(root, kRootShare), ring(mix(root, tip, kWidestAt), 1), {tip}}, surface);
}

std::vector<Point> oval(Point centre, double radiusX, double radiusZ) {
    std::vector<Point> outline;
    for (const Vec3 point : levelRing({}, radiusX, radiusZ, 8)) outline.push_back(centre + Point{point.x, point.y});
    return outline;
}

std::vector<Point> star(Point centre, double outer, double inner, int points) {
    std::vector<Point> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = kFullTurn * i / (2 * points);
        outline.push_back(centre + Point{sine(angle), cosine(angle)} * (i % 2 ? inner : outer));
    }
    return outline;
}

// Front and back both catch some light, so that a figure is round from wherever it is seen.
Mesh moonlit(const Mesh& mesh, Color shadow) {
    const auto lightOn = [&](Vec3 normal) {
        return mix(shadow, kWhite, ramp(-0.75, 0.6, 0.65 * normal.z + 0.45 * std::abs(normal.y) + 0.2 * normal.x));
    };
    Mesh lit;
    for (const Facet& facet : facetsOf(mesh)) {
        Face face{{}, facet.surface};
        face.surface.color = kWhite;
        for (const auto& [position, normal, color] : facet.corners) {
            face.corners.push_back({position, facet.surface.isGlowing ? color : tinted(color, lightOn(normal))});
        }
        lit.faces.push_back(face);
    }
    return lit;
}

}  // namespace cast
