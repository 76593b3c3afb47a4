// Bytes to and from a card's three channels.
#include <optional>
#include <span>

#include "gate_array.h"
#include "pc/timing.h"
#include "slot.h"

using namespace reg::sound_card;

namespace {

constexpr int kReadyPolls = 65535;
constexpr UINT16 kAckTicks = 90;

class Deadline {
public:
    explicit Deadline(UINT16 ticks) : end_(static_cast<UINT16>(pc::biosTicks() + ticks)) {}
    bool passed() const { return static_cast<INT16>(end_ - pc::biosTicks()) < 0; }

private:
    UINT16 end_;
};

struct Outlet {
    Port control;
    Port data;
    std::optional<Control> prefix;
};

bool writeByte(UINT16 basePort, const Outlet& outlet, UINT8 byte) {
    for (int poll = 0; poll < kReadyPolls; ++poll) {
        const sndi::InterruptsOff guard;
        if (pc::in8(basePort + outlet.control) & ReadyToSend) {
            if (outlet.prefix) pc::out8(basePort + outlet.control, *outlet.prefix);
            pc::out8(basePort + outlet.data, byte);
            return true;
        }
    }
    return false;
}

INT32 write(UINT16 card, const Outlet& outlet, std::span<const UINT8> bytes) {
    const sndi::Slot* slot = sndi::openSlot(card);
    if (!slot) return SND_ERR_CARD_CLOSED;
    for (const UINT8 byte : bytes) {
        if (!writeByte(slot->basePort, outlet, byte)) return SND_ERR_WRITE_TIMEOUT;
    }
    return 0;
}

INT32 read(UINT16 card, sndi::Ring sndi::Slot::*which, std::span<UINT8> bytes, UINT16 ticks) {
    sndi::Slot* slot = sndi::openSlot(card);
    if (!slot) return SND_ERR_CARD_CLOSED;
    sndi::Ring& ring = slot->*which;
    const Deadline deadline(ticks);
    for (UINT8& byte : bytes) {
        while (ring.empty()) {
            if (deadline.passed()) return SND_ERR_READ_TIMEOUT;
        }
        byte = ring.get();
    }
    return static_cast<INT32>(bytes.size());
}

}  // namespace

INT32 SND_HostWrite(const UINT8* buffer, UINT16 count, UINT16 Card) {
    return write(Card, {HostControl, HostData, SelectHost}, {buffer, count});
}

INT32 SND_SynthWrite(const UINT8* buffer, UINT16 count, UINT16 Card) {
    return write(Card, {HostControl, HostData, SelectSynth}, {buffer, count});
}

INT32 SND_MIDIWrite(const UINT8* buffer, UINT16 count, UINT16 Card) {
    return write(Card, {MidiControl, MidiData, std::nullopt}, {buffer, count});
}

INT32 SND_HostRead(UINT8* buffer, UINT16 count, UINT16 ticks, UINT16 Card) {
    return read(Card, &sndi::Slot::host, {buffer, count}, ticks);
}

INT32 SND_SynthRead(UINT8* buffer, UINT16 count, UINT16 ticks, UINT16 Card) {
    return read(Card, &sndi::Slot::synth, {buffer, count}, ticks);
}

INT32 SND_MIDIRead(UINT8* buffer, UINT16 count, UINT16 ticks, UINT16 Card) {
    return read(Card, &sndi::Slot::midi, {buffer, count}, ticks);
}

INT32 SNDI_HostFlush() {
    for (sndi::Slot& slot : sndi::slots) {
        slot.host.flush();
        slot.ackPending = true;
        slot.nakCode = 0;
    }
    return 0;
}

INT32 SNDI_SynthFlush() {
    for (sndi::Slot& slot : sndi::slots) slot.synth.flush();
    return 0;
}

INT32 SNDI_MIDIFlush() {
    for (sndi::Slot& slot : sndi::slots) slot.midi.flush();
    return 0;
}

INT32 SND_WaitForAck(UINT16 Card) {
    const sndi::Slot* slot = sndi::openSlot(Card);
    if (!slot) return SND_ERR_CARD_CLOSED;
    const Deadline deadline(kAckTicks);
    while (slot->ackPending) {
        if (deadline.passed()) return SND_ERR_ACK_TIMEOUT;
    }
    return slot->nakCode;
}
