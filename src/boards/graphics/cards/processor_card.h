// A processor card: 8 MB of memory behind a paged window, a frame store, a command FIFO, and two processors that
// run the kernel while both their run bits are set.
#pragma once

#include <deque>
#include <memory>

#include "boards/graphics/faults.h"
#include "boards/graphics/kernel/kernel.h"
#include "boards/graphics/memory/dram.h"
#include "boards/graphics/memory/frame_store.h"
#include "pc/machine/clock.h"
#include "pc/machine/port_bus.h"

namespace boards::graphics {

class ProcessorCard final : pc::PortDevice {
public:
    ProcessorCard(pc::PortBus& ports, std::uint16_t firstPort, pc::Clock& clock, int fieldsPerFrame);
    ~ProcessorCard();

    bool mapped() const { return control_ & reg::processor_card::MapMemory; }
    std::uint16_t readWindow(std::uint32_t offset);
    void writeWindow(std::uint32_t offset, std::uint16_t value);

    // Inline, since every word of the broadcast FIFO comes this way to each card.
    void pushFifo(std::uint16_t word) {
        if (!(control_ & reg::processor_card::EnableFifo)) return;
        if (kernel_)
            kernel_->take(word);
        else
            hold(word);
    }

    bool running() const { return kernel_ != nullptr; }
    const FrameStore& frames() const { return frames_; }

    ProcessorCardFaults faults;

private:
    std::uint8_t in8(std::uint16_t offset) override;
    void out8(std::uint16_t offset, std::uint8_t value) override;
    void out16(std::uint16_t offset, std::uint16_t value) override;

    void setControl(std::uint8_t control);
    void startKernel();
    void hold(std::uint16_t word);  // until a kernel runs
    std::uint16_t popFifo();
    std::uint8_t fifoStatus() const;
    std::uint32_t boardAddress(std::uint32_t offset) const;

    pc::Clock& clock_;
    int fieldsPerFrame_;
    Dram dram_;
    FrameStore frames_;
    std::deque<std::uint16_t> fifo_;  // a running kernel takes each word as it comes
    std::unique_ptr<Kernel> kernel_;
    std::uint8_t control_ = 0;
    std::uint8_t pageHigh_ = 0;
    std::uint8_t pageLow_ = 0;
    pc::Claim ports_;
};

}  // namespace boards::graphics
