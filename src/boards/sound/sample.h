// One recording in the sound card's memory, decoded and ready to be played.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "boards/audio/interpolation.h"

namespace boards::sound {

// As the host announces a sample. Positions are in sixteenths of a sample.
struct SampleHeader {
    std::uint32_t bytes = 0;
    std::uint8_t resolution = 0;
    std::uint32_t start = 0;
    std::uint32_t loopStart = 0;
    std::uint32_t loopEnd = 0;
    std::uint32_t end = 0;
    std::uint16_t frequencyBias = 0;
    std::uint16_t type = 0;
};

struct Sample {
    // Positions beyond the data are drawn back to its end.
    Sample(const SampleHeader& announced, std::span<const std::uint8_t> data);

    SampleHeader header;
    double rate;  // samples a second at the base note
    audio::Position start;
    audio::Position end;
    audio::Position loopLength;  // back from the end; 0 for a one-shot
    std::vector<float> padded;   // as audio::interpolate takes it
};

}  // namespace boards::sound
