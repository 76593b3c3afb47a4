#include "boards/format/format_card.h"

#include <algorithm>
#include <utility>

#include "pc/maths.h"

namespace boards {
namespace {

namespace card = reg::format_card;
using namespace std::chrono_literals;

constexpr std::uint8_t kFirmware = 0x12;
constexpr std::uint8_t kWrongIdentity = 0x80;
constexpr pc::Duration kPacketPeriod = 1ms;
constexpr int kSticks = 2;
constexpr int kConsoleLines = 4;

std::uint8_t rawAxis(float deflection) {
    const int steps = pc::truncate(std::round(std::clamp(deflection, -1.0f, 1.0f) * card::kStickCentre));
    return static_cast<std::uint8_t>(card::kStickCentre - steps);
}

}  // namespace

FormatCard::FormatCard(pc::Machine& machine, std::uint16_t port, std::uint32_t window)
    : clock_(machine.clock),
      timer_(machine.clock),
      portClaim_(machine.ports.claim(port, card::kPortCount, *this)),
      windowClaim_(machine.memory.claim(window, card::kWindowSize, *this)) {
    window_[card::Firmware] = kFirmware;
    for (int stick = 0; stick < kSticks; ++stick) setStick(stick, 0, 0);
}

void FormatCard::setButton(Button button, bool pressed) {
    const int line = 1 << static_cast<int>(button);
    buttons_ = pressed ? buttons_ | line : buttons_ & ~line;
}

void FormatCard::setStick(int stick, float right, float forward) {
    const std::uint32_t x = stick == 0 ? card::Stick1 : card::Stick2;
    window_[x] = rawAxis(right);
    window_[x + 1] = rawAxis(forward);
}

void FormatCard::setFinger(int finger, std::uint8_t bend) {
    if (finger >= 0 && finger < card::kFingers) window_[card::Flexor + finger] = bend;
}

void FormatCard::setMicrophone(std::uint8_t level) {
    microphone_ = level;
    window_[card::MicPeak] = std::max(window_[card::MicPeak], level);
}

FormatCard::Light FormatCard::light(int number) const {
    if (number < 0 || number >= card::kLights || !(latched_.lamps >> number & 1)) return Light::Off;
    return latched_.lampFlash >> number & 1 ? Light::Flashing : Light::On;
}

std::uint8_t FormatCard::headsetBrightness() const {
    return backlightOn_ && !faults.backlightDead ? window_[card::Backlight] : 0;
}

std::uint8_t FormatCard::in8(std::uint16_t offset) {
    if (faults.absent) return pc::kFloatingBus;
    switch (offset) {
        case card::TimerLow: return timer_.read(IntervalTimer::Half::Low);
        case card::TimerHigh: return timer_.read(IntervalTimer::Half::High);
        default: return pc::kFloatingBus;
    }
}

void FormatCard::out8(std::uint16_t offset, std::uint8_t value) {
    if (faults.absent) return;
    switch (offset) {
        case card::TimerLow: timer_.load(IntervalTimer::Half::Low, value); break;
        case card::TimerHigh: timer_.load(IntervalTimer::Half::High, value); break;
        case card::TimerControl: timer_.command(value); break;
        case card::HeadsetMode: mono_ = value == card::kHeadsetMono; break;
        case card::Mixer: mixer_.write(value); break;
    }
}

std::uint8_t FormatCard::read8(std::uint32_t offset) {
    if (faults.absent) return pc::kFloatingBus;
    serveMailbox();  // for a processor that has come back to life
    countRead(offset);

    if (const std::uint32_t byte = offset - card::PacketCounter; byte < sizeof(std::uint32_t))
        return static_cast<std::uint8_t>(packetCount() >> 8 * byte);
    switch (offset) {
        case card::Identity: return faults.badIdentity ? kWrongIdentity : card::kIdentityA;
        case card::Switches: return static_cast<std::uint8_t>(buttons_ >> kConsoleLines);
        case card::Console: return consoleStatus();
        case card::BacklightStatus: return backlightOn_ && !faults.backlightDead ? card::kBacklightEnabled : 0;
        default: return window_[offset];
    }
}

void FormatCard::write8(std::uint32_t offset, std::uint8_t value) {
    if (faults.absent || offset < card::Mailbox) return;
    window_[offset] = value;
    serveMailbox();
}

// A reading of the buttons takes in all three switch bytes in order; one of a stick only the middle one.
void FormatCard::countRead(std::uint32_t offset) {
    const std::uint32_t previous = std::exchange(lastRead_, offset);
    if (offset == card::Switches) ++(previous == card::ConfigurationSwitches ? buttonReads_ : joystickReads_);
}

std::uint32_t FormatCard::packetCount() const {
    return faults.processorStopped ? 0 : static_cast<std::uint32_t>(clock_.now() / kPacketPeriod);
}

std::uint8_t FormatCard::consoleStatus() const {
    std::uint8_t status = buttons_ & card::kConsoleButtons;
    if (coins_ > 0) status |= card::kCreditWaiting;
    if (!faults.headsetUnplugged) status |= card::kHeadsetPlugged;
    if (!faults.joystickUnplugged) status |= card::kJoystickPlugged;
    return status;
}

void FormatCard::serveMailbox() {
    if (faults.processorStopped) return;
    switch (std::exchange(window_[card::Mailbox], card::Idle)) {
        case card::LatchOutputs: latchOutputs(); break;
        case card::ResetMicPeak: window_[card::MicPeak] = microphone_; break;
        case card::BacklightOn: backlightOn_ = true; break;
        case card::BacklightOff: backlightOn_ = false; break;
    }
}

void FormatCard::latchOutputs() {
    const bool coinLineFalls = latched_.effects & ~window_[card::Effects] & card::kCoinLine;
    if (coinLineFalls && coins_ > 0) --coins_;
    latched_ = {window_[card::CounterOutput], window_[card::Effects], window_[card::Lamps], window_[card::LampFlash]};
}

}  // namespace boards
