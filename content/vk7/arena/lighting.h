// The light that is baked into the architecture: a cool night sky, and warm pools round every fire.
#pragma once

#include "content/vk7/arena/palette.h"

namespace temple {

struct Lamp {
    Vec3 position;
    double reach;
    Color color = 0xFF9030;
};

struct Lamps {
    std::vector<Lamp> all = {};
    Color cast = kWhite;  // of the light that is everywhere

    Lamps& withMirror(const Lamp& lamp);
    Lamps& fourWays(const Lamp& lamp);
};

// Faces that glow are left as they are. Walls darken towards z = 0, where they meet the floor.
Mesh moonlit(const Mesh& mesh, const Lamps& lamps = {});

Mesh selfLit(const Mesh& mesh);

// For gems and foliage, which shine by themselves: each face takes a colour between the two by the way it looks.
Mesh faceted(const Mesh& mesh, Color shadow, Color highlight);

}  // namespace temple
