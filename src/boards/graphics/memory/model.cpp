#include "boards/graphics/memory/model.h"

#include "boards/graphics/memory/processor_exception.h"
#include "boards/graphics/render/canvas.h"
#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

using namespace reg::model_file;

namespace {

bool isModelType(std::uint32_t type) {
    const std::uint32_t kind = type & ~kMultiPart;
    return kind >= kFirstBlockType && kind <= kLastBlockType && kind != ShortNameTextures && kind != LongNameTextures;
}

bool shadedAlike(const ModelPart& part, std::span<const Corner> corners) {
    const Corner& first = corners.front();
    return std::ranges::all_of(corners, [&](const Corner& corner) {
        return corner.colour == first.colour && length(part.normals[corner.normal] - part.normals[first.normal]) == 0;
    });
}

// Whether the first three corners give a plane that holds the rest, and the outline turns one way only.
bool flatAndConvex(const ModelPart& part, std::span<const Corner> corners) {
    constexpr float kLeastTurn = 0.01f, kMostWarp = 1e-5f;
    const auto at = [&](std::size_t i) { return part.vertices[corners[i % corners.size()].vertex]; };
    const Vec3 normal = cross(at(1) - at(0), at(2) - at(1));
    const float area = length(normal);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 edge = at(i + 1) - at(i), next = at(i + 2) - at(i + 1), offset = at(i) - at(0);
        const bool turns = dot(cross(edge, next), normal) > kLeastTurn * length(edge) * length(next) * area;
        const bool inPlane = std::abs(dot(offset, normal)) <= kMostWarp * length(offset) * area;
        if (!turns || !inPlane) return false;
    }
    return true;
}

void addHull(ModelPart& part, const Face& face, std::span<const Corner> corners) {
    FaceHulls& hulls = part.hulls;
    for (std::size_t i = 0; i < FaceHulls::kVertices; ++i)
        hulls.vertices[i].push_back(corners[std::min(i, corners.size() - 1)].vertex);
    hulls.whole.push_back(corners.size() <= FaceHulls::kVertices);

    PreciseVec3 front{};
    double offset = 0;
    if (!(face.flags & TwoSided)) {
        const auto at = [&](int i) { return precise(part.vertices[corners[i].vertex]); };
        front = cross(at(1) - at(0), at(2) - at(0));
        offset = dot(front, at(0));
    }
    hulls.front[0].push_back(float(front.x));
    hulls.front[1].push_back(float(front.y));
    hulls.front[2].push_back(float(front.z));
    hulls.offset.push_back(float(offset));
}

void addFace(ModelPart& part, Face face, std::span<const Corner> corners) {
    face.cornerCount = corners.size();
    face.firstCorner = part.corners.size();
    addHull(part, face, corners);
    part.faces.push_back(face);
    part.corners.insert(part.corners.end(), corners.begin(), corners.end());
}

// The lanes that run past the last face read vertex 0 and are never looked at.
void fillUpHulls(FaceHulls& hulls, std::size_t faces) {
    const std::size_t filled = inWholeGroups(faces);
    for (auto& list : hulls.vertices) list.resize(filled);
    for (auto& list : hulls.front) list.resize(filled);
    hulls.offset.resize(filled);
    hulls.whole.resize(filled);
}

class BlockReader {
public:
    BlockReader(const Dram& dram, std::uint32_t address)
        : in_(dram.block(address), std::endian::big), address_(address) {}

    std::optional<Model> readModel() {
        Model model;
        model.textureBase = longAt(kBoardTextureBase);
        const std::uint32_t type = longAt(kBoardHeaderSize);
        if (!isModelType(type)) return std::nullopt;

        if (type & kMultiPart) {
            std::uint32_t offsets[kMaxParts];
            for (std::uint32_t& offset : offsets) offset = in_.u32();
            reached();
            for (unsigned number = 0; number < kMaxParts; ++number)
                if (offsets[number]) model.parts.push_back(readPart(kBoardHeaderSize + offsets[number], 1u << number));
        } else {
            model.parts.push_back(readPart(kBoardHeaderSize, 0));
        }
        model.blockSize = end_;
        return model;
    }

private:
    ModelPart readPart(std::size_t start, std::uint32_t hiddenBy) {
        ModelPart part{hiddenBy};
        const std::uint32_t limit = maxVertices(longAt(start));
        part.backdrop = longAt(start + kPartFlags) & BackdropPart;
        part.centre = vector();
        part.radius = in_.f32();

        readList(start, kVertexListOffset, limit, [&] { part.vertices.push_back(vector()); });
        readList(start, kNormalListOffset, limit, [&] { part.normals.push_back(vector()); });
        readList(start, kFaceListOffset, kMaxFaces, [&] { readFace(part); });
        readList(start, kStarListOffset, kMaxStars, [&] { readStar(part); });
        part.vertexCount = part.vertices.size();
        part.vertices.resize(inWholeGroups(part.vertexCount));
        part.normalCount = part.normals.size();
        part.normals.resize(inWholeGroups(part.normalCount));
        fillUpHulls(part.hulls, part.faces.size());
        part.starPositions.resize(inWholeGroups(part.stars.size()));
        return part;
    }

    void readList(std::size_t start, std::uint32_t field, std::uint32_t limit, auto readItem) {
        const std::uint32_t count = longAt(start + longAt(start + field));
        requireIntact(count <= limit, address_);
        for (std::uint32_t i = 0; i < count; ++i) readItem();
        reached();
    }

    void readFace(ModelPart& part) {
        Face face{FaceKind{in_.u8()}, in_.u8(), in_.u8(), in_.u8()};
        requireIntact(face.kind <= FaceKind::GlobalPen && face.cornerCount >= 3 && face.cornerCount <= kMaxCorners,
                      address_);

        Corner storage[kMaxCorners];
        const std::span corners(storage, face.cornerCount);
        for (Corner& corner : corners) {
            corner = {in_.u16(), in_.u16(), in_.u32() & kWhite};
            requireIntact(corner.vertex < part.vertices.size() && corner.normal < part.normals.size(), address_);
        }

        if (shadedAlike(part, corners)) face.flags &= ~Gouraud;
        if (!(face.flags & Gouraud) && flatAndConvex(part, corners)) return addFace(part, face, corners);
        for (std::size_t i = 2; i < corners.size(); ++i)
            addFace(part, face, {{corners[0], corners[i - 1], corners[i]}});
    }

    void readStar(ModelPart& part) {
        part.starPositions.push_back(vector());
        const std::uint32_t look = in_.u32();
        part.stars.push_back({look & kWhite, static_cast<std::uint8_t>(look >> 24)});
    }

    Vec3 vector() { return {in_.f32(), in_.f32(), in_.f32()}; }

    std::uint32_t longAt(std::size_t offset) {
        in_.seek(offset);
        return in_.u32();
    }

    void reached() {
        requireIntact(in_.ok(), address_);
        end_ = std::max(end_, in_.position());
    }

    pc::ByteReader in_;
    std::uint32_t address_;
    std::size_t end_ = 0;
};

}  // namespace

std::optional<Model> Model::read(const Dram& dram, std::uint32_t address) {
    return BlockReader(dram, address).readModel();
}

}  // namespace boards::graphics
