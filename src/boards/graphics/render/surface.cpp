#include "boards/graphics/render/surface.h"

namespace boards::graphics {

using namespace reg::kernel;
using reg::model_file::FaceKind;

namespace {

// A slot without an image leaves the face its corners' colours.
Surface textured(std::uint32_t number, const Scene& scene, Objects& objects) {
    const TextureSlot& mapping = scene.textures[number % kTextures];
    const Texture* texture = objects.textures.at(mapping.map);
    if (!texture) return {};
    return {.paint = {texture, (mapping.type & TextureMasked) != 0, mapping.maskColour},
            .mapping = &mapping,
            .lit = (mapping.type & TextureShaded) != 0};
}

Surface inPen(std::uint32_t pen) {
    return {.paint = {.opacity = pen & kColourSeeThrough ? kHalfOpaque : kOpaque}, .colour = pen};
}

Surface madeOf(const Material& material, const Scene& scene, Objects& objects) {
    Surface surface =
        material.texture ? textured(material.texture, scene, objects) : Surface{.colour = material.colour};
    surface.paint.opacity = material.colour & kColourSeeThrough ? kOpaque - material.opacity : material.opacity;
    return surface;
}

}  // namespace

Surface surfaceOf(const Face& face, const Model& model, const ModelSlot& slot, const Scene& scene, Objects& objects) {
    switch (face.kind) {
        case FaceKind::Colour: break;
        case FaceKind::Texture: return textured(model.textureBase + face.index, scene, objects);
        case FaceKind::Material: return madeOf(scene.materials[face.index % kMaterials], scene, objects);
        case FaceKind::LocalPen: return inPen(slot.pens[face.index % kLocalPens]);
        case FaceKind::LocalPenTextured: return textured(pc::redOf(slot.pens[face.index % kLocalPens]), scene, objects);
        case FaceKind::GlobalPen: return inPen(scene.pens[face.index]);
    }
    return {};
}

}  // namespace boards::graphics
