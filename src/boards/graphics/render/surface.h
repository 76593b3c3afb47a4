// What a face's kind and index come to, given the scene's pens, materials and textures as they are now.
#pragma once

#include "boards/graphics/memory/objects.h"
#include "boards/graphics/render/polygon.h"
#include "boards/graphics/render/scene.h"

namespace boards::graphics {

struct Surface {
    Paint paint;
    std::uint32_t colour = kWhite;
    const TextureSlot* mapping = nullptr;  // if the paint has a texture
    bool lit = true;
};

Surface surfaceOf(const Face& face, const Model& model, const ModelSlot& slot, const Scene& scene, Objects& objects);

}  // namespace boards::graphics
