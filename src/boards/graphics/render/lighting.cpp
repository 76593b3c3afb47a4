#include "boards/graphics/render/lighting.h"

#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

LANES_FUNCTION void Lighting::onEach(std::span<const Vec3> normals, float side, float* brightness) const {
    const int count = normals.size();
    const Vec3* normal = normals.data();
    inLanes(0, count, [=, ambient = ambient_](int i) { brightness[i] = ambient; });
    for (std::size_t number = 0; number < count_; ++number) {
        inLanes(0, count, [=, toWorld = normalsToWorld_, light = *directed_[number]](int i) {
            const Vec3 turned = normal[i] * side * toWorld;
            brightness[i] += light.directional * std::max(0.0f, dot(turned, light.direction) / length(turned));
        });
    }
    inLanes(0, count, [=](int i) { brightness[i] = brightness[i] > 0 ? std::min(brightness[i], 1.0f) : 0; });
}

}  // namespace boards::graphics
