// Gathers a window's polygons and blits, in rising layers, and puts them on the picture in the order that their
// opacity calls for.
#pragma once

#include <vector>

#include "boards/graphics/render/blitter.h"
#include "boards/graphics/render/coverage.h"

namespace boards::graphics {

class Compositor {
public:
    void begin(const Canvas& canvas);

    // `depth` places the polygon among the translucent things of its layer.
    void add(const Polygon& polygon, const Outline& outline, float depth);

    // A depth of 0 is on the screen, before everything else in the layer.
    void add(const Blit& blit, unsigned layer, float depth);

    // Returns the pixels worked on since `begin`.
    std::uint64_t finish(const Scene& scene, Objects& objects);

private:
    struct HeldPolygon {
        Polygon polygon;
        Outline outline;
    };

    // Something to be laid over the opaque polygons.
    struct Turn {
        bool translucent;  // a masked polygon is not: it goes first, since it leaves depth
        unsigned layer;
        float depth;
        bool isBlit;
        std::size_t index;
    };

    Canvas canvas_{};
    DepthBuffer buffer_;
    Coverage coverage_;
    std::vector<Polygon> opaque_;
    std::vector<HeldPolygon> polygons_;
    std::vector<Blit> blits_;
    std::vector<Turn> turns_;
    std::uint64_t pixels_ = 0;
};

}  // namespace boards::graphics
