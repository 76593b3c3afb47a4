// A model block, checked and laid out for drawing.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "boards/graphics/memory/dram.h"
#include "boards/graphics/render/vec3.h"
#include "registers/model_file.h"

namespace boards::graphics {

struct Corner {
    std::uint16_t vertex;
    std::uint16_t normal;
    std::uint32_t colour;
};

// A triangle, or a flat convex polygon of one colour: faces of any other sort have been cut into triangles.
struct Face {
    reg::model_file::FaceKind kind;
    std::uint8_t flags;
    std::uint8_t index;
    std::uint8_t cornerCount;
    std::uint32_t firstCorner;
};

// Enough of each face to tell at a glance that it can't be seen, a list to each number so that the faces can be sifted
// in lanes. The lists are filled up to whole groups of lanes.
struct FaceHulls {
    static constexpr std::size_t kVertices = 4;

    std::array<std::vector<std::uint16_t>, kVertices> vertices;  // the first four; a triangle's last comes twice
    std::array<std::vector<float>, 3> front;  // the normal of its plane, by axis; 0 if both sides show
    std::vector<float> offset;                // of the plane, along `front`
    std::vector<std::uint8_t> whole;          // whether the four vertices are all its corners
};

struct Star {
    std::uint32_t colour;
    std::uint8_t phase;
};

struct ModelPart {
    std::uint32_t hiddenBy = 0;  // the bit of a slot's mask
    bool backdrop = false;
    Vec3 centre;
    float radius = 0;
    std::size_t vertexCount = 0;
    std::vector<Vec3> vertices;  // filled up to whole groups of lanes
    std::size_t normalCount = 0;
    std::vector<Vec3> normals;  // filled up to whole groups of lanes
    std::vector<Corner> corners;
    std::vector<Face> faces;
    FaceHulls hulls;
    std::vector<Star> stars;
    std::vector<Vec3> starPositions;  // apart from the stars, to be viewed like the vertices; filled up to whole groups
};

struct Model {
    // Nothing if the block holds no model; throws ProcessorException if it holds a damaged one.
    static std::optional<Model> read(const Dram& dram, std::uint32_t address);

    std::vector<ModelPart> parts;
    std::uint32_t textureBase = 0;
    std::uint32_t blockSize = 0;
};

}  // namespace boards::graphics
