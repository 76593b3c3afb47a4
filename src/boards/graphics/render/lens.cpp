#include "boards/graphics/render/lens.h"

#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

namespace {

// Within these, no sum or product below can overflow.
constexpr float kLeastDepth = 1e-4f;
constexpr float kMostDepth = 1e15f;

float within(float value, float least, float most) { return value > least ? std::min(value, most) : least; }

Vec3 unit(double x, double y, double z) {
    const Vec3 v{float(x), float(y), float(z)};
    return v * (1 / length(v));
}

struct Corners {
    std::array<PreciseVec3, Outline::kMaxPoints> points;
    std::size_t count = 0;

    void add(PreciseVec3 point) {
        if (count < points.size()) points[count++] = point;
    }
};

// Keeps what lies beyond `depth` (side 1) or short of it (side -1). An edge is always cut from its inner end, so that
// two faces that share it get the very same point.
Corners cut(const Corners& whole, double depth, double side) {
    Corners kept;
    for (std::size_t i = 0; i < whole.count; ++i) {
        const PreciseVec3 from = whole.points[i], to = whole.points[(i + 1) % whole.count];
        const bool fromKept = (from.y - depth) * side >= 0, toKept = (to.y - depth) * side >= 0;
        if (fromKept) kept.add(from);
        if (fromKept == toKept) continue;
        const PreciseVec3 inner = fromKept ? from : to, outer = fromKept ? to : from;
        const PreciseVec3 crossing = inner + (outer - inner) * ((depth - inner.y) / (outer.y - inner.y));
        kept.add({crossing.x, depth, crossing.z});
    }
    return kept;
}

}  // namespace

Lens::Lens(const Window& window, const Rect& clip, int offsetX, int offsetY)
    : clip_(clip & Rect{window.area.left + offsetX, window.area.top + offsetY, window.area.right + offsetX,
                        window.area.bottom + offsetY}),
      centreX_(window.centerX + offsetX),
      centreY_(window.centerY + offsetY),
      distance_(within(window.distance, kLeastDepth, kMostDepth)),
      near_(within(window.nearClip, kLeastDepth, kMostDepth)),
      far_(within(window.farClip, near_, kMostDepth)),
      sides_{unit(-distance_, clip_.left - centreX_, 0), unit(distance_, centreX_ - clip_.right, 0),
             unit(0, clip_.top - centreY_, distance_), unit(0, centreY_ - clip_.bottom, -distance_)} {}

Lens Lens::unbounded() const {
    Lens lens = *this;
    lens.near_ = kLeastDepth;
    lens.far_ = kMostDepth;
    return lens;
}

bool Lens::sees(Vec3 centre, float radius) const {
    return centre.y + radius >= near_ && centre.y - radius <= far_ &&
           std::ranges::all_of(sides_, [&](const Vec3& side) { return dot(centre, side) <= radius; });
}

ScreenPoint Lens::project(PreciseVec3 position) const {
    const double scale = distance_ / position.y;
    return {centreX_ + position.x * scale, centreY_ - position.z * scale};
}

ViewedPoint Lens::view(Vec3 position) const {
    using enum ViewedPoint::Outside;
    const auto beyond = [&](int side) { return dot(position, sides_[side]) > 0; };
    const bool tame = std::abs(position.x) + std::abs(position.y) + std::abs(position.z) < kMostDepth;
    const unsigned outside = (position.y < near_) * TooNear | (position.y > far_) * TooFar | beyond(0) * Left |
                             beyond(1) * Right | beyond(2) * Above | beyond(3) * Below;
    return {position, choose(tame, outside, Wild)};
}

LANES_FUNCTION void Lens::viewInLanes(std::span<const Vec3> vertices, Mat3 toView, Vec3 origin,
                                      ViewedPoint* points) const {
    inLanes(0, vertices.size(), [=, lens = *this](int i) {
        const auto [position, outside] = lens.view(vertices[i] * toView + origin);
        points[i].position.x = position.x;
        points[i].position.y = position.y;
        points[i].position.z = position.z;
        points[i].outside = outside;
    });
}

void Lens::view(std::span<const Vec3> vertices, const Mat3& toView, Vec3 origin, std::span<ViewedPoint> points) const {
    viewInLanes(vertices, toView, origin, points.data());
}

Outline Lens::outline(std::span<const ViewedPoint* const> corners) const {
    Outline outline;
    unsigned outside = 0;
    for (const ViewedPoint* corner : corners) {
        outside |= corner->outside;
        outline.points[outline.count++] = project(precise(corner->position));
    }
    if (!(outside & (ViewedPoint::TooNear | ViewedPoint::TooFar))) return outline;

    Corners whole;
    for (const ViewedPoint* corner : corners) whole.add(precise(corner->position));
    const Corners kept = cut(cut(whole, near_, 1), far_, -1);
    outline.count = kept.count;
    for (std::size_t i = 0; i < kept.count; ++i) outline.points[i] = project(kept.points[i]);
    return outline;
}

}  // namespace boards::graphics
