// How brightly the lights that a model slot uses shine on its faces.
#pragma once

#include <span>

#include "boards/graphics/render/scene.h"

namespace boards::graphics {

class Lighting {
public:
    Lighting(const Scene& scene, const ModelSlot& slot) : ambient_(slot.lights == 0 ? 1 : 0) {
        const Mat3 toWorld = slot.rotation.rowsScaled(slot.scale);
        const float side = toWorld.determinant() < 0 ? -1 : 1;
        normalsToWorld_ = toWorld.cofactors().rowsScaled({side, side, side});
        for (std::size_t number = 0; number < scene.lights.size(); ++number) {
            if (!(slot.lights >> number & 1)) continue;
            const Light& light = scene.lights[number];
            ambient_ += light.ambient;
            directed_[count_++] = &light;
        }
    }

    // From 0 to 1, for each normal in the model's own space, or for each turned round if `side` is -1. Light by light,
    // in lanes, as a part's faces mostly need many of them. `brightness` must have room for whole groups of lanes, and
    // `normals` must be filled up to them.
    void onEach(std::span<const Vec3> normals, float side, float* brightness) const;

private:
    float ambient_;
    Mat3 normalsToWorld_;
    std::array<const Light*, reg::kernel::kLights> directed_{};
    std::size_t count_ = 0;
};

}  // namespace boards::graphics
