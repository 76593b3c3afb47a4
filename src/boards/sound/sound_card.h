// The sound card: a gate array with two DMA channels and an interrupt, and behind its host port a
// kernel and a synthesizer. Nothing is plugged into its MIDI port.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "boards/sound/kernel.h"
#include "boards/sound/synthesizer.h"
#include "pc/machine/machine.h"
#include "registers/sound_card.h"

namespace boards {

class SoundCard final : private pc::PortDevice {
public:
    static constexpr std::array<std::uint16_t, 2> kSeatPorts = {0x330, 0x350};

    // The driver chooses the interrupt line and the DMA channels.
    SoundCard(pc::Machine& machine, std::uint16_t basePort);

    // Fault: an absent card answers no port and is silent.
    void setPresent(bool present);

    audio::Source& output() { return synthesizer_; }
    std::size_t voicesPlaying() const { return synthesizer_.voicesPlaying(); }

private:
    using GateRegister = reg::sound_card::GateRegister;

    std::uint8_t in8(std::uint16_t offset) override;
    void out8(std::uint16_t offset, std::uint8_t value) override;

    std::uint8_t readGate() const;
    void writeGate(std::uint8_t value);
    void setMode(std::uint8_t value);

    void writeDma(GateRegister channel, std::uint8_t value);
    int pcChannel(GateRegister channel) const;
    void finishDma(GateRegister channel);

    void writeHostControl(std::uint8_t value);
    void writeHostData(std::uint8_t byte);
    std::uint8_t readHostData();

    std::uint8_t interruptStatus() const;
    void updateInterrupt();

    pc::Machine& machine_;
    std::uint16_t basePort_;
    pc::Claim ports_;

    std::uint8_t gateIndex_ = 0;
    std::array<std::uint8_t, reg::sound_card::kGateIndexMask + 1> gate_{};
    std::uint8_t dmaInterrupts_ = 0;
    bool interrupting_ = false;
    pc::Alarm kernelDma_, sampleDma_;

    std::uint8_t hostControl_ = reg::sound_card::ResetPort;
    std::deque<std::uint8_t> replies_;

    pc::Bytes image_;                        // the kernel file as far as it has come
    std::unique_ptr<sound::Kernel> kernel_;  // while one runs
    sound::Synthesizer synthesizer_;
};

}  // namespace boards
