// For the audio line: reads a recording between its samples, along a Catmull-Rom curve.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// `padded` begins kSamplesBefore ahead of sample 0. The four products are made in one vector.
inline float interpolate(const float* padded, Position position) {
    using Four = float __attribute__((vector_size(4 * sizeof(float))));
    Four near, weight;
    std::memcpy(&near, padded + (position >> kFractionBits), sizeof near);
    std::memcpy(&weight, &kCurveWeights[position % kOneSample >> (kFractionBits - kPhaseBits)], sizeof weight);
    const Four products = near * weight;
    const Four pairs = products + __builtin_shufflevector(products, products, 2, 3, 0, 1);  // 0 + 2, 1 + 3
    return pairs[0] + pairs[1];
}

}  // namespace audio
