// What is foremost at each pixel of a strip. One number stands for both priority and depth: the layer is in its top
// bits and the nearness below, so depth decides only within a layer.
#pragma once

#include <array>
#include <bit>
#include <limits>

#include "boards/graphics/render/canvas.h"
#include "boards/graphics/render/lanes.h"
#include "registers/kernel.h"
#include "registers/processor_card.h"

namespace boards::graphics {

constexpr int kStripRows = 32;

class DepthBuffer {
public:
    using Depth = std::int32_t;   // greater is in front
    using Owner = std::uint32_t;  // counts the strip's opaque polygons from 1

    static constexpr Owner kNoOwner = 0;
    static constexpr int kSlack = 32;               // entries after each row
    static constexpr float kFarthest = 0x1.1p-26f;  // the range of nearness that can be told apart
    static constexpr float kNearest = 0x1.Fp5f;

    // Of two faces this close the later one wins, so that rounding can't make a decal flicker.
    static constexpr Depth kTie = 2;

    // What a clear leaves: behind all that is drawn.
    static constexpr Depth kFarthestDepth = std::numeric_limits<Depth>::min();

    static Depth depthOf(unsigned layer, float nearness) { return depthsOf<VectorsOf<1>>(layer, nearness); }

    // The depths of a group of nearnesses, in the vectors of `Group`, one of the `VectorsOf`. The nearness is held
    // within its range as `heldWithin` holds it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"  // built into the loops that call it, so how a call passes vectors is moot
    template <typename Group>
    static Group::Ints depthsOf(unsigned layer, typename Group::Floats nearness) {
        using Ints = Group::Ints;
        const auto bits = std::bit_cast<Ints>(nearness);
        const Ints least = Ints{} + std::bit_cast<std::int32_t>(kFarthest);
        const Ints most = Ints{} + std::bit_cast<std::int32_t>(kNearest);
        const Ints above = bits > least ? bits : least;
        const Ints held = most < above ? most : above;
        return std::bit_cast<Ints>((std::bit_cast<typename Group::Words>(held) >> kDroppedBits) + offsetOf(layer));
    }
#pragma GCC diagnostic pop

    // Clears as many depths as the area needs, unless nothing has been written since a clear of at least that much:
    // many strips hold no opaque polygon. Whatever writes owners clears them again.
    void clear(const Rect& area) {
        top_ = area.top;
        stride_ = inWholeGroups(area.right) + kSlack;
        const int entries = area.height() * stride_;
        if (!written_ && entries <= clearEntries_) return;
        inLanes(0, entries, [depths = depths_.data()](int i) { depths[i] = kFarthestDepth; });  // whole rows of groups
        clearEntries_ = entries;
        written_ = false;
    }

    // To be called before anything writes a depth.
    void willWrite() { written_ = true; }

    // Indexed by x. A row is `stride()` entries after the one above it.
    Depth* depths(int y) { return &depths_[(y - top_) * stride_]; }
    const Depth* depths(int y) const { return &depths_[(y - top_) * stride_]; }
    Owner* owners(int y) { return &owners_[(y - top_) * stride_]; }
    int stride() const { return stride_; }

private:
    // A positive float's bits are in the order of its value. Those of the 32 octaves from 2^-26 up, less the lowest
    // five, fit in 23, which leaves nine for the layer. The depths count up from the least signed number, so that
    // one signed comparison, a single instruction in the processor's vectors, orders two of them.
    static constexpr unsigned kDroppedBits = 5;
    static constexpr unsigned kLayerShift = 23;
    static_assert(reg::kernel::kModels <= 1u << (32 - kLayerShift), "a window has a layer for each model at most");
    static constexpr std::uint32_t offsetOf(unsigned layer) {
        return (layer << kLayerShift) - (std::bit_cast<std::uint32_t>(0x1p-26f) >> kDroppedBits) +
               std::bit_cast<std::uint32_t>(kFarthestDepth);
    }

    static constexpr int kRoom = kStripRows * (reg::processor_card::kWideStride + kSlack);

    int top_ = 0;
    int stride_ = 0;
    int clearEntries_ = 0;  // how many entries, from the first, are known to be clear
    bool written_ = true;   // what the depths hold at first is not known
    alignas(kLanes * sizeof(Depth)) std::array<Depth, kRoom> depths_;
    alignas(kLanes * sizeof(Owner)) std::array<Owner, kRoom> owners_{};
};

}  // namespace boards::graphics
