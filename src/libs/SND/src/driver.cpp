// Puts the interrupt service on a card's line, and takes it off again.
#include <algorithm>

#include "gate_array.h"
#include "pc/dpmi.h"
#include "slot.h"

using namespace reg::sound_card;

namespace {

constexpr UINT8 kCascadeLine = 2;
constexpr UINT8 kRedirectedCascadeLine = 9;

// The DOS extender passes only the low vectors up from real mode. So a slave line borrows the real-mode
// entry of a spare low vector, and the handler that it had stays reachable through that vector.
struct Hijack {
    UINT8 spare;
    UINT8 carried = 0;  // the line's vector; 0 while free
    pc::InterruptHandler oldSpareVector = nullptr;
    pc::RealPointer OldRmIntVect;
    pc::RealPointer OldRmPassVect;
};

std::array<Hijack, 4> HijackTable = {{{0x18}, {0x2D}, {0x17}, {0x2C}}};

Hijack* hijackCarrying(UINT8 vector) {
    const auto found = std::ranges::find(HijackTable, vector, &Hijack::carried);
    return found == HijackTable.end() ? nullptr : &*found;
}

INT32 hookSlaveLine(UINT8 vector, pc::InterruptHandler entry) {
    Hijack* hijack = hijackCarrying(0);
    if (!hijack) return SND_ERR_NO_SPARE_VECTOR;
    hijack->carried = vector;
    hijack->oldSpareVector = pc::interruptVector(hijack->spare);

    const pc::RealPointer RmIntVect = pc::dpmi::realVector(vector);
    pc::setInterruptVector(hijack->spare, entry);
    pc::setInterruptVector(vector, entry);
    hijack->OldRmIntVect = pc::dpmi::realVector(vector);
    hijack->OldRmPassVect = pc::dpmi::realVector(hijack->spare);
    pc::dpmi::setRealVector(hijack->spare, RmIntVect);
    pc::dpmi::setRealVector(vector, hijack->OldRmPassVect);
    return 0;
}

void unhookSlaveLine(UINT8 vector) {
    Hijack* hijack = hijackCarrying(vector);
    if (!hijack) return;
    pc::dpmi::setRealVector(vector, hijack->OldRmIntVect);
    pc::dpmi::setRealVector(hijack->spare, hijack->OldRmPassVect);
    pc::setInterruptVector(hijack->spare, hijack->oldSpareVector);
    hijack->carried = 0;
}

INT32 hookLine(sndi::Slot& slot, pc::InterruptHandler entry) {
    const UINT8 vector = pc::pic::vectorOfLine(slot.irq);
    slot.oldVector = pc::interruptVector(vector);
    if (slot.onSlave()) return hookSlaveLine(vector, entry);
    pc::setInterruptVector(vector, entry);
    return 0;
}

void resetPorts(UINT16 basePort) {
    pc::out8(basePort + MidiControl, ResetPort);
    pc::out8(basePort + HostControl, ResetPort);
}

void prepareCard(UINT16 basePort, UINT8 lineIndex) {
    const sndi::GateArray gate(basePort);
    gate.read(InterruptStatus);
    gate.read(InterruptEnable);
    gate.writeSelected(0);
    gate.write(InterruptRouting, kRoutingBase | lineIndex << kEmulationLineShift | lineIndex);
    resetPorts(basePort);
    gate.write(InterruptEnable, AnyInterrupt);
    pc::out8(basePort + HostControl, SelectSynth);
    pc::in8(basePort + HostData);  // a stale byte
}

}  // namespace

INT32 SND_OpenHostDriver(UINT16 basePort, UINT8 irq, UINT16 Card) {
    if (!sndi::hasSlot(Card)) return SND_ERR_CARD_NUMBER;
    SND_CloseHostDriver(basePort, irq, Card);  // or the vector to be put back would be our own
    SNDI_HostFlush();
    SNDI_SynthFlush();
    SNDI_MIDIFlush();

    sndi::Slot& slot = sndi::slots[Card - 1];
    slot.basePort = basePort;
    slot.irq = irq == kRedirectedCascadeLine ? kCascadeLine : irq;
    const auto line = std::ranges::find(kLines, slot.irq);
    if (line == kLines.end()) return SND_ERR_IRQ;
    prepareCard(basePort, static_cast<UINT8>(line - kLines.begin()));
    if (const INT32 error = hookLine(slot, sndi::entryOf(Card))) return error;

    const UINT8 mask = pc::in8(slot.maskPort());
    slot.savedMaskBit = mask & slot.maskBit();
    pc::out8(slot.maskPort(), mask & ~slot.maskBit());
    pc::out8(slot.controllerPort(), pc::pic::kEndOfInterrupt);
    slot.open = true;
    return 0;
}

// The slot knows best what was opened: the configuration may have been changed since.
VOID SND_CloseHostDriver(UINT16, UINT8, UINT16 Card) {
    sndi::Slot* slot = sndi::openSlot(Card);
    if (!slot) return;
    slot->open = false;
    sndi::GateArray(slot->basePort).write(InterruptEnable, AnyInterrupt);
    resetPorts(slot->basePort);
    pc::out8(slot->maskPort(), pc::in8(slot->maskPort()) | slot->savedMaskBit);

    const UINT8 vector = pc::pic::vectorOfLine(slot->irq);
    if (slot->onSlave()) unhookSlaveLine(vector);
    pc::setInterruptVector(vector, slot->oldVector);
}

INT32 SND_OpenMIDIDriver(UINT16 Card) {
    sndi::Slot* slot = sndi::openSlot(Card);
    if (!slot) return SND_ERR_CARD_CLOSED;
    SNDI_MIDIFlush();
    pc::out8(slot->basePort + MidiControl, MidiOn);
    slot->midiOpen = true;
    return 0;
}

INT32 SND_CloseMIDIDriver(UINT16 Card) {
    if (!sndi::hasSlot(Card) || !sndi::slots[Card - 1].midiOpen) return 0;
    sndi::Slot& slot = sndi::slots[Card - 1];
    slot.midiOpen = false;
    pc::out8(slot.basePort + MidiControl, ResetPort);
    return 0;
}
