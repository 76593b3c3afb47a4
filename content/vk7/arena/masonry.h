// The pieces that the temple is built of. Those that are textured come bare, or take their place as an argument,
// since a facing depends on where a face lies.
#pragma once

#include "content/vk7/arena/textures.h"

namespace temple {

// A solid without the faces that nobody sees.
Mesh standing(const Mesh& solid);
Mesh sidesOf(const Mesh& solid);

// A square tower, or any other profile of {half width, z}.
Mesh squared(const std::vector<Point>& profile, const Surface& surface = {});

Mesh pavement(double halfSize, int tiles);  // about the origin

// Ashlar between two corners, cut into `bays` along its length to catch the light. It has a frieze from `friezeFoot`
// and a coping on that.
Mesh wall(Vec3 low, Vec3 high, double friezeFoot, int bays);

inline constexpr double kColumnRadius = 540;  // at its widest, the ring
Mesh column(Vec3 foot, double height);
// Pointed, under a level lintel. It springs from two points of equal height.
Mesh arch(Vec3 from, Vec3 to, double rise);
Mesh spire(Vec3 foot, double halfWidth, double height, Color roof);
Mesh banner(Side side, Vec3 top, double turn);  // unturned, it is seen from -y

Mesh flame(double radius, double height);
Mesh fireBowl(double radius);  // its foot is at the origin
Mesh crystal(double radius, double height, Color shadow, Color highlight);
Mesh sparks(Vec3 halfSize, int count, Color color, std::uint64_t seed);

// The underside of an island, hanging from a square at z = 0.
Mesh crag(Vec3 top, double halfSize, double depth, Color veins, std::uint64_t seed);

}  // namespace temple
