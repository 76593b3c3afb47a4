// What the port driver keeps for each card, and shares with the interrupt service.
#pragma once

#include <array>

#include "pc/interrupts.h"
#include "snd_driver.h"

namespace sndi {

// The service puts and the program gets. Nothing notices a full ring: it just reads as empty.
class Ring {
public:
    bool empty() const { return get_ == put_; }
    void put(UINT8 byte) { bytes_[put_++] = byte; }
    UINT8 get() { return bytes_[get_++]; }
    void flush() { get_ = put_ = 0; }

private:
    std::array<UINT8, 256> bytes_{};
    UINT8 put_ = 0;
    UINT8 get_ = 0;
};

struct Slot {
    bool open = false;
    bool midiOpen = false;
    UINT16 basePort = 0;
    UINT8 irq = 0;
    UINT8 savedMaskBit = 0;
    pc::InterruptHandler oldVector = nullptr;

    bool ackPending = false;
    UINT8 nakCode = 0;  // Refuse while the code itself is awaited
    Ring host, synth, midi;

    bool onSlave() const { return irq >= pc::pic::kLinesEach; }
    UINT16 controllerPort() const { return onSlave() ? pc::pic::kSlaveCommand : pc::pic::kMasterCommand; }
    UINT16 maskPort() const { return onSlave() ? pc::pic::kSlaveMask : pc::pic::kMasterMask; }
    UINT8 maskBit() const { return 1 << irq % pc::pic::kLinesEach; }
};

inline std::array<Slot, SND_DRIVER_SLOTS> slots;

constexpr bool hasSlot(UINT16 card) { return card >= 1 && card <= SND_DRIVER_SLOTS; }

// Null unless the card's host driver is open.
inline Slot* openSlot(UINT16 card) { return hasSlot(card) && slots[card - 1].open ? &slots[card - 1] : nullptr; }

// The interrupt entry that serves the card's slot.
pc::InterruptHandler entryOf(UINT16 card);

}  // namespace sndi
