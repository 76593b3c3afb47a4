// For the audio line: samples as WAV files and the sound card hold them.
#pragma once

#include <cstdint>
#include <span>

namespace audio {

// One unsigned byte, or a signed little-endian word.
inline float decodePcm(std::span<const std::uint8_t> sample) {
    constexpr float kByteScale = 128;
    constexpr float kWordScale = 32768;
    if (sample.size() == 1) return sample[0] / kByteScale - 1;
    return static_cast<std::int16_t>(sample[0] | sample[1] << 8) / kWordScale;
}

}  // namespace audio
