#include "content/kit/mesh/solids.h"

#include "content/kit/base/require.h"

namespace kit {
namespace {

// Six times the volume, and negative if the faces look inwards.
double signedVolume(const Mesh& mesh) {
    double volume = 0;
    for (const Face& face : mesh.faces) {
        const auto& corners = face.corners;
        for (std::size_t i = 2; i < corners.size(); ++i) {
            volume += dot(corners[0].position, cross(corners[i - 1].position, corners[i].position));
        }
    }
    return volume;
}

Ring levelOutline(const std::vector<Point>& plan, double z) {
    Ring ring;
    for (const Point point : plan) ring.emplace_back(point.x, point.y, z);
    return ring;
}

}  // namespace

Mesh loft(std::vector<Ring> rings, const Surface& surface) {
    require(rings.size() > 1, "loft", "it needs two rings");
    const std::size_t sides = std::ranges::max(rings, {}, &Ring::size).size();
    for (Ring& ring : rings) {
        if (ring.size() == 1) ring = Ring(sides, ring[0]);
        require(ring.size() == sides, "loft", "its rings differ in their number of points");
    }
    Mesh mesh;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring &below = rings[level - 1], &above = rings[level];
        for (std::size_t i = 0; i < sides; ++i) {
            const std::size_t next = (i + 1) % sides;
            mesh += polygon({below[i], below[next], above[next], above[i]}, surface);
        }
    }
    if (rings.front() != rings.back())
        mesh += polygon(rings.front(), surface).insideOut() + polygon(rings.back(), surface);
    return signedVolume(mesh) < 0 ? mesh.insideOut() : mesh;
}

Ring levelRing(Vec3 centre, double radiusX, double radiusY, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const double angle = kFullTurn * (i + 0.5) / sides;
        ring.push_back(centre + Vec3{-radiusX * sine(angle), radiusY * cosine(angle), 0});
    }
    return ring;
}

Ring uprightRing(Vec3 centre, double radiusX, double radiusZ, int sides) {
    Ring ring = levelRing({}, radiusX, radiusZ, sides);
    for (Vec3& point : ring) point = centre + Vec3{point.x, 0, -point.y};
    return ring;
}

Mesh lathe(const std::vector<Point>& profile, int sides, const Surface& surface) {
    std::vector<Ring> rings;
    for (const auto [radius, z] : profile) rings.push_back(levelRing({0, 0, z}, radius, radius, sides));
    return loft(std::move(rings), surface);
}

Mesh cylinder(double radius, double bottom, double top, int sides, const Surface& surface) {
    return lathe({{radius, bottom}, {radius, top}}, sides, surface);
}

Mesh cone(double radius, double base, double tip, int sides, const Surface& surface) {
    return lathe({{radius, base}, {0, tip}}, sides, surface);
}

Mesh ellipsoid(Vec3 radii, int sides, const Surface& surface) {
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Point> profile = {{0, -1}};
    for (int i = 1; i < bands; ++i) profile.emplace_back(sine(180.0 * i / bands), -cosine(180.0 * i / bands));
    profile.emplace_back(0, 1);
    return lathe(profile, sides, surface).scaled(radii);
}

Mesh torus(double radius, double tubeRadius, int sides, int tubeSides, const Surface& surface) {
    std::vector<Point> profile;
    for (const Vec3 point : uprightRing({radius, 0, 0}, tubeRadius, tubeRadius, tubeSides))
        profile.emplace_back(point.x, point.z);
    profile.push_back(profile.front());
    return lathe(profile, sides, surface);
}

Mesh extrusion(const std::vector<Point>& plan, double bottom, double top, const Surface& surface, double bevel) {
    if (bevel == 0) return loft({levelOutline(plan, bottom), levelOutline(plan, top)}, surface);
    const double inwards = std::copysign(bevel, top - bottom);
    return loft({shrunk(levelOutline(plan, bottom), bevel), levelOutline(plan, bottom + inwards),
                 levelOutline(plan, top - inwards), shrunk(levelOutline(plan, top), bevel)},
                surface);
}

Mesh sideExtrusion(const std::vector<Point>& view, double left, double right, const Surface& surface, double bevel) {
    return extrusion(view, left, right, surface, bevel).placed({kForward, kUp, kRight});
}

Mesh frontExtrusion(const std::vector<Point>& view, double back, double front, const Surface& surface, double bevel) {
    return extrusion(view, -front, -back, surface, bevel).placed({kRight, kUp, -kForward});
}

Mesh box(Vec3 low, Vec3 high, const Surface& surface, double bevel) {
    const auto [left, right] = std::minmax(low.x, high.x);
    const auto [back, front] = std::minmax(low.y, high.y);
    const auto [bottom, top] = std::minmax(low.z, high.z);
    const double x0 = left + bevel, x1 = right - bevel, y0 = back + bevel, y1 = front - bevel;
    const std::vector<Point> wall = {{x0, back},  {x1, back},  {right, y0}, {right, y1},
                                     {x1, front}, {x0, front}, {left, y1},  {left, y0}};
    const std::vector<Point> lid = {{x0, y0}, {x1, y0}, {x1, y0}, {x1, y1}, {x1, y1}, {x0, y1}, {x0, y1}, {x0, y0}};
    return loft({levelOutline(lid, bottom), levelOutline(wall, bottom + bevel), levelOutline(wall, top - bevel),
                 levelOutline(lid, top)},
                surface);
}

Mesh tube(const std::vector<Knot>& path, int sides, const Surface& surface) {
    require(path.size() > 1, "tube", "it needs two knots");
    // Each ring keeps as much as it can of the last one's sideways axis, so the skin doesn't twist.
    Vec3 right = Placement::facing(path[0].centre, path[1].centre).right;
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto [centre, radius] = path[i];
        const Vec3 before = path[i > 0 ? i - 1 : i].centre, after = path[std::min(i + 1, path.size() - 1)].centre;
        const Vec3 forward = unit(unit(centre - before) + unit(after - centre));
        right = unit(right - forward * dot(right, forward));
        const Placement placement{right, forward, cross(right, forward), centre};
        rings.push_back(uprightRing({}, radius, radius, sides));
        for (Vec3& point : rings.back()) point = placement.point(point);
    }
    return loft(std::move(rings), surface);
}

Mesh sheet(int columns, int rows, const std::function<Vec3(double, double)>& pointAt, const Surface& surface) {
    const auto at = [&](double column, double row) { return pointAt(column / columns, row / rows); };
    Mesh mesh;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh +=
                polygon({at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)}, surface);
        }
    }
    return mesh;
}

}  // namespace kit
