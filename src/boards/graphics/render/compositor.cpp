#include "boards/graphics/render/compositor.h"

#include <tuple>

namespace boards::graphics {

void Compositor::begin(const Canvas& canvas, OwedFill* owed) {
    canvas_ = canvas;
    owed_ = owed;
    spans_.clear();
    polygons_.clear();
    opaqueByStrip_.resize((canvas.clip.bottom + kStripRows - 1) / kStripRows);
    for (auto& numbers : opaqueByStrip_) numbers.clear();
    blits_.clear();
    turns_.clear();
    pixels_ = 0;
}

void Compositor::add(const Blit& blit, unsigned layer, float depth) {
    turns_.push_back({.translucent = true, .layer = layer, .depth = depth, .isBlit = true, .index = blits_.size()});
    blits_.push_back(blit);
}

std::uint64_t Compositor::finish(const Scene& scene, Objects& objects) {
    std::ranges::stable_sort(turns_, {}, [](const Turn& turn) {
        return std::tuple(turn.translucent, turn.layer, turn.translucent ? -turn.depth : 0);
    });
    for (int number = canvas_.clip.top / kStripRows; number < std::ssize(opaqueByStrip_); ++number) {
        const Canvas strip = canvas_.clippedTo({0, number * kStripRows, canvas_.clip.right, (number + 1) * kStripRows});
        const std::span<const std::int32_t> opaque = opaqueByStrip_[number];
        // Under opaque polygons the owed rows are laid only beside the strip and where none of them is.
        UnownedFill owedHere;
        if (owed_ && opaque.empty()) owed_->lay(strip.clip.top, strip.clip.bottom);
        if (owed_ && !opaque.empty()) owedHere = {owed_->layBeside(strip.clip), owed_->colour};
        raster_.begin(strip);
        raster_.drawOpaque(polygons_, opaque, owedHere);
        for (const Turn& turn : turns_) takeTurn(turn, strip, scene, objects);
    }
    return pixels_;
}

void Compositor::takeTurn(const Turn& turn, const Canvas& strip, const Scene& scene, Objects& objects) {
    if (!turn.isBlit) return raster_.overlay(polygons_[turn.index]);

    const float nearness = turn.depth > 0 ? 1 / turn.depth : DepthBuffer::kNearest;
    const BlitDepth placed{&raster_.buffer(), DepthBuffer::depthOf(turn.layer, nearness)};
    pixels_ += drawBlit(strip, blits_[turn.index], scene, objects, placed);
}

}  // namespace boards::graphics
