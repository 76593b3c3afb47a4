// Gathers a window's polygons and blits, in rising layers, and puts them on the picture in the order that their
// opacity calls for. It works through the window in strips, each small enough to stay in the host's cache.
#pragma once

#include <vector>

#include "boards/graphics/render/blitter.h"
#include "boards/graphics/render/figures.h"
#include "boards/graphics/render/raster.h"

namespace boards::graphics {

class Compositor {
public:
    // `owed`, if any, is a fill of the picture that the strips lay first, each its own rows while they are in cache.
    void begin(const Canvas& canvas, OwedFill* owed);

    // A polygon gets its coverage from here.
    Coverage scan(const Outline& outline) { return spans_.scan(outline, canvas_.clip); }
    Coverage dot(ScreenPoint point) { return spans_.dot(point, canvas_.clip); }

    // `depth` places the polygon among the translucent things of its layer.
    void add(const Polygon& polygon, float depth) {
        add(polygon.coverage, polygon.paint, polygon.layer, depth) = polygon;
    }

    // A polygon of this coverage, paint and layer, for the caller to finish where it is kept. Inline, so that a face's
    // gradients can pass straight from its basis into the polygon.
    Polygon& add(const Coverage& coverage, const Paint& paint, unsigned layer, float depth);

    // A depth of 0 is on the screen, before everything else in the layer.
    void add(const Blit& blit, unsigned layer, float depth);

    // Returns the pixels covered since `begin`.
    std::uint64_t finish(const Scene& scene, Objects& objects);

private:
    // Something to be laid over the opaque polygons.
    struct Turn {
        bool translucent;  // a masked polygon is not: it goes first, since it leaves depth
        unsigned layer;
        float depth;
        bool isBlit = false;
        std::size_t index;
    };

    void takeTurn(const Turn& turn, const Canvas& strip, const Scene& scene, Objects& objects);

    Canvas canvas_{};
    OwedFill* owed_ = nullptr;
    SpanStore spans_;
    Raster raster_{spans_};
    std::vector<Polygon> polygons_;
    std::vector<std::vector<std::int32_t>> opaqueByStrip_;
    std::vector<Blit> blits_;
    std::vector<Turn> turns_;
    std::uint64_t pixels_ = 0;
};

inline Polygon& Compositor::add(const Coverage& coverage, const Paint& paint, unsigned layer, float depth) {
    const bool translucent = paint.opacity < kOpaque;
    if (translucent || paint.masked) {
        turns_.push_back({.translucent = translucent, .layer = layer, .depth = depth, .index = polygons_.size()});
    } else {
        for (int strip = coverage.top / kStripRows; strip * kStripRows < coverage.bottom; ++strip)
            opaqueByStrip_[strip].push_back(polygons_.size());
    }
    pixels_ += coverage.pixels;
    return polygons_.emplace_back(coverage, paint, layer);
}

}  // namespace boards::graphics
