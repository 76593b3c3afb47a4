// What the film is shot with. The camera never moves within a shot, since a frame stores only what has changed.
#pragma once

#include "content/kit/rig/rig.h"
#include "content/vk7/pictures/style.h"
#include "games/VK7/defs/figures.h"

namespace pictures {

Picture filmSky(std::uint64_t seed);

// A painted backdrop with scenery before it. Whatever moves is in front of both.
class Stage {
public:
    Stage(Picture backdrop, const Camera& camera, const Mesh& scenery = {});

    Picture film(const Mesh& actors) const;
    Point onScreen(Vec3 position) const;

private:
    Picture backdrop_;
    Camera camera_;
};

class Raider {
public:
    explicit Raider(vk7::Character character, bool holdsEgg = false);

    // With the lower foot on the floor at `spot`. A turn of 0 faces +y, and 180 the camera.
    Mesh posed(const Pose& pose, Vec3 spot, double turn) const;

private:
    std::vector<Mesh> parts_;
};

Mesh wyvorn(const Pose& pose, const Placement& placement);

// A dark patch on the floor under `spot`.
Mesh shadowUnder(Vec3 spot, double radius);

// Typed out along the top, `time` seconds after it began.
void caption(Picture& picture, std::string_view text, double time);

}  // namespace pictures
