#include "content/kit/mesh/polygon.h"

#include "content/kit/base/require.h"

namespace kit {
namespace {

constexpr double kStraight = 1e-9;

Face faceOf(const Ring& ring, const Surface& surface) {
    Face face{{}, surface};
    for (const Vec3 point : ring) face.corners.push_back({point});
    return face;
}

Ring withoutRepeats(Ring ring) {
    const auto same = [](Vec3 a, Vec3 b) { return welded(a) == welded(b); };
    ring.erase(std::unique(ring.begin(), ring.end(), same), ring.end());
    if (ring.size() > 1 && same(ring.front(), ring.back())) ring.pop_back();
    return ring;
}

// A corner with its two neighbours.
Ring cornerAt(const Ring& ring, std::size_t i) {
    return {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
}

// Above 0 if the way from a over b to c bends left.
double bend(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) { return dot(cross(unit(b - a), unit(c - b)), normal); }

bool bulges(const Ring& corner, Vec3 normal) { return bend(corner[0], corner[1], corner[2], normal) > -kStraight; }

bool isConvex(const Ring& ring, Vec3 normal) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!bulges(cornerAt(ring, i), normal)) return false;
    }
    return true;
}

// A corner that can be cut off: it bulges, and no other point lies in its triangle.
std::size_t findEar(const Ring& ring, Vec3 normal) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Ring ear = cornerAt(ring, i);
        const auto inside = [&](Vec3 point) {
            return std::ranges::count(ear, point) == 0 && bulges({ear[0], ear[1], point}, normal) &&
                   bulges({ear[1], ear[2], point}, normal) && bulges({ear[2], ear[0], point}, normal);
        };
        if (bend(ear[0], ear[1], ear[2], normal) > kStraight && std::ranges::none_of(ring, inside)) return i;
    }
    fail("polygon", "its outline crosses itself");
}

}  // namespace

Mesh polygon(const Ring& outline, const Surface& surface) {
    Ring ring = withoutRepeats(outline);
    const Vec3 normal = faceOf(ring, surface).normal();
    Mesh mesh;
    if (normal == Vec3()) return mesh;
    while (!isConvex(ring, normal)) {
        const std::size_t ear = findEar(ring, normal);
        mesh.faces.push_back(faceOf(cornerAt(ring, ear), surface));
        ring.erase(ring.begin() + ear);
    }
    mesh.faces.push_back(faceOf(ring, surface));
    return mesh;
}

Ring shrunk(const Ring& ring, double distance) {
    const Vec3 normal = faceOf(ring, {}).normal();
    Ring result;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Ring corner = cornerAt(ring, i);
        const Vec3 before = cross(normal, unit(corner[1] - corner[0])),
                   after = cross(normal, unit(corner[2] - corner[1]));
        result.push_back(ring[i] + (before + after) * (distance / (1 + dot(before, after))));
    }
    return result;
}

}  // namespace kit
