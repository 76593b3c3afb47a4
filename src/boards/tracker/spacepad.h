// The SpacePad card: four sensors, enough for both seats. Its pad lies in the middle of the floor, so
// its records are the poses that were set unless it is sent a reference frame.
#pragma once

#include <array>
#include <map>

#include "boards/tracker/tracker_card.h"
#include "pc/bytes.h"
#include "pc/machine/machine.h"
#include "registers/spacepad.h"

namespace boards {

class SpacePad final : public TrackerCard, pc::PortDevice {
public:
    // The first has all four sensors.
    static constexpr std::array<std::uint16_t, 2> kSeatPorts = {reg::spacepad::kDiagnosticsPort, 0x278};

    using Noise = std::array<std::uint16_t, reg::spacepad::kFrequencies>;

    SpacePad(pc::Machine& machine, std::uint16_t port);

    void setNoise(const Noise& noise) { noise_ = noise; }

private:
    using Words = std::vector<std::uint16_t>;

    struct Receiver {
        Frame reference;
        bool positionsInFrame = false;
        std::array<std::uint16_t, reg::spacepad::kCompensationWords> compensation{};
    };

    std::uint8_t in8(std::uint16_t offset) override { return static_cast<std::uint8_t>(in16(offset)); }
    void out8(std::uint16_t offset, std::uint8_t value) override { out16(offset, value); }
    std::uint16_t in16(std::uint16_t offset) override;
    void out16(std::uint16_t offset, std::uint16_t value) override;

    void receive(std::uint8_t byte);
    void run(pc::ByteSpan command);
    void examine(std::uint8_t parameter);
    void change(std::uint8_t parameter, pc::ByteSpan value);
    void reset();
    void sendModel();
    void sendNoise();
    void sendRecord();

    const pc::Clock& clock_;
    std::array<Receiver, reg::spacepad::kReceivers> receivers_{};
    int addressed_ = 0;  // the receiver last named
    std::map<std::uint8_t, Words> settings_;
    Noise noise_{212, 148, 96, 131, 77, 41, 88, 165};
    pc::Bytes command_;
    pc::Duration lastWordAt_{};
    pc::Alarm noiseMeasured_;
    pc::Claim claim_;
};

}  // namespace boards
