// A model in the making: loose faces, which are welded when it is saved. Every step gives a new mesh:
//     const Mesh post = cylinder(80, 0, 900, 8, kStone) + ellipsoid({120, 120, 120}, 8, kLamp).moved({0, 0, 950});
//     const Mesh fence = post.moved({2000, 0, 0}).around(12);
#pragma once

#include <functional>
#include <vector>

#include "content/kit/mesh/space.h"
#include "content/kit/mesh/surface.h"

namespace kit {

struct Corner {
    Vec3 position;
    Color shade = kWhite;  // multiplies the surface's colour
};

struct Face {
    std::vector<Corner> corners;  // convex, and anticlockwise from the front
    Surface surface;

    Vec3 centre() const;
    Vec3 normal() const;  // zero for a face without area
};

struct Star {
    Vec3 position;
    Color color = kWhite;
    std::uint8_t twinklePhase = 0;  // 0 for a steady star
};

struct Bounds {
    Vec3 low, high;

    Vec3 centre() const { return mix(low, high, 0.5); }
    Vec3 size() const { return high - low; }
};

using FaceTest = std::function<bool(const Face&)>;

// Picks the faces that look within `angle` degrees of a direction.
FaceTest facing(Vec3 direction, double angle = 30);

struct Mesh {
    std::vector<Face> faces;
    std::vector<Star> stars;
    bool isBackdrop = false;  // stays centred on the eye

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh a, const Mesh& b) { return a += b; }

    std::vector<Vec3> points() const;  // of all corners and stars
    Bounds bounds() const;

    [[nodiscard]] Mesh moved(Vec3 by) const;
    [[nodiscard]] Mesh scaled(double factor) const { return scaled({factor, factor, factor}); }
    [[nodiscard]] Mesh scaled(Vec3 factors) const;
    [[nodiscard]] Mesh turned(Angles angles) const { return placed(Placement::turned(angles)); }
    [[nodiscard]] Mesh placed(const Placement& placement) const;
    [[nodiscard]] Mesh warped(const std::function<Vec3(Vec3)>& warp) const;  // to bend, taper or twist
    [[nodiscard]] Mesh mirrored() const { return scaled({-1, 1, 1}); }
    [[nodiscard]] Mesh withMirror() const { return *this + mirrored(); }
    [[nodiscard]] Mesh around(int copies) const;  // evenly about the z axis
    [[nodiscard]] Mesh repeated(int copies, Vec3 step) const;
    [[nodiscard]] Mesh insideOut() const;

    [[nodiscard]] Mesh without(const FaceTest& unwanted) const;
    [[nodiscard]] Mesh painted(const Surface& surface) const;
    [[nodiscard]] Mesh painted(const FaceTest& where, const Surface& surface) const;
    [[nodiscard]] Mesh painted(const std::function<Surface(const Face&)>& surfaceOf) const;
    // Bakes light or tint into the corners: each is multiplied by shadeAt(position, its face's normal).
    [[nodiscard]] Mesh shaded(const std::function<Color(Vec3 position, Vec3 normal)>& shadeAt) const;
    [[nodiscard]] Mesh shadedUpwards(Color bottom, Color top) const;

    // Gives each chosen face a frame `border` wide around a panel that stands out by `rise` (or in).
    [[nodiscard]] Mesh panelled(const FaceTest& where, double border, double rise, const Surface& panel) const;
    // Cuts every face into one quad a corner, which gives baked shading and warps more to work on.
    [[nodiscard]] Mesh subdivided() const;
    // The same, but melting the corners away: a coarse loft becomes a head or a muscle, a little smaller.
    [[nodiscard]] Mesh rounded() const;
    // Moves each vertex by up to `amount` along each axis, as for rock.
    [[nodiscard]] Mesh roughened(double amount, std::uint64_t seed = 0) const;
};

// The point on a fine grid, so that those which differ only by rounding become one.
Vec3 welded(Vec3 point);

}  // namespace kit
