#include "boards/sound/sound_card.h"

namespace boards {

using namespace reg::sound_card;

namespace {

using namespace std::chrono_literals;

constexpr pc::Duration kDmaByteTime = 250ns;
constexpr std::size_t kProgramMemoryBytes = 256 << 10;
constexpr std::size_t kReplyBufferBytes = 1024;

}  // namespace

SoundCard::SoundCard(pc::Machine& machine, std::uint16_t basePort)
    : machine_(machine),
      basePort_(basePort),
      kernelDma_(machine.clock, [this] { finishDma(KernelDma); }),
      sampleDma_(machine.clock, [this] { finishDma(SampleDma); }) {
    setPresent(true);
}

void SoundCard::setPresent(bool present) {
    ports_ = {};
    if (present) {
        ports_ = machine_.ports.claim(basePort_, kPortCount, *this);
    } else {
        setMode(Held);
    }
}

std::uint8_t SoundCard::in8(std::uint16_t offset) {
    switch (offset) {
        case MidiControl: return ReadyToSend;
        case HostControl: return ReadyToSend | (replies_.empty() ? 0 : ByteWaiting | HostChannelByte);
        case HostData: return readHostData();
        case GateIndex: return gateIndex_;
        case GateData: return readGate();
        default: return 0;
    }
}

void SoundCard::out8(std::uint16_t offset, std::uint8_t value) {
    switch (offset) {
        case HostControl: writeHostControl(value); break;
        case HostData: writeHostData(value); break;
        case GateIndex: gateIndex_ = value & kGateIndexMask; break;
        case GateData: writeGate(value); break;
        default: break;
    }
    updateInterrupt();
}

std::uint8_t SoundCard::readGate() const {
    return gateIndex_ == InterruptStatus ? interruptStatus() : gate_[gateIndex_];
}

void SoundCard::writeGate(std::uint8_t value) {
    switch (gateIndex_) {
        case KernelDma: return writeDma(KernelDma, value);
        case SampleDma: return writeDma(SampleDma, value);
        case Processor: return setMode(value);
        case InterruptEnable: dmaInterrupts_ &= value; break;
        default: break;
    }
    gate_[gateIndex_] = value;
}

void SoundCard::setMode(std::uint8_t value) {
    const int mode = value & kModeMask;
    const int previous = gate_[Processor] & kModeMask;
    if (mode == Held || mode == Download) {
        kernel_.reset();
        synthesizer_.reset();
        replies_.clear();
        if (mode != previous) image_.clear();
    } else if (mode == Start && previous == Download) {
        kernel_ = sound::Kernel::boot(image_);
        if (kernel_) replies_.push_back(reg::sound_kernel::Awake);
    }
    gate_[Processor] = kernel_ ? (value & ~kModeMask) | Running : value;
}

void SoundCard::writeDma(GateRegister channel, std::uint8_t value) {
    pc::Alarm& transfer = channel == KernelDma ? kernelDma_ : sampleDma_;
    gate_[channel] = value & ~DmaDone;
    if (gate_[channel] == DmaIdle) {
        transfer.cancel();
    } else if (value & DmaStart) {
        transfer.setIn(kDmaByteTime * machine_.dma.bytesWaiting(pcChannel(channel)));
    }
}

int SoundCard::pcChannel(GateRegister channel) const { return (gate_[channel] & DmaChannelMask) >> kDmaChannelShift; }

void SoundCard::finishDma(GateRegister channel) {
    pc::Bytes data(machine_.dma.bytesWaiting(pcChannel(channel)));
    if (machine_.dma.fetch(pcChannel(channel), data) == 0) return;  // the PC's side was not set up

    if (channel == SampleDma) {
        if (kernel_) kernel_->receiveSampleData(data);
    } else if (image_.size() + data.size() <= kProgramMemoryBytes) {
        image_.insert(image_.end(), data.begin(), data.end());
    }
    gate_[channel] |= DmaDone;
    dmaInterrupts_ |= gate_[InterruptEnable] & (channel == KernelDma ? KernelDmaDone : SampleDmaDone);
    updateInterrupt();
}

void SoundCard::writeHostControl(std::uint8_t value) {
    hostControl_ = value;
    if (value != ResetPort) return;
    replies_.clear();
    if (kernel_) kernel_->abandonCommand();
}

void SoundCard::writeHostData(std::uint8_t byte) {
    if (!kernel_) return;
    if (hostControl_ == SelectSynth) {
        synthesizer_.receive(byte, kernel_->bank());
    } else if (hostControl_ == SelectHost) {
        const auto reply = kernel_->receive(byte);
        if (replies_.size() + reply.size() > kReplyBufferBytes) return;
        replies_.insert(replies_.end(), reply.begin(), reply.end());
    }
}

std::uint8_t SoundCard::readHostData() {
    if (replies_.empty()) return 0;
    const std::uint8_t byte = replies_.front();
    replies_.pop_front();
    updateInterrupt();
    return byte;
}

std::uint8_t SoundCard::interruptStatus() const {
    const bool byteWaiting = !replies_.empty() && (hostControl_ & InterruptOnReceive);
    const std::uint8_t sources = dmaInterrupts_ | (byteWaiting ? HostByte : 0);
    return sources ? sources | AnyInterrupt : 0;
}

void SoundCard::updateInterrupt() {
    const bool interrupting = interruptStatus() & gate_[InterruptEnable] & AnyInterrupt;
    if (interrupting && !interrupting_) machine_.interrupts.raise(kLines[gate_[InterruptRouting] & kLineMask]);
    interrupting_ = interrupting;
}

}  // namespace boards
