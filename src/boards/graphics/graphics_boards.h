// The pod's graphics cards, plugged in and cabled: two outputs, each drawn by one or two processor cards and
// shown through the standard video card or the multi-video card, whichever the program has set up.
#pragma once

#include <cstdint>
#include <memory>

#include "boards/graphics/faults.h"
#include "pc/image.h"

namespace pc {
class Machine;
}

namespace boards {

class GraphicsBoards {
public:
    static constexpr int kOutputs = 2;  // buses A and B of either video card
    static constexpr int kProcessorCards = 4;
    static constexpr std::uint16_t kProcessorPorts[kProcessorCards] = {0x200, 0x210, 0x208, 0x218};  // A, B, A, B
    static constexpr std::uint16_t kBroadcastPort = 0x230;
    static constexpr std::uint16_t kVideoPort = 0x240;
    static constexpr std::uint16_t kMultiVideoPort = 0x250;
    static constexpr std::uint32_t kWindowAddress = 0xE0000;

    // A swap lands on a field boundary, at least `fieldsPerFrame` fields after the one before.
    explicit GraphicsBoards(pc::Machine& machine, int fieldsPerFrame = 1);
    ~GraphicsBoards();

    // What the output shows now, gamma applied; 0 x 0 while no card draws for it. It is scanned out only when asked
    // for, and the reference holds until the next call for that output.
    const pc::Image& picture(int output);

    // Grows whenever the output's picture may have changed.
    std::uint64_t changes(int output) const;

    // These may be changed at any time.
    ProcessorCardFaults& processorFaults(int card);
    VideoCardFaults& videoFaults();

private:
    struct Cards;
    std::unique_ptr<Cards> cards_;
};

}  // namespace boards
