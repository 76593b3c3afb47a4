// The control board of one seat. The cabinet works its inputs and watches its outputs; the program
// sees only its ports and its window.
#pragma once

#include <array>
#include <cstdint>

#include "boards/format/interval_timer.h"
#include "boards/format/mixer.h"
#include "pc/machine/machine.h"
#include "registers/format_card.h"

namespace boards {

class FormatCard final : pc::PortDevice, pc::MemoryDevice {
public:
    // Each one's value is its line: the console's four, then the eight of the hand controls.
    enum class Button {
        Start,
        Link,
        Console3,
        Console4,
        Stick1Trigger,
        Stick1Top,
        Stick1Third,
        Stick1Fourth,
        Trigger,  // these two serve the tracked stick and the second sit-down stick alike
        Top,
        FlexorCentre,
        FlexorRight = Trigger,
        FlexorLeft = Top,
    };
    enum class Light { Off, On, Flashing };

    struct Faults {
        bool absent = false;
        bool badIdentity = false;
        bool processorStopped = false;  // the packet counter stands still and commands stay in the mailbox
        bool backlightDead = false;
        bool headsetUnplugged = false;
        bool joystickUnplugged = false;
    };

    static constexpr std::array<std::uint16_t, 2> kSeatPorts = {0x300, 0x308};
    static constexpr std::array<std::uint32_t, 2> kSeatWindows = {0xC8000, 0xC8800};

    FormatCard(pc::Machine& machine, std::uint16_t port, std::uint32_t window);

    // Sticks, fingers and lights count from 0.
    void setButton(Button button, bool pressed);
    void setStick(int stick, float right, float forward);  // -1 to 1
    void setFinger(int finger, std::uint8_t bend);
    void setMicrophone(std::uint8_t level);
    void insertCoin() { ++coins_; }

    int coinsWaiting() const { return coins_; }
    Light light(int number) const;
    bool sirenSounding() const { return latched_.lamps & reg::format_card::kSiren; }
    std::uint8_t counterOutput() const { return latched_.counterOutput; }
    std::uint8_t headsetBrightness() const;  // 0 while the backlight is off
    bool headsetMono() const { return mono_; }
    const FormatMixer& mixer() const { return mixer_; }

    // How often the program has looked, so that a short press can be held until it has been seen.
    std::uint64_t joystickReads() const { return joystickReads_; }
    std::uint64_t buttonReads() const { return buttonReads_; }

    Faults faults;

private:
    struct Outputs {
        std::uint8_t counterOutput = 0;
        std::uint8_t effects = 0;
        std::uint8_t lamps = 0;
        std::uint8_t lampFlash = 0;
    };

    std::uint8_t in8(std::uint16_t offset) override;
    void out8(std::uint16_t offset, std::uint8_t value) override;
    std::uint8_t read8(std::uint32_t offset) override;
    void write8(std::uint32_t offset, std::uint8_t value) override;

    void countRead(std::uint32_t offset);
    std::uint32_t packetCount() const;
    std::uint8_t consoleStatus() const;
    void serveMailbox();
    void latchOutputs();

    const pc::Clock& clock_;
    IntervalTimer timer_;
    FormatMixer mixer_;
    std::array<std::uint8_t, reg::format_card::kWindowSize> window_{};
    Outputs latched_;
    std::uint16_t buttons_ = 0;  // a bit for each Button
    std::uint8_t microphone_ = 0;
    int coins_ = 0;
    bool backlightOn_ = false;
    bool mono_ = false;
    std::uint32_t lastRead_ = 0;
    std::uint64_t joystickReads_ = 0;
    std::uint64_t buttonReads_ = 0;
    pc::Claim portClaim_;
    pc::Claim windowClaim_;
};

}  // namespace boards
