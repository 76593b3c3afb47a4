// Polygons into the pixels of one strip. Opaque ones first settle among themselves which pixels each owns, and only
// those are shaded; the ones that can be seen through are then laid over them.
#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "boards/graphics/render/coverage.h"
#include "boards/graphics/render/depth_buffer.h"
#include "boards/graphics/render/shader.h"

namespace boards::graphics {

// A colour for the pixels that no opaque polygon owns on some rows of a strip, a bit a row from its top.
struct UnownedFill {
    std::uint32_t rows = 0;
    std::uint32_t colour = 0;
};

class Raster {
public:
    explicit Raster(const SpanStore& spans) : spans_(spans) {}

    void begin(const Canvas& strip);

    // `chosen` numbers the polygons that take part, at least one if `fill` has rows.
    void drawOpaque(std::span<const Polygon> polygons, std::span<const std::int32_t> chosen,
                    const UnownedFill& fill = {});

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
    void drawOpaqueIn(std::span<const Polygon> polygons, std::span<const std::int32_t> chosen, const UnownedFill& fill);
    void overlayBatch(const Polygon& polygon);
    template <int Lanes>
    void overlayBatchIn(const Polygon& polygon);

    template <int Lanes>
    void claimPixels(const Polygon& polygon, DepthBuffer::Owner owner);
    void listRuns();
    template <int Lanes>
    void fillUnowned(const UnownedFill& fill);
    template <int Lanes>
    void fillRun(const Run& run, const std::array<std::uint32_t, kLanes>& colours);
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
    // By row, where the run that no polygon owns at its end starts.
    std::array<int, kStripRows> unownedFrom_{};
};

}  // namespace boards::graphics
