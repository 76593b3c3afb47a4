// Moves what a card has to say into its rings and flags.
#include "gate_array.h"
#include "log.h"
#include "registers/sound_kernel.h"
#include "slot.h"

using namespace reg::sound_card;
namespace kernel = reg::sound_kernel;

UINT32 SNDI_HitCount = 0;

namespace {

// A card that has stopped answering reads as interrupting for ever.
constexpr int kMostSourcesAtOnce = 4096;

void takeHostByte(sndi::Slot& slot, UINT8 byte) {
    if (byte == kernel::Acknowledge) {
        slot.ackPending = false;
    } else if (slot.nakCode == kernel::Refuse) {
        slot.nakCode = byte;
        slot.ackPending = false;
    } else if (byte == kernel::Refuse) {
        slot.nakCode = kernel::Refuse;
    } else if (byte != kernel::FirstNotice && byte != kernel::SecondNotice) {
        slot.host.put(byte);
    }
}

void serveHostPort(sndi::Slot& slot) {
    const bool forHost = pc::in8(slot.basePort + HostControl) & HostChannelByte;
    const UINT8 byte = pc::in8(slot.basePort + HostData);
    forHost ? takeHostByte(slot, byte) : slot.synth.put(byte);
}

void serveMidiPort(sndi::Slot& slot) {
    pc::in8(slot.basePort + MidiControl);
    const UINT8 byte = pc::in8(slot.basePort + MidiData);
    if (slot.midiOpen) slot.midi.put(byte);
}

// Transfers are polled, so the interrupt only needs acknowledging.
void acknowledgeDma(sndi::GateArray gate, Interrupt channel) {
    const UINT8 enabled = gate.read(InterruptEnable);
    gate.writeSelected(enabled & ~channel);
    gate.writeSelected(enabled | channel);
}

void serveOneSource(sndi::Slot& slot, sndi::GateArray gate, UINT8 status) {
    if (status & MidiByte) return serveMidiPort(slot);
    if (status & HostByte) return serveHostPort(slot);
    if (status & KernelDmaDone) return acknowledgeDma(gate, KernelDmaDone);
    if (status & SampleDmaDone) return acknowledgeDma(gate, SampleDmaDone);
}

VOID SNDI_MainISRBlock(sndi::Slot& slot) {
    ++SNDI_HitCount;
    const sndi::GateArray gate(slot.basePort);
    const UINT8 interruptedIndex = gate.selected();

    UINT8 status = gate.read(InterruptStatus);
    int served = 0;
    do {
        serveOneSource(slot, gate, status);
        pc::disableInterrupts();
        status = gate.read(InterruptStatus);
    } while ((status & AnyInterrupt) && ++served < kMostSourcesAtOnce);

    gate.select(interruptedIndex);
    pc::out8(slot.controllerPort(), pc::pic::kEndOfInterrupt);
    if (slot.onSlave()) pc::out8(pc::pic::kMasterCommand, pc::pic::kEndOfInterrupt);
    pc::enableInterrupts();
}

template <std::size_t Index>
void entry() {
    pc::enableInterrupts();  // the other card need not wait
    SNDI_MainISRBlock(sndi::slots[Index]);
}

}  // namespace

pc::InterruptHandler sndi::entryOf(UINT16 card) {
    constexpr std::array<pc::InterruptHandler, SND_DRIVER_SLOTS> kEntries = {entry<0>, entry<1>, entry<2>, entry<3>};
    return kEntries[card - 1];
}

VOID SNDI_HitRate() { SND_DebugPrint("Interrupt Routine called 0x%02x times\n", SNDI_HitCount); }
