#include "content/kit/mesh/mesh.h"

namespace kit {
namespace {

Mesh withEachFace(Mesh mesh, const std::function<void(Face&)>& change) {
    std::ranges::for_each(mesh.faces, change);
    return mesh;
}

}  // namespace

Vec3 welded(Vec3 point) {
    constexpr double kSteps = 1024;
    const auto snap = [](double x) { return std::round(x * kSteps) / kSteps + 0.0; };  // the sum turns -0 into 0
    return {snap(point.x), snap(point.y), snap(point.z)};
}

Vec3 Face::centre() const {
    Vec3 sum;
    for (const Corner& corner : corners) sum += corner.position;
    return sum * (1.0 / corners.size());
}

Vec3 Face::normal() const {
    constexpr double kNoArea = 1e-9;
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return length(sum) > kNoArea ? unit(sum) : Vec3();
}

FaceTest facing(Vec3 direction, double angle) {
    return [=](const Face& face) { return dot(face.normal(), unit(direction)) >= cosine(angle); };
}

Mesh& Mesh::operator+=(const Mesh& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    stars.insert(stars.end(), other.stars.begin(), other.stars.end());
    isBackdrop |= other.isBackdrop;
    return *this;
}

std::vector<Vec3> Mesh::points() const {
    std::vector<Vec3> points;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) points.push_back(corner.position);
    }
    for (const Star& star : stars) points.push_back(star.position);
    return points;
}

Bounds Mesh::bounds() const {
    const std::vector<Vec3> all = points();
    if (all.empty()) return {};
    Vec3 low = all[0], high = all[0];
    for (const Vec3 point : all) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }
    return {low, high};
}

Mesh Mesh::warped(const std::function<Vec3(Vec3)>& warp) const {
    Mesh result = withEachFace(*this, [&](Face& face) {
        for (Corner& corner : face.corners) corner.position = warp(corner.position);
    });
    for (Star& star : result.stars) star.position = warp(star.position);
    return result;
}

Mesh Mesh::moved(Vec3 by) const {
    return warped([=](Vec3 p) { return p + by; });
}

Mesh Mesh::scaled(Vec3 factors) const {
    const Mesh result = warped([=](Vec3 p) { return Vec3{p.x * factors.x, p.y * factors.y, p.z * factors.z}; });
    return factors.x * factors.y * factors.z < 0 ? result.insideOut() : result;
}

Mesh Mesh::placed(const Placement& placement) const {
    return warped([&](Vec3 p) { return placement.point(p); });
}

Mesh Mesh::around(int copies) const {
    Mesh result;
    for (int i = 0; i < copies; ++i) result += turned({.turn = kFullTurn * i / copies});
    return result;
}

Mesh Mesh::repeated(int copies, Vec3 step) const {
    Mesh result;
    for (int i = 0; i < copies; ++i) result += moved(step * i);
    return result;
}

// The first corner stays first, so that a mirrored face is cut into triangles like its original.
Mesh Mesh::insideOut() const {
    return withEachFace(*this, [](Face& face) { std::reverse(face.corners.begin() + 1, face.corners.end()); });
}

Mesh Mesh::without(const FaceTest& unwanted) const {
    Mesh result = *this;
    std::erase_if(result.faces, unwanted);
    return result;
}

Mesh Mesh::painted(const std::function<Surface(const Face&)>& surfaceOf) const {
    return withEachFace(*this, [&](Face& face) { face.surface = surfaceOf(face); });
}

Mesh Mesh::painted(const Surface& surface) const {
    return painted([&](const Face&) { return surface; });
}

Mesh Mesh::painted(const FaceTest& where, const Surface& surface) const {
    return painted([&](const Face& face) { return where(face) ? surface : face.surface; });
}

Mesh Mesh::shaded(const std::function<Color(Vec3, Vec3)>& shadeAt) const {
    return withEachFace(*this, [&](Face& face) {
        const Vec3 normal = face.normal();
        for (Corner& corner : face.corners) corner.shade = tinted(corner.shade, shadeAt(corner.position, normal));
    });
}

Mesh Mesh::shadedUpwards(Color bottom, Color top) const {
    const Bounds box = bounds();
    if (box.size().z == 0) return *this;
    return shaded([&](Vec3 position, Vec3) { return mix(bottom, top, ramp(box.low.z, box.high.z, position.z)); });
}

}  // namespace kit
