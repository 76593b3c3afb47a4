// The colours of a batch of one polygon's pixels. The pixels are lined up end to end, however scattered their runs, and
// each stage goes over all of them in full lanes.
#pragma once

#include "boards/graphics/render/lanes.h"
#include "boards/graphics/render/polygon.h"
#include "registers/processor_card.h"

namespace boards::graphics {

// Pixels side by side. The right end is outside.
struct Run {
    int y;
    int left;
    int right;
};

class Shader {
public:
    // The colour of a pixel that a masked texture leaves out has this bit.
    static constexpr std::uint32_t kLeftOut = 1u << 31;

    void clear() { count_ = runCount_ = 0; }
    bool full() const { return count_ >= kBatch; }

    // The run must not be empty, nor the batch full.
    void add(Run run) {
        int* const places = &places_[count_];
        const int first = run.y << kRowShift | run.left;
        inLanes(0, run.right - run.left, [=](int i) { places[i] = first + i; });
        count_ += run.right - run.left;
        runs_[runCount_++] = run;
    }

    std::span<const Run> runs() const { return std::span(runs_).first(runCount_); }

    // The colours of the runs, one after the other.
    const std::uint32_t* shade(const Polygon& polygon);

private:
    static constexpr int kBatch = 256;
    static constexpr int kRoom = kBatch + reg::processor_card::kWideStride + kLanes;
    static constexpr int kRowShift = 16;

    template <typename Value>
    using PerPixel = std::array<Value, kRoom>;
    using Pairs = std::array<std::uint32_t, 2 * kRoom>;  // for each pixel, a texel and its right-hand neighbour

    int xOf(int i) const { return places_[i] & ((1 << kRowShift) - 1); }
    int yOf(int i) const { return places_[i] >> kRowShift; }

    // The stages, in groups of `Lanes` pixels.
    void runStages(const Polygon& polygon);
    template <int Lanes>
    void runStagesIn(const Polygon& polygon);
    template <int Lanes, bool Cued>
    void runTexturedStages(const Polygon& polygon);
    template <int Lanes, bool Cued>
    void locate(const Polygon& polygon);
    bool magnifiedThroughout(const Polygon& polygon) const;
    template <int Lanes, bool OneMap>
    void findTexels(const Polygon& polygon);
    template <int Lanes>
    void fetchTexels(const Texture& texture);
    template <int Count>
    void filter(const Texture& texture);
    template <int Lanes>
    void filterMasked(std::uint32_t maskColour);
    template <int Lanes, bool Cued>
    void lightFlat(const Polygon& polygon);
    template <int Lanes, bool Cued>
    void lightSmooth(const Polygon& polygon);
    template <int Lanes, bool Cued>
    void lightWhiteSmooth(const Polygon& polygon);
    template <int Lanes>
    void lightWhiteFlat(const Polygon& polygon);

    alignas(kLanes * sizeof(int)) PerPixel<int> places_{};
    PerPixel<float> columns_, rows_;  // from the polygon's origin
    PerPixel<float> depths_;
    PerPixel<float> cues_;                   // with a depth cue only
    PerPixel<std::uint32_t> texelNumbers_;   // of the top left of the four around the pixel
    PerPixel<std::uint32_t> across_, down_;  // from there, in 256ths
    Pairs upper_, lower_;                    // of a masked texture only
    PerPixel<std::uint32_t> colours_;
    std::array<Run, kBatch> runs_;
    int count_ = 0;
    int runCount_ = 0;
};

}  // namespace boards::graphics
