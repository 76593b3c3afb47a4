// The model as it is held between reading and writing, and the steps that reduce it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/polywend/settings.h"
#include "tools/polywend/vector.h"

namespace polywend {

inline constexpr int kMaxVertices = 8912;
inline constexpr int kMaxFaces = 8912;

using VertexIndex = std::uint16_t;

// Distinct points: two corners are the same point exactly when they have the same index.
struct VertexTable {
    std::vector<Vector> points;
    std::map<Vector, VertexIndex> indexOf;
};

std::optional<VertexIndex> MESH_find_vertex(const VertexTable& table, const Vector& point);
// The index of the point, which is appended if it is new.
VertexIndex MESH_add_vertex(VertexTable& table, const Vector& point);

using Polygon = std::vector<VertexIndex>;

struct MeshFace {
    Polygon corners;       // three or four
    std::uint8_t pen = 0;  // 0: no material
    Vector normal{};
};

struct Mesh {
    VertexTable vertices;
    std::vector<MeshFace> faces;
    std::vector<std::string> materials;  // material k is pen k + 1
};

// What is written: merged faces, and only the points that they use.
struct Model {
    std::vector<Vector> points;
    std::vector<MeshFace> faces;
    std::vector<std::string> materials;
};

Model MESH_process(const Mesh& mesh, const Settings& settings);

}  // namespace polywend
