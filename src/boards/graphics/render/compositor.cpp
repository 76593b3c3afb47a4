#include "boards/graphics/render/compositor.h"

#include <tuple>

#include "boards/graphics/render/raster.h"

namespace boards::graphics {

void Compositor::begin(const Canvas& canvas) {
    canvas_ = canvas;
    buffer_.clear(canvas.clip);
    opaque_.clear();
    polygons_.clear();
    blits_.clear();
    turns_.clear();
    pixels_ = 0;
}

void Compositor::add(const Polygon& polygon, const Outline& outline, float depth) {
    const bool translucent = polygon.paint.opacity < kOpaque;
    if (translucent || polygon.paint.masked) {
        turns_.push_back({translucent, polygon.layer, depth, false, polygons_.size()});
        polygons_.push_back({polygon, outline});
        return;
    }
    coverage_.scan(outline, canvas_.clip);
    pixels_ += claimPixels(buffer_, coverage_, polygon, opaque_.size());
    opaque_.push_back(polygon);
}

void Compositor::add(const Blit& blit, unsigned layer, float depth) {
    turns_.push_back({true, layer, depth, true, blits_.size()});
    blits_.push_back(blit);
}

std::uint64_t Compositor::finish(const Scene& scene, Objects& objects) {
    shadeOwnedPixels(canvas_, buffer_, opaque_);

    std::ranges::stable_sort(turns_, {}, [](const Turn& turn) {
        return std::tuple(turn.translucent, turn.layer, turn.translucent ? -turn.depth : 0);
    });
    for (const Turn& turn : turns_) {
        if (turn.isBlit) {
            const float nearness = turn.depth > 0 ? 1 / turn.depth : DepthBuffer::kNearest;
            const BlitDepth placed{&buffer_, DepthBuffer::depthOf(turn.layer, nearness)};
            pixels_ += drawBlit(canvas_, blits_[turn.index], scene, objects, placed);
        } else {
            coverage_.scan(polygons_[turn.index].outline, canvas_.clip);
            pixels_ += overlay(canvas_, buffer_, coverage_, polygons_[turn.index].polygon);
        }
    }
    return pixels_;
}

}  // namespace boards::graphics
