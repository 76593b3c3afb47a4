// Draws meshes into pictures, much as the boards would: for previews, and for films and title pictures.
#pragma once

#include <map>
#include <optional>

#include "content/kit/mesh/mesh.h"
#include "content/kit/picture/picture.h"

namespace kit {

// A texture slot, as a program would set it.
struct TextureMapping {
    enum class Plane { XY, XZ, YZ };

    Picture picture;
    Plane plane = Plane::XY;
    Point size;  // of one repeat, in model units
    Vec3 topLeft;
};

// What the program supplies when it draws a model. Whatever is missing here is drawn light grey.
// A material is drawn opaque.
struct Look {
    std::map<int, Color> pens, globalPens, materials;
    std::map<int, TextureMapping> textures;
    std::optional<Vec3> towardsLight;  // by default, over the camera's left shoulder
    double ambient = 0.25, directional = 0.75;
};

struct Camera {
    Vec3 eye, target;
    double fieldOfView = 60;  // across the picture

    // Far enough away to show a sphere whole. Turn 0 is from the front (+y), 90 from the left, and so round.
    static Camera showing(Vec3 centre, double radius, double turn, double elevation);
};

// The background stays clear. Textures are projected along the axes of `mesh` as it is given.
Picture render(const Mesh& mesh, const Camera& camera, int width, int height, const Look& look = {});

}  // namespace kit
