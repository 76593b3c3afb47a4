// Polygons into the pixels of one strip. Opaque ones first settle among themselves which pixels each owns, and only
// those are shaded; the ones that can be seen through are then laid over them.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "boards/graphics/render/coverage.h"
#include "boards/graphics/render/depth_buffer.h"
#include "boards/graphics/render/shader.h"

namespace boards::graphics {

class Raster {
public:
    explicit Raster(const SpanStore& spans) : spans_(spans) {}

    void begin(const Canvas& strip);

    // `chosen` numbers the polygons that take part.
    void drawOpaque(std::span<const Polygon> polygons, std::span<const std::int32_t> chosen);

    // Draws a masked or translucent polygon where nothing is in front of it.
    void overlay(const Polygon& polygon);

    DepthBuffer& buffer() { return buffer_; }

private:
    static constexpr int kNoRun = -1;

    struct OwnedRun {
        Run run;
        int previous;  // of the same owner
    };

    std::pair<int, int> rowsOf(const Polygon& polygon) const;
    // The opaque pass and each batch of an overlay work in the lanes that suit the processor, and the function after
    // each in `Lanes` lanes.
    template <int Lanes>
    void drawOpaqueIn(std::span<const Polygon> polygons, std::span<const std::int32_t> chosen);
    void overlayBatch(const Polygon& polygon);
    template <int Lanes>
    void overlayBatchIn(const Polygon& polygon);

    template <int Lanes>
    void claimPixels(const Polygon& polygon, DepthBuffer::Owner owner);
    void listRuns();
    template <int Lanes>
    void paintRuns(const Polygon& polygon, int last);
    template <int Lanes>
    void paintBatch(const Polygon& polygon);

    const SpanStore& spans_;
    Canvas strip_{};
    DepthBuffer buffer_;
    Shader shader_;
    std::vector<OwnedRun> runs_;
    std::vector<int> lastRuns_;  // by owner
};

}  // namespace boards::graphics
