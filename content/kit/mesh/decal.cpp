#include "content/kit/mesh/decal.h"

#include "content/kit/mesh/polygon.h"

namespace kit {
namespace {

constexpr double kEdgeOn = 0.05;  // a face whose normal points forward by less takes no marking

// What is left of a convex loop on the side of a plane that `inwards` points to.
Ring cutBy(const Ring& ring, Vec3 onPlane, Vec3 inwards) {
    Ring kept;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec3 from = ring[i], to = ring[(i + 1) % ring.size()];
        const double before = dot(from - onPlane, inwards), after = dot(to - onPlane, inwards);
        if (before >= 0) kept.push_back(from);
        if (before * after < 0) kept.push_back(mix(from, to, before / (before - after)));
    }
    return kept;
}

Ring within(Ring ring, const Face& stencil) {
    Vec3 previous = stencil.corners.back().position;
    for (const Corner& corner : stencil.corners) {
        ring = cutBy(ring, previous, cross(stencil.normal(), corner.position - previous));
        previous = corner.position;
    }
    return ring;
}

}  // namespace

Mesh decal(const Mesh& onto, const std::vector<Point>& view, const Surface& surface, double lift) {
    Ring outline;
    for (const auto [x, z] : view) outline.emplace_back(x, 0, z);
    const Mesh stencils = polygon(outline, surface);

    Mesh marking;
    for (const Face& face : onto.faces) {
        if (face.normal().y < kEdgeOn) continue;
        for (const Face& stencil : stencils.faces) {
            Face piece{{}, surface};
            for (const Vec3 point : within(Mesh{{face}}.points(), stencil)) piece.corners.push_back({point});
            if (piece.corners.size() >= 3 && piece.normal() != Vec3()) marking.faces.push_back(piece);
        }
    }
    return marking.moved(kForward * lift);
}

}  // namespace kit
