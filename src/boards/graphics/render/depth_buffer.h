// What is foremost at each pixel of a strip. One number stands for both priority and depth: the layer is in its top
// bits and the nearness below, so depth decides only within a layer.
#pragma once

#include <bit>
#include <vector>

#include "boards/graphics/render/canvas.h"
#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

class DepthBuffer {
public:
    using Depth = std::uint32_t;  // greater is in front

    static constexpr std::int32_t kNoOwner = -1;
    static constexpr float kFarthest = 0x1.1p-26f;  // the range of nearness that can be told apart
    static constexpr float kNearest = 0x1.Fp5f;

    // Of two faces this close the later one wins, so that rounding can't make a decal flicker.
    static constexpr Depth kTie = 2;

    static LANES_INLINE Uints depthOf(unsigned layer, Floats nearness) {
        return (Uints(within(nearness, kFarthest, kNearest)) >> kDroppedBits) + offsetOf(layer);
    }
    static Depth depthOf(unsigned layer, float nearness) { return depthOf(layer, Floats{nearness})[0]; }

    void clear(const Rect& area) {
        top_ = area.top;
        stride_ = area.right + kCanvasSlack;
        depths_.resize(area.height() * stride_);
        owners_.resize(area.height() * stride_);
        std::memset(depths_.data(), 0, depths_.size() * sizeof(Depth));
        std::memset(owners_.data(), kNoOwner, owners_.size() * sizeof kNoOwner);
    }

    // Indexed by x. An owner is the number of the opaque polygon that the pixel shows.
    Depth* depths(int y) { return &depths_[(y - top_) * stride_]; }
    std::int32_t* owners(int y) { return &owners_[(y - top_) * stride_]; }

private:
    // A positive float's bits are in the order of its value. Those of the 32 octaves from 2^-26 up, less the lowest
    // five, fit in 23, which leaves nine for the layer.
    static constexpr unsigned kDroppedBits = 5;
    static constexpr unsigned kLayerShift = 23;
    static constexpr std::uint32_t offsetOf(unsigned layer) {
        return (layer << kLayerShift) - (std::bit_cast<std::uint32_t>(0x1p-26f) >> kDroppedBits);
    }

    int top_ = 0;
    int stride_ = 0;
    std::vector<Depth> depths_;
    std::vector<std::int32_t> owners_;
};

}  // namespace boards::graphics
