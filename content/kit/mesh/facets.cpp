#include "content/kit/mesh/facets.h"

#include <map>

namespace kit {
namespace {

// A smooth face at a vertex, weighted by the angle of its corner there.
struct Neighbour {
    Vec3 normal;
    double weight;
};

std::map<Vec3, std::vector<Neighbour>> smoothNeighbours(const Mesh& mesh) {
    std::map<Vec3, std::vector<Neighbour>> neighbours;
    for (const Face& face : mesh.faces) {
        if (face.surface.crease == 0) continue;
        const std::size_t count = face.corners.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Vec3 here = face.corners[i].position;
            const auto towards = [&](std::size_t index) { return unit(face.corners[index % count].position - here); };
            const double angle = std::acos(std::clamp(dot(towards(i + 1), towards(i + count - 1)), -1.0, 1.0));
            neighbours[welded(here)].push_back({face.normal(), angle});
        }
    }
    return neighbours;
}

Vec3 blendedNormal(Vec3 own, double crease, const std::vector<Neighbour>& neighbours) {
    Vec3 sum;
    for (const auto& [normal, weight] : neighbours) {
        if (dot(own, normal) >= cosine(crease)) sum += normal * weight;
    }
    return length(sum) > 0 ? unit(sum) : own;
}

bool isFlat(const Face& face) {
    constexpr double kTolerance = 0.002;
    const Vec3 normal = face.normal(), centre = face.centre();
    return std::ranges::all_of(face.corners, [&](const Corner& corner) {
        return std::abs(dot(unit(corner.position - centre), normal)) < kTolerance;
    });
}

void addAsFan(std::vector<Facet>& facets, const Facet& whole, std::size_t mostCorners) {
    const auto& corners = whole.corners;
    for (std::size_t first = 1; first + 1 < corners.size(); first += mostCorners - 2) {
        Facet piece{{corners[0]}, whole.surface};
        const std::size_t end = std::min(first + mostCorners - 1, corners.size());
        piece.corners.insert(piece.corners.end(), corners.begin() + first, corners.begin() + end);
        facets.push_back(std::move(piece));
    }
}

}  // namespace

std::vector<Facet> facetsOf(const Mesh& mesh) {
    auto neighbours = smoothNeighbours(mesh);
    std::vector<Facet> facets;
    for (const Face& face : mesh.faces) {
        const Vec3 normal = face.normal();
        if (normal == Vec3()) continue;
        Facet whole{{}, face.surface};
        for (const Corner& corner : face.corners) {
            const Vec3 position = welded(corner.position);
            const double crease = face.surface.crease;
            whole.corners.push_back({position,
                                     welded(crease > 0 ? blendedNormal(normal, crease, neighbours[position]) : normal),
                                     tinted(face.surface.color, corner.shade)});
        }
        addAsFan(facets, whole, isFlat(face) ? reg::model_file::kMaxCorners : 3);
    }
    return facets;
}

}  // namespace kit
