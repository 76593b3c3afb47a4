// The shapes that models are built from. Solids are closed and face outwards, whichever way round
// their points are given. Round ones have a flat side towards +y, so four sides make a square.
#pragma once

#include "content/kit/base/point.h"
#include "content/kit/mesh/polygon.h"

namespace kit {

// Between two opposite corners, with every edge cut back by `bevel`.
Mesh box(Vec3 low, Vec3 high, const Surface& surface, double bevel = 0);

// About the z axis. The profile's points are {radius, z}.
Mesh lathe(const std::vector<Point>& profile, int sides, const Surface& surface);
Mesh cylinder(double radius, double bottom, double top, int sides, const Surface& surface);
Mesh cone(double radius, double base, double tip, int sides, const Surface& surface);
Mesh ellipsoid(Vec3 radii, int sides, const Surface& surface);
Mesh torus(double radius, double tubeRadius, int sides, int tubeSides, const Surface& surface);

// A floor plan of {x, y} raised from `bottom` to `top`; or a side view of {y, z} drawn out from
// `left` to `right`; or a front view of {x, z} from `back` to `front`. Outlines may be concave.
Mesh extrusion(const std::vector<Point>& plan, double bottom, double top, const Surface& surface, double bevel = 0);
Mesh sideExtrusion(const std::vector<Point>& view, double left, double right, const Surface& surface, double bevel = 0);
Mesh frontExtrusion(const std::vector<Point>& view, double back, double front, const Surface& surface,
                    double bevel = 0);

// A skin over rings of equally many points; a ring of a single point makes a tip.
Mesh loft(std::vector<Ring> rings, const Surface& surface);

// Rings for lofts: a level one with radii along x and y, and an upright one with radii along x and z.
Ring levelRing(Vec3 centre, double radiusX, double radiusY, int sides);
Ring uprightRing(Vec3 centre, double radiusX, double radiusZ, int sides);

// A round skin along a bending path: limbs, horns, tails, pipes. A radius of 0 makes a tip.
struct Knot {
    Vec3 centre;
    double radius;
};
Mesh tube(const std::vector<Knot>& path, int sides, const Surface& surface);

// An open surface, such as ground or a wing. Seen from its front, u runs right and v up, from 0 to 1.
Mesh sheet(int columns, int rows, const std::function<Vec3(double u, double v)>& pointAt, const Surface& surface);

}  // namespace kit
