#include "tools/polywend/mesh.h"

#include <algorithm>

#include "tools/polywend/face_pairing.h"
#include "tools/polywend/fatal_error.h"

namespace polywend {
namespace {

std::vector<MeshFace> mergeFaces(const Mesh& mesh, const Settings& settings) {
    std::vector<MeshFace> faces = mesh.faces;
    if (settings.merging == Merging::None) return faces;
    for (int pass = 0; pass < settings.maxPasses; ++pass) {
        FacePairing pairing(mesh.vertices.points, faces, settings);
        bool changed = false;
        for (int face = 0; face < std::ssize(faces); ++face) changed |= pairing.MESH_combine_faces(face);
        if (!changed) break;
        faces = pairing.mergedFaces();
    }
    return faces;
}

// Returns the points that the faces use, in their old order, and renumbers the faces' corners to suit.
std::vector<Vector> keepUsedPoints(const std::vector<Vector>& points, std::vector<MeshFace>& faces) {
    std::vector<bool> used(points.size());
    for (const MeshFace& face : faces) {
        for (const VertexIndex corner : face.corners) used[corner] = true;
    }
    std::vector<Vector> kept;
    std::vector<VertexIndex> keptIndex(points.size());
    for (std::size_t point = 0; point < points.size(); ++point) {
        keptIndex[point] = static_cast<VertexIndex>(kept.size());
        if (used[point]) kept.push_back(points[point]);
    }
    for (MeshFace& face : faces) {
        for (VertexIndex& corner : face.corners) corner = keptIndex[corner];
    }
    return kept;
}

struct Box {
    Vector low;
    Vector high;
};

Box boundingBox(const std::vector<Vector>& points) {
    constexpr float kFar = 1e9F;
    Box box{{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}};
    for (const Vector& point : points) {
        for (const Axis axis : kAxes) {
            box.low[axis] = std::min(box.low[axis], point[axis]);
            box.high[axis] = std::max(box.high[axis], point[axis]);
        }
    }
    return box;
}

Vector newOrigin(const Box& box, const Settings& settings) {
    Vector origin{};
    for (const Axis axis : kAxes) {
        if (settings.centre) origin[axis] = (box.low[axis] + box.high[axis]) / 2;
        if (settings.origin[axis] == OriginMove::ToPositiveEnd) origin[axis] = box.high[axis];
        if (settings.origin[axis] == OriginMove::ToNegativeEnd) origin[axis] = box.low[axis];
    }
    return origin;
}

void printVector(const char* caption, const Vector& v) { pc::print("\t%s: %f %f %f\n", caption, v[X], v[Y], v[Z]); }

void moveOrigin(std::vector<Vector>& points, const Settings& settings) {
    const Box box = boundingBox(points);
    const Vector origin = newOrigin(box, settings);
    for (Vector& point : points) point = point - origin;
    printVector("Moved origin by", Vector{} - origin);
    printVector("Bounding box is", box.low - origin);
    printVector("             to", box.high - origin);
}

}  // namespace

std::optional<VertexIndex> MESH_find_vertex(const VertexTable& table, const Vector& point) {
    const auto found = table.indexOf.find(point);
    if (found == table.indexOf.end()) return std::nullopt;
    return found->second;
}

VertexIndex MESH_add_vertex(VertexTable& table, const Vector& point) {
    if (table.points.size() == kMaxVertices) ASC_fatal_error("Too many vertices in the ASC file");
    if (const auto known = MESH_find_vertex(table, point)) return *known;
    const auto index = static_cast<VertexIndex>(table.points.size());
    table.points.push_back(point);
    table.indexOf.emplace(point, index);
    return index;
}

Model MESH_process(const Mesh& mesh, const Settings& settings) {
    if (mesh.faces.empty()) {
        pc::print("No faces found!!\n");
        pc::exit(kExitFailure);
    }
    Model model{.materials = mesh.materials};
    pc::print("\tConverting and combining faces...\n");
    model.faces = mergeFaces(mesh, settings);
    pc::print("\n\tReducing vertices...\n");
    model.points = keepUsedPoints(mesh.vertices.points, model.faces);
    if (settings.boundingBox) moveOrigin(model.points, settings);
    return model;
}

}  // namespace polywend
