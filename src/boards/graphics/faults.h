// What can be made to go wrong with the graphics cards, so that the test program has something to find.
#pragma once

#include <cstdint>
#include <optional>

#include "registers/processor_card.h"

namespace boards {

struct ProcessorCardFaults {
    std::optional<std::uint32_t> stuckDramAddress;  // the halfword here reads with stuckDramBits set
    std::uint16_t stuckDramBits = 0x0004;
    std::uint32_t fifoHalfWords = reg::processor_card::kFifoHalfWords;
    bool fifoLosesWord = false;  // as a full FIFO begins to empty
    bool drawsNoScene = false;
    std::uint16_t maskRevision = reg::processor_card::kMinMaskRevision;
};

struct VideoCardFaults {
    std::uint8_t stuckDpramBits = 0;    // read as set, in every table
    std::uint8_t stuckPaletteBits = 0;  // likewise in both RAMDACs
};

}  // namespace boards
