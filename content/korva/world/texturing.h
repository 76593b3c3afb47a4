// Paints a model's faces with the textures of korva.tsc. A texture projects along one axis of the model, so each
// face takes the number of its picture that projects on the plane it faces most; its colour becomes the tint, and
// the shading baked into its corners stays.
#pragma once

#include "content/kit/mesh/mesh.h"
#include "games/KORVA/defs/textures.h"

namespace world {

struct Projections {
    korva::Texture level;   // for faces that look up or down
    korva::Texture across;  // for faces that look along y
    korva::Texture along;   // for faces that look along x
};

// `lift` brightens the tint towards white, since a texture darkens what it covers by its own shades.
kit::Mesh textured(const kit::Mesh& mesh, const Projections& projections, double lift = 0.5);

}  // namespace world
