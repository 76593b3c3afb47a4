#include <map>

#include "content/kit/base/random.h"
#include "content/kit/mesh/mesh.h"
#include "content/kit/mesh/polygon.h"

namespace kit {
namespace {

using Edge = std::pair<Vec3, Vec3>;

Edge edgeBetween(Vec3 a, Vec3 b) { return std::minmax({welded(a), welded(b)}); }

struct Mean {
    Vec3 sum;
    int count = 0;

    void add(Vec3 point) {
        sum += point;
        ++count;
    }
    Vec3 value() const { return sum * (1.0 / count); }
};

Mesh quartered(const Mesh& mesh, const std::function<Vec3(Vec3)>& vertexPoint,
               const std::function<Vec3(Vec3, Vec3)>& edgePoint) {
    Mesh result{{}, mesh.stars, mesh.isBackdrop};
    for (const Face& face : mesh.faces) {
        const std::size_t count = face.corners.size();
        Corner middle{face.centre()};
        for (std::size_t i = 0; i < count; ++i) middle.shade = mix(middle.shade, face.corners[i].shade, 1.0 / (i + 1));
        for (std::size_t i = 0; i < count; ++i) {
            const Corner& corner = face.corners[i];
            const auto halfwayTo = [&](std::size_t index) {
                const Corner& other = face.corners[index % count];
                return Corner{edgePoint(corner.position, other.position), mix(corner.shade, other.shade, 0.5)};
            };
            const Corner own{vertexPoint(corner.position), corner.shade};
            result.faces.push_back({{own, halfwayTo(i + 1), middle, halfwayTo(i + count - 1)}, face.surface});
        }
    }
    return result;
}

}  // namespace

Mesh Mesh::subdivided() const {
    return quartered(*this, std::identity(), [](Vec3 a, Vec3 b) { return mix(a, b, 0.5); });
}

// Catmull and Clark's subdivision. The rim of an open mesh stays where it is.
Mesh Mesh::rounded() const {
    std::map<Edge, Mean> facesAtEdge;
    std::map<Vec3, Mean> facesAtVertex, edgesAtVertex;
    for (const Face& face : faces) {
        Vec3 previous = face.corners.back().position;
        for (const Corner& corner : face.corners) {
            facesAtEdge[edgeBetween(previous, corner.position)].add(face.centre());
            facesAtVertex[welded(corner.position)].add(face.centre());
            previous = corner.position;
        }
    }
    for (const auto& [edge, neighbours] : facesAtEdge) {
        for (const Vec3 end : {edge.first, edge.second}) edgesAtVertex[end].add(mix(edge.first, edge.second, 0.5));
    }
    const auto vertexPoint = [&](Vec3 vertex) {
        const Mean &centres = facesAtVertex.at(welded(vertex)), &edges = edgesAtVertex.at(welded(vertex));
        if (centres.count != edges.count) return vertex;
        return (centres.value() + edges.value() * 2 + vertex * (edges.count - 3)) * (1.0 / edges.count);
    };
    const auto edgePoint = [&](Vec3 a, Vec3 b) {
        const Mean& centres = facesAtEdge.at(edgeBetween(a, b));
        return mix(mix(a, b, 0.5), centres.value(), centres.count == 2 ? 0.5 : 0);
    };
    return quartered(*this, vertexPoint, edgePoint);
}

Mesh Mesh::panelled(const FaceTest& where, double border, double rise, const Surface& panel) const {
    Mesh result = without(where);
    for (const Face& face : faces) {
        if (!where(face)) continue;
        const Ring rim = shrunk(Mesh{{face}}.points(), border);
        Face inner{face.corners, panel};
        for (std::size_t i = 0; i < rim.size(); ++i) inner.corners[i].position = rim[i] + face.normal() * rise;
        for (std::size_t i = 0; i < rim.size(); ++i) {
            const std::size_t next = (i + 1) % rim.size();
            result.faces.push_back(
                {{face.corners[i], face.corners[next], inner.corners[next], inner.corners[i]}, face.surface});
        }
        result.faces.push_back(inner);
    }
    return result;
}

Mesh Mesh::roughened(double amount, std::uint64_t seed) const {
    Random random(seed);
    std::map<Vec3, Vec3> shifts;
    return warped([&](Vec3 point) {
        const Vec3 shift{random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)};
        return point + shifts.try_emplace(welded(point), shift).first->second * amount;
    });
}

}  // namespace kit
