#include "content/kit/mesh/model_file.h"

#include "content/kit/mesh/facets.h"
#include "content/kit/picture/filters.h"
#include "pc/bytes.h"
#include "pc/format.h"
#include "registers/kernel.h"

namespace kit {
namespace {

using namespace reg::model_file;

void writeVector(pc::ByteWriter& writer, Vec3 vector) { writer.f32(vector.x).f32(vector.y).f32(vector.z); }

void writeColor(pc::ByteWriter& writer, StoredColor color) { writer.u8(color.red).u8(color.green).u8(color.blue); }

// Numbers distinct vectors in the order in which they turn up.
class VectorList {
public:
    std::size_t indexOf(Vec3 vector) {
        const auto [entry, isNew] = indices_.try_emplace(vector, indices_.size());
        if (isNew) writeVector(items_, vector);
        return entry->second;
    }
    std::size_t size() const { return indices_.size(); }
    const Bytes& bytes() const { return items_.bytes(); }

private:
    std::map<Vec3, std::size_t> indices_;
    pc::ByteWriter items_{std::endian::big};
};

double radiusOf(const Mesh& mesh) {
    const Vec3 centre = mesh.bounds().centre();
    double radius = 0;
    for (const Vec3 point : mesh.points()) radius = std::max(radius, length(point - centre));
    return radius;
}

void checkSource(const std::string& name, const Surface& surface) {
    const bool isPen = surface.kind == FaceKind::LocalPen || surface.kind == FaceKind::LocalPenTextured;
    require(!isPen || surface.index < reg::kernel::kLocalPens, name, "it uses a pen that a model doesn't have");
    require(surface.kind != FaceKind::Material || surface.index < reg::kernel::kMaterials, name,
            "it uses a material that the boards don't have");
}

void writeFace(pc::ByteWriter& faces, const Facet& facet, VectorList& vertices, VectorList& normals, double gamma) {
    const Surface& surface = facet.surface;
    const FacetCorner& first = facet.corners[0];
    // A glowing face needs no normal, so all of them share one.
    const auto normalOf = [&](const FacetCorner& corner) { return surface.isGlowing ? kUp : corner.normal; };
    const bool varies = std::ranges::any_of(facet.corners, [&](const FacetCorner& corner) {
        return normalOf(corner) != normalOf(first) || store(corner.color, gamma) != store(first.color, gamma);
    });
    faces.u8(static_cast<std::uint8_t>(surface.kind));
    faces.u8((varies ? Gouraud : 0) | (surface.isTwoSided ? TwoSided : 0) | (surface.isGlowing ? Unlit : 0));
    faces.u8(surface.index).u8(facet.corners.size());
    for (const FacetCorner& corner : facet.corners) {
        faces.u16(vertices.indexOf(corner.position)).u16(normals.indexOf(normalOf(corner))).u8(0);
        writeColor(faces, store(corner.color, gamma));
    }
}

Bytes starItems(const std::vector<Star>& stars, double gamma) {
    pc::ByteWriter items(std::endian::big);
    for (const Star& star : stars) {
        writeVector(items, star.position);
        writeColor(items.u8(star.twinklePhase), store(star.color, gamma));
    }
    return items.bytes();
}

Bytes partOf(const std::string& name, const Mesh& mesh, double gamma) {
    const std::vector<Facet> facets = facetsOf(mesh);
    VectorList vertices, normals;
    pc::ByteWriter faces(std::endian::big);
    for (const Facet& facet : facets) {
        checkSource(name, facet.surface);
        writeFace(faces, facet, vertices, normals, gamma);
    }
    require(!facets.empty() || !mesh.stars.empty(), name, "it is empty");
    requireAtMost(vertices.size(), maxVertices(LargePart), name, "vertices");
    requireAtMost(normals.size(), maxVertices(LargePart), name, "normals");
    requireAtMost(facets.size(), kMaxFaces, name, "faces");
    requireAtMost(mesh.stars.size(), kMaxStars, name, "stars");

    constexpr double kRoundingMargin = 1.001;
    pc::ByteWriter part(std::endian::big);
    part.u32(std::max(vertices.size(), normals.size()) > maxVertices(SmallPart) ? LargePart : SmallPart);
    part.zeros(kPartFlags - part.size()).u32(mesh.isBackdrop ? BackdropPart : PartFlag());
    writeVector(part, mesh.bounds().centre());
    part.f32(radiusOf(mesh) * kRoundingMargin);
    const auto addList = [&](std::uint32_t offsetField, std::size_t count, const Bytes& items) {
        part.patch32(offsetField, part.size());
        part.u32(count).append(items);
    };
    addList(kVertexListOffset, vertices.size(), vertices.bytes());
    addList(kNormalListOffset, normals.size(), normals.bytes());
    addList(kFaceListOffset, facets.size(), faces.bytes());
    addList(kStarListOffset, mesh.stars.size(), starItems(mesh.stars, gamma));
    return part.bytes();
}

void saveBlock(Output& out, const std::string& name, const Bytes& block) {
    pc::ByteWriter file(std::endian::big);
    file.append(pc::bytesOf(kSignature)).append(pc::bytesOf(kVersion)).u32(kFirstBlock).u32(block.size()).append(block);
    out.writeForBoards(name, file.bytes());
}

constexpr int kModelViewSize = 160;

}  // namespace

void saveModel(Output& out, const std::string& name, const Mesh& mesh, const Look& look) {
    saveBlock(out, name, partOf(name, mesh, out.gamma()));
    previewMesh(out, "models", name, mesh, look, kModelViewSize);
}

void saveModelOfParts(Output& out, const std::string& name, const std::vector<Mesh>& parts, const Look& look) {
    requireAtMost(parts.size(), kMaxParts, name, "parts");
    pc::ByteWriter block(std::endian::big);
    block.u32(kMultiPart | LargePart).zeros(4 * kMaxParts);
    Mesh whole;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        block.patch32(4 * (1 + i), block.size());
        block.append(partOf(name + " part " + std::to_string(i), parts[i], out.gamma()));
        whole += parts[i];
    }
    saveBlock(out, name, block.bytes());
    previewMesh(out, "models", name, whole, look, kModelViewSize);
}

void previewMesh(Output& out, const std::string& sheet, const std::string& label, const Mesh& mesh, const Look& look,
                 int viewSize) {
    static constexpr Angles kViews[] = {{25, 12}, {-90, 0}, {150, 45}};
    const Bounds bounds = mesh.bounds();
    const Vec3 size = bounds.size();
    const auto drawView = [&](int index, Picture& cell) {
        Camera camera = Camera::showing(bounds.centre(), radiusOf(mesh), kViews[index].turn, kViews[index].pitch);
        if (mesh.isBackdrop) camera = {{}, Placement::turned(kViews[index]).forward};
        cell = render(mesh, camera, viewSize, viewSize, look);
    };
    out.preview(sheet, pc::format("%s  %d faces  %.0f x %.0f x %.0f", label, mesh.faces.size(), size.x, size.y, size.z),
                [&] { return cellSheet(std::size(kViews), 1, Picture(viewSize, viewSize), drawView); });
}

}  // namespace kit
