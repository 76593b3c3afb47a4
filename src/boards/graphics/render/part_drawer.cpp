#include "boards/graphics/render/part_drawer.h"

#include "boards/graphics/render/figures.h"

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
Point originNear(const Outline& outline) {
    constexpr int kMaxSide = reg::processor_card::kWideStride;
    return {firstPixel(outline.points[0].x, 0, kMaxSide), firstPixel(outline.points[0].y, 0, kMaxSide)};
}

// Marks each face that is neither turned away from the eye nor wholly beyond one side of the view. `eye` is in the
// model's space, times `eyeScale`. While no vertex lies outside, no face can lie beyond a side, and the vertices
// need not be looked up.
LANES_FUNCTION void markLikely(const FaceHulls& hulls, std::size_t count, const ViewedPoint* points, bool anyOutside,
                               Vec3 eye, float eyeScale, std::uint8_t* likely) {
    const auto [a, b, c, d] = std::array{hulls.vertices[0].data(), hulls.vertices[1].data(), hulls.vertices[2].data(),
                                         hulls.vertices[3].data()};
    const auto [x, y, z] = std::array{hulls.front[0].data(), hulls.front[1].data(), hulls.front[2].data()};
    const float* offset = hulls.offset.data();
    const std::uint8_t* whole = hulls.whole.data();
    const auto facing = [=](int i) { return !(dot(Vec3{x[i], y[i], z[i]}, eye) < offset[i] * eyeScale); };
    if (!anyOutside) return inLanes(0, count, [=](int i) { likely[i] = facing(i); });
    inLanes(0, count, [=](int i) {
        const bool aside = points[a[i]].outside & points[b[i]].outside & points[c[i]].outside & points[d[i]].outside;
        likely[i] = facing(i) & !(aside & whole[i]);
    });
}

// Whether any of the first `count` points lies outside the view.
LANES_FUNCTION bool anyOutside(const ViewedPoint* points, std::size_t count) {
    unsigned outside = 0;
    for (std::size_t i = 0; i < count; ++i) outside |= points[i].outside;
    return outside != 0;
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
      mirrored_(toView_.determinant() < 0),
      depthCue_(backdrop_ ? 0 : pass.scene.depthCue.value_or(0)) {}

bool PartDrawer::draw() {
    if (!lens_.sees(part_.centre * toView_ + origin_, part_.radius * stretchOf(toView_))) return false;

    lens_.view(part_.vertices, toView_, origin_, pass_.scratch.points);
    for (const Face* face : likelyFaces()) drawFace(*face);
    drawStars();

    pass_.work.vertices += part_.vertexCount + part_.stars.size();
    pass_.work.normals += part_.normalCount;
    return true;
}

// Most faces are turned away or off to one side. They are sifted out here, quickly, since no branch depends on them.
std::span<const Face* const> PartDrawer::likelyFaces() const {
    const float volume = toView_.determinant(), side = mirrored_ ? -1 : 1;
    const Vec3 eye = origin_ * toView_.cofactors().transposed() * -side;  // in the model's space, times eyeScale
    const float eyeScale = volume * side;

    auto& faces = pass_.scratch.faces;
    auto& likely = pass_.scratch.likely;
    const std::span all = part_.faces;
    likely.resize(std::max<std::size_t>(likely.size(), inWholeGroups(all.size())));
    const ViewedPoint* points = pass_.scratch.points.data();
    markLikely(part_.hulls, all.size(), points, anyOutside(points, part_.vertexCount), eye, eyeScale, likely.data());
    faces.resize(std::max(faces.size(), all.size()));
    const Face** next = faces.data();
    for (std::size_t i = 0; i < all.size(); ++i) {
        *next = &all[i];
        next += likely[i];
    }
    return {faces.data(), next};
}

// A part that has lit faces mostly has many, so its normals are lit all at once when the first is wanted.
float PartDrawer::brightnessOn(std::size_t normal) {
    if (!std::exchange(lit_, true)) lighting_.onEach(part_.normals, 1, pass_.scratch.brightness.data());
    return pass_.scratch.brightness[normal];
}

// Only two-sided faces are seen from behind, and few parts have them, so only those parts light their normals turned
// round.
float PartDrawer::brightnessFromBehind(std::size_t normal) {
    if (!std::exchange(litBehind_, true)) lighting_.onEach(part_.normals, -1, pass_.scratch.brightnessBehind.data());
    return pass_.scratch.brightnessBehind[normal];
}

// Built like the loops in lanes, so that what it calls from this file is inlined and its sums of doubles get the
// processor's widest registers and instructions.
LANES_FUNCTION void PartDrawer::drawFace(const Face& face) {
    const Corner* const corners = &part_.corners[face.firstCorner];
    const ViewedPoint* storage[kMaxCorners];
    const std::span points(storage, face.cornerCount);
    unsigned allOutside = ~0u, anyOutside = 0;
    float depth = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = &pass_.scratch.points[corners[i].vertex];
        allOutside &= points[i]->outside;
        anyOutside |= points[i]->outside;
        depth += points[i]->position.y;
    }
    if (allOutside || (anyOutside & ViewedPoint::Wild)) return;

    const Vec3 first = points[0]->position, second = points[1]->position, third = points[2]->position;
    const double winding = dot(precise(first), cross(precise(second), precise(third)));
    // The basis's scale has the winding's sign. Telling the side by it keeps the slow division ahead of the outline;
    // else it would be left until the basis, which would then wait for it.
    const double scale = lens_.basisScale(winding);
    const bool clockwise = scale > 0, fromBehind = clockwise != mirrored_;
    if (winding == 0 || (fromBehind && !(face.flags & TwoSided))) return;
    if (clockwise) std::ranges::reverse(points);

    const Outline outline = lens_.outline(points);
    const Coverage coverage = pass_.compositor.scan(outline);
    if (coverage.pixels == 0) return;
    const Surface& surface = surfaceFor(face);
    if (surface.paint.opacity == 0) return;

    // The basis is built before the polygon is added, so that its rows have reached the cache, and are no longer on
    // their way there, by the time the gradients read them whole.
    const Point origin = originNear(outline);
    const GradientBasis basis = lens_.basis(first, second, third, scale, origin.x, origin.y);
    Polygon& polygon = pass_.compositor.add(coverage, surface.paint, layer_, std::max(depth / points.size(), 0.0f));
    polygon.depthCue = depthCue_;
    polygon.originX = origin.x;
    polygon.originY = origin.y;
    polygon.nearness = basis.of(1, 1, 1);
    shade(polygon, basis, face, surface, fromBehind);
    if (surface.mapping) mapTexture(polygon, basis, corners, *surface.mapping);
    ++pass_.work.polygons;
}

const Surface& PartDrawer::surfaceFor(const Face& face) {
    if (!surfaceFace_ || surfaceFace_->kind != face.kind || surfaceFace_->index != face.index) {
        surface_ = surfaceOf(face, model_, slot_, pass_.scene, pass_.objects);
        surfaceFace_ = &face;
    }
    return surface_;
}

void PartDrawer::shade(Polygon& polygon, const GradientBasis& basis, const Face& face, const Surface& surface,
                       bool fromBehind) {
    const Vec3 source = sharesOf(surface.colour);
    const bool lit = surface.lit && !(face.flags & Unlit);
    const auto at = [&](int number) {
        const Corner& corner = part_.corners[face.firstCorner + number];
        const float light = !lit ? 1 : fromBehind ? brightnessFromBehind(corner.normal) : brightnessOn(corner.normal);
        return sharesOf(corner.colour) * source * light;
    };

    polygon.shade = at(0);
    polygon.smooth = face.flags & Gouraud;
    if (!polygon.smooth) return;
    const Vec3 first = polygon.shade, second = at(1), third = at(2);
    polygon.red = basis.of(first.x, second.x, third.x);
    polygon.green = basis.of(first.y, second.y, third.y);
    polygon.blue = basis.of(first.z, second.z, third.z);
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

// Most stars are out of sight: they are viewed in lanes, a batch at a time, like the vertices.
void PartDrawer::drawStars() {
    static_assert(PartScratch::kMostVertices % kLanes == 0, "a batch's positions must not run past the part's");
    const std::span stars = part_.stars;
    const std::span positions = part_.starPositions;
    auto& points = pass_.scratch.points;
    for (std::size_t first = 0; first < stars.size(); first += PartScratch::kMostVertices) {
        const std::span batch = stars.subspan(first, std::min(stars.size() - first, PartScratch::kMostVertices));
        const std::size_t viewed = inWholeGroups(batch.size());
        lens_.view(positions.subspan(first, viewed), toView_, origin_, std::span(points).first(viewed));
        for (std::size_t i = 0; i < batch.size(); ++i)
            if (!points[i].outside) drawStar(batch[i], points[i]);
    }
}

void PartDrawer::drawStar(const Star& star, const ViewedPoint& point) {
    constexpr float kTwinkle[] = {1, 0.6f, 0.25f, 0.6f};
    const float glow = star.phase ? kTwinkle[(star.phase + pass_.scene.twinkleFrame) % std::size(kTwinkle)] : 1;
    const ScreenPoint onScreen = lens_.project(precise(point.position));
    const Polygon polygon{.coverage = pass_.compositor.dot(onScreen),
                          .layer = layer_,
                          .shade = sharesOf(star.colour) * glow,
                          .nearness = {1 / point.position.y}};
    if (polygon.coverage.pixels > 0) pass_.compositor.add(polygon, point.position.y);
}

}  // namespace boards::graphics
