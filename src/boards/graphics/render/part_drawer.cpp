#include "boards/graphics/render/part_drawer.h"

namespace boards::graphics {

using namespace reg::model_file;

namespace {

Vec3 sharesOf(std::uint32_t colour) {
    return Vec3{float(pc::redOf(colour)), float(pc::greenOf(colour)), float(pc::blueOf(colour))} * (1 / 255.0f);
}

// No less than the most that a matrix can stretch anything, and exact while its rows are at right angles.
float stretchOf(const Mat3& m) {
    const float xy = std::abs(dot(m.x, m.y)), xz = std::abs(dot(m.x, m.z)), yz = std::abs(dot(m.y, m.z));
    return std::sqrt(std::max({dot(m.x, m.x) + xy + xz, dot(m.y, m.y) + xy + yz, dot(m.z, m.z) + xz + yz}));
}

// A pixel near the outline. It must not depend on the card's band, or two cards would round differently.
void placeOrigin(Polygon& polygon, const Outline& outline) {
    polygon.originX = firstPixel(outline.points[0].x, 0, reg::processor_card::kWideStride);
    polygon.originY = firstPixel(outline.points[0].y, 0, kMaxRows);
}

}  // namespace

PartDrawer::PartDrawer(WindowPass& pass, const View& view, const ModelSlot& slot, unsigned layer, const Model& model,
                       const ModelPart& part)
    : pass_(pass),
      slot_(slot),
      layer_(layer),
      model_(model),
      part_(part),
      backdrop_(part.backdrop || (slot.id & reg::kernel::Backdrop)),
      lens_(backdrop_ ? pass.lens.unbounded() : pass.lens),
      lighting_(pass.scene, slot),
      toView_(slot.rotation.rowsScaled(slot.scale) * view.rotation.transposed()),
      origin_(backdrop_ ? Vec3{} : (slot.position - view.position) * view.rotation.transposed()),
      mirrored_(toView_.determinant() < 0) {}

bool PartDrawer::draw() {
    if (!lens_.sees(part_.centre * toView_ + origin_, part_.radius * stretchOf(toView_))) return false;

    pass_.points.clear();
    for (const Vec3& vertex : part_.vertices) pass_.points.push_back(lens_.view(vertex * toView_ + origin_));
    for (const Face& face : part_.faces) drawFace(face);
    for (const Star& star : part_.stars) drawStar(star);

    pass_.work.vertices += part_.vertices.size() + part_.stars.size();
    pass_.work.normals += part_.normals.size();
    return true;
}

void PartDrawer::drawFace(const Face& face) {
    const Corner* const corners = &part_.corners[face.firstCorner];
    const ViewedPoint* storage[kMaxCorners];
    const std::span points(storage, face.cornerCount);
    unsigned allOutside = ~0u, anyOutside = 0;
    float depth = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = &pass_.points[corners[i].vertex];
        allOutside &= points[i]->outside;
        anyOutside |= points[i]->outside;
        depth += points[i]->position.y;
    }
    if (allOutside || (anyOutside & ViewedPoint::Wild)) return;

    const Vec3 first = points[0]->position, second = points[1]->position, third = points[2]->position;
    const double winding = dot(precise(first), cross(precise(second), precise(third)));
    const bool clockwise = winding > 0, fromBehind = clockwise != mirrored_;
    if (winding == 0 || (fromBehind && !(face.flags & TwoSided))) return;
    if (clockwise) std::ranges::reverse(points);

    const Outline outline = lens_.outline(points);
    if (outline.count < 3 || boundsOf(outline, lens_.clip()).empty()) return;
    const Surface& surface = surfaceFor(face);
    if (surface.paint.opacity == 0) return;

    Polygon polygon{surface.paint, layer_, backdrop_ ? 0 : pass_.scene.depthCue.value_or(0)};
    placeOrigin(polygon, outline);
    const GradientBasis basis = lens_.basis(first, second, third, polygon.originX, polygon.originY);
    polygon.nearness = basis.of(1, 1, 1);
    polygon.shade = shadeAt(corners[0], face, surface, fromBehind);
    polygon.smooth = face.flags & Gouraud;
    if (polygon.smooth) {
        const Vec3 a = polygon.shade, b = shadeAt(corners[1], face, surface, fromBehind),
                   c = shadeAt(corners[2], face, surface, fromBehind);
        polygon.red = basis.of(a.x, b.x, c.x);
        polygon.green = basis.of(a.y, b.y, c.y);
        polygon.blue = basis.of(a.z, b.z, c.z);
    }
    if (surface.mapping) mapTexture(polygon, basis, corners, *surface.mapping);

    pass_.compositor.add(polygon, outline, std::max(depth / points.size(), 0.0f));
    ++pass_.work.polygons;
}

const Surface& PartDrawer::surfaceFor(const Face& face) {
    if (!surfaceFace_ || surfaceFace_->kind != face.kind || surfaceFace_->index != face.index) {
        surface_ = surfaceOf(face, model_, slot_, pass_.scene, pass_.objects);
        surfaceFace_ = &face;
    }
    return surface_;
}

Vec3 PartDrawer::shadeAt(const Corner& corner, const Face& face, const Surface& surface, bool fromBehind) const {
    const Vec3 colour = sharesOf(corner.colour) * sharesOf(surface.colour);
    if (!surface.lit || (face.flags & Unlit)) return colour;
    return colour * lighting_.on(part_.normals[corner.normal] * (fromBehind ? -1.0f : 1.0f));
}

// Whole repeats of the image are taken off, to keep the coordinates small and their fractions fine.
void PartDrawer::mapTexture(Polygon& polygon, const GradientBasis& basis, const Corner* corners,
                            const TextureSlot& mapping) const {
    const auto gradientAlong = [&](Vec3 axis, double side) {
        const auto at = [&](int i) {
            return dot(precise(part_.vertices[corners[i].vertex]) - precise(mapping.position), precise(axis));
        };
        const double repeats = std::floor(at(0) / side) * side;
        return basis.of(at(0) - repeats, at(1) - repeats, at(2) - repeats);
    };
    polygon.u = gradientAlong(mapping.axisU(), polygon.paint.texture->width);
    polygon.v = gradientAlong(mapping.axisV(), polygon.paint.texture->height);
}

void PartDrawer::drawStar(const Star& star) {
    constexpr float kTwinkle[] = {1, 0.6f, 0.25f, 0.6f};
    const ViewedPoint point = lens_.view(star.position * toView_ + origin_);
    if (point.outside) return;

    const float glow = star.phase ? kTwinkle[(star.phase + pass_.scene.twinkleFrame) % std::size(kTwinkle)] : 1;
    const Polygon polygon{.layer = layer_, .shade = sharesOf(star.colour) * glow, .nearness = {1 / point.position.y}};
    const double x = std::floor(point.onScreen.x), y = std::floor(point.onScreen.y);
    pass_.compositor.add(polygon, {{{{x, y}, {x, y + 1}, {x + 1, y + 1}, {x + 1, y}}}, 4}, point.position.y);
}

}  // namespace boards::graphics
