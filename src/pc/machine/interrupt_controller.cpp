#include "pc/machine/interrupt_controller.h"

#include <bit>

namespace pc {
namespace {

constexpr int kCascadeLine = 2;
constexpr std::uint8_t kCascade = 1 << kCascadeLine;

// As the BIOS leaves them: timer, keyboard, cascade and floppy; clock, coprocessor and hard disk.
constexpr std::uint8_t kMasterMaskAtStart = 0xB8;
constexpr std::uint8_t kSlaveMaskAtStart = 0x9C;

constexpr std::uint16_t kCommandOffset = 0;
constexpr std::uint16_t kPortsEach = 2;

}  // namespace

std::uint8_t InterruptController::Chip::in8(std::uint16_t offset) {
    return offset == kCommandOffset ? requested : mask;
}

void InterruptController::Chip::out8(std::uint16_t offset, std::uint8_t value) {
    if (offset != kCommandOffset)
        mask = value;
    else if (value == pic::kEndOfInterrupt)
        inService &= inService - 1;
    delivery.setIn(0ns);
}

std::optional<int> InterruptController::Chip::mostUrgent(std::uint8_t alsoRequested) const {
    const int line = std::countr_zero(std::uint8_t((requested | alsoRequested) & ~mask));
    return line < std::countr_zero(inService) ? std::optional(line) : std::nullopt;
}

void InterruptController::Chip::acknowledge(int line) {
    requested &= ~(1 << line);
    inService |= 1 << line;
}

InterruptController::InterruptController(PortBus& ports, Clock& clock)
    : delivery_(clock, [this] { deliver(); }),
      master_(delivery_, kMasterMaskAtStart),
      slave_(delivery_, kSlaveMaskAtStart),
      masterPorts_(ports.claim(pic::kMasterCommand, kPortsEach, master_)),
      slavePorts_(ports.claim(pic::kSlaveCommand, kPortsEach, slave_)) {}

void InterruptController::raise(int line) {
    (line < pic::kLinesEach ? master_ : slave_).requested |= 1 << line % pic::kLinesEach;
    delivery_.setIn(0ns);
}

void InterruptController::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled && (master_.requested || slave_.requested)) delivery_.setIn(0ns);
}

std::optional<int> InterruptController::takeRequest() {
    const auto slaveLine = slave_.mostUrgent();
    const auto line = master_.mostUrgent(slaveLine ? kCascade : 0);
    if (!line) return std::nullopt;
    if (*line == kCascadeLine && !(master_.requested & kCascade)) {
        master_.inService |= kCascade;
        slave_.acknowledge(*slaveLine);
        return pic::kLinesEach + *slaveLine;
    }
    master_.acknowledge(*line);
    return line;
}

void InterruptController::deliver() {
    while (enabled_) {
        const auto line = takeRequest();
        if (!line) return;
        if (const InterruptHandler handler = vectors[pic::vectorOfLine(*line)]) {
            enabled_ = false;
            handler();
            enabled_ = true;
        } else {  // the BIOS dismisses an interrupt that nobody wants
            if (*line >= pic::kLinesEach) slave_.out8(kCommandOffset, pic::kEndOfInterrupt);
            master_.out8(kCommandOffset, pic::kEndOfInterrupt);
        }
    }
}

}  // namespace pc
