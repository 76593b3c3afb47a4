// The multi-video card. It shows nothing until its FPGA has been loaded, and has a fixed gamma of 2.
#pragma once

#include "pc/image.h"
#include "pc/machine/port_bus.h"

namespace boards::graphics {

class MultiVideoCard final : pc::PortDevice {
public:
    MultiVideoCard(pc::PortBus& ports, std::uint16_t firstPort);

    void convert(pc::Image& picture) const;
    std::uint64_t changes() const { return changes_; }

private:
    std::uint8_t in8(std::uint16_t offset) override;
    void out8(std::uint16_t offset, std::uint8_t value) override;

    void clockIn(std::uint8_t lines);
    bool configured() const;

    std::uint8_t fpgaLines_ = 0;
    bool hasDesign_ = false;
    unsigned trailerClocks_ = 0;
    std::uint8_t pixelFormat_ = 0;
    std::uint64_t changes_ = 0;
    pc::Claim ports_;
};

}  // namespace boards::graphics
