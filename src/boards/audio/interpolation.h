// For the audio line: reads a recording between its samples, along a Catmull-Rom curve.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace audio {

// Counts samples, with kFractionBits below the point.
using Position = std::uint64_t;
inline constexpr int kFractionBits = 32;
inline constexpr Position kOneSample = Position{1} << kFractionBits;

// How many samples the curve needs around the one that a position falls in.
inline constexpr std::size_t kSamplesBefore = 1;
inline constexpr std::size_t kSamplesAfter = 2;

inline constexpr int kPhaseBits = 9;
inline constexpr auto kCurveWeights = [] {
    std::array<std::array<float, 4>, 1 << kPhaseBits> weights{};
    for (std::size_t phase = 0; phase < weights.size(); ++phase) {
        const float t = static_cast<float>(phase) / weights.size();
        weights[phase] = {t * (t * (2 - t) - 1) / 2, (t * t * (3 * t - 5) + 2) / 2, t * (t * (4 - 3 * t) + 1) / 2,
                          t * t * (t - 1) / 2};
    }
    return weights;
}();

// `padded` begins kSamplesBefore ahead of sample 0.
inline float interpolate(const float* padded, Position position) {
    const float* near = padded + (position >> kFractionBits);
    const auto& weight = kCurveWeights[position % kOneSample >> (kFractionBits - kPhaseBits)];
    return (near[0] * weight[0] + near[2] * weight[2]) + (near[1] * weight[1] + near[3] * weight[3]);
}

}  // namespace audio
