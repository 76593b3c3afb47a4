#include "content/korva/world/texturing.h"

#include <cmath>

namespace world {

kit::Mesh textured(const kit::Mesh& mesh, const Projections& projections, double lift) {
    return mesh.painted([&](const kit::Face& face) {
        kit::Surface surface = face.surface;
        const kit::Vec3 n = face.normal();
        const double x = std::abs(n.x), y = std::abs(n.y), z = std::abs(n.z);
        const korva::Texture number = z >= x && z >= y ? projections.level
                                      : y >= x         ? projections.across
                                                       : projections.along;
        surface.kind = kit::Surface::Kind::Texture;
        surface.index = static_cast<std::uint8_t>(number - 1);
        surface.color = mix(face.surface.color, kit::kWhite, lift);
        return surface;
    });
}

}  // namespace world
