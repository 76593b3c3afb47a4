#include "boards/graphics/cards/processor_card.h"

namespace boards::graphics {

using namespace reg::processor_card;

ProcessorCard::ProcessorCard(pc::PortBus& ports, std::uint16_t firstPort, pc::Clock& clock, int fieldsPerFrame)
    : clock_(clock), fieldsPerFrame_(fieldsPerFrame), ports_(ports.claim(firstPort, kPortCount, *this)) {}

ProcessorCard::~ProcessorCard() = default;

std::uint8_t ProcessorCard::in8(std::uint16_t offset) {
    if (offset != StatusPort) return pc::kFloatingBus;
    if (kernel_) kernel_->awaitSwap();
    return fifoStatus();
}

void ProcessorCard::out8(std::uint16_t offset, std::uint8_t value) {
    switch (offset) {
        case ControlPort: setControl(value); break;
        case PageHigh: pageHigh_ = value; break;
        case PageLow: pageLow_ = value; break;
        case ResetA: setControl(control_ & ~RunA); break;
        case ResetB: setControl(control_ & ~RunB); break;
    }
}

void ProcessorCard::out16(std::uint16_t offset, std::uint16_t value) {
    if (offset == OwnFifo)
        pushFifo(value);
    else
        out8(offset, value);
}

void ProcessorCard::setControl(std::uint8_t control) {
    const std::uint8_t raised = control & ~control_;
    const std::uint8_t dropped = control_ & ~control;
    control_ = control;

    if (dropped & EnableFifo) fifo_.clear();
    if (raised & RunA) dram_.write16(MaskRevisionA, faults.maskRevision);
    if (raised & RunB) dram_.write16(MaskRevisionB, faults.maskRevision);

    const bool bothRun = (control & RunA) && (control & RunB);
    if (bothRun && !kernel_) startKernel();
    if (!bothRun && kernel_) {
        kernel_.reset();
        frames_.noteChange();
    }
}

void ProcessorCard::startKernel() {
    kernel_ = std::make_unique<Kernel>(dram_, frames_, faults, clock_, fieldsPerFrame_);
    for (const std::uint16_t word : std::exchange(fifo_, {})) kernel_->take(word);
}

void ProcessorCard::hold(std::uint16_t word) {
    if (fifo_.size() < kFifoWords) fifo_.push_back(word);
}

std::uint16_t ProcessorCard::popFifo() {
    if (fifo_.empty()) return 0;
    if (faults.fifoLosesWord && fifo_.size() == kFifoWords) fifo_.pop_front();
    const std::uint16_t word = fifo_.front();
    fifo_.pop_front();
    return word;
}

std::uint8_t ProcessorCard::fifoStatus() const {
    return (fifo_.empty() ? 0 : FifoNotEmpty) | (fifo_.size() < faults.fifoHalfWords ? FifoBelowHalf : 0) |
           (fifo_.size() < kFifoWords ? FifoNotFull : 0);
}

std::uint32_t ProcessorCard::boardAddress(std::uint32_t offset) const {
    return (std::uint32_t{pageHigh_} << 8 | pageLow_) * kWindowSize + (offset & ~1u);
}

std::uint16_t ProcessorCard::readWindow(std::uint32_t offset) {
    const std::uint32_t address = boardAddress(offset);
    if (address == kFifoRead) return popFifo();
    if (address - kFrameMemory < kFrameMemorySize) return frames_.hostRead(address - kFrameMemory);
    if (address >= kDramSize) return 0;

    const std::uint16_t value = kernel_ ? kernel_->hostRead(address) : dram_.read16(address);
    return address == faults.stuckDramAddress ? value | faults.stuckDramBits : value;
}

void ProcessorCard::writeWindow(std::uint32_t offset, std::uint16_t value) {
    const std::uint32_t address = boardAddress(offset);
    if (address - kFrameMemory < kFrameMemorySize) frames_.hostWrite(address - kFrameMemory, value);
    if (address >= kDramSize) return;

    dram_.write16(address, value);
    if (kernel_) kernel_->hostWrote(address);
}

}  // namespace boards::graphics
