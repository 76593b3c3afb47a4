#include "adapter.h"
#include "log.h"

namespace net {
namespace {

using namespace reg::ethernet_card;

// A plain 8390 must be stopped and taken off the wire while its ring is emptied.
void recoverFromOverflow(Adapter_Struc& adapter) {
    NETI_LogIt("\nOverflow condition !\n");
    const CardPorts card = adapter.ports();
    if (adapter.is585or690()) {
        NETI_CardHandleReceive(adapter);
        card.out(Isr, RingOverflow);
        card.out(Bnry, card.in(Bnry));
        return;
    }
    stopController(adapter);
    card.out(Tcr, InternalLoopback);
    card.out(Cr, NoRemoteDma | Start);
    NETI_CardHandleReceive(adapter);
    card.out(Isr, AllCauses);
    card.out(Tcr, NormalOperation);
    card.out(Cr, NoRemoteDma | Start);
}

// Reading a counter clears it.
void emptyCounters(Adapter_Struc& adapter) {
    const CardPorts card = adapter.ports();
    card.in(Cntr0);
    adapter.crcErrors += card.in(Cntr1);
    adapter.lostFrames += card.in(Cntr2);
    card.out(Isr, CounterOverflow);
}

void countReceiveError(Adapter_Struc& adapter) {
    const CardPorts card = adapter.ports();
    const UINT8 status = card.in(Rsr);
    if (status & CrcError) ++adapter.crcErrors;
    if (status & AlignmentError) card.in(Cntr0);
    if (status & FrameMissed) adapter.lostFrames += card.in(Cntr2);
    card.out(Isr, ReceiveError);
}

void attendToMostUrgent(Adapter_Struc& adapter, UINT8 causes) {
    if (causes & RingOverflow) return recoverFromOverflow(adapter);
    if (causes & CounterOverflow) return emptyCounters(adapter);
    if (causes & FrameReceived) return NETI_CardHandleReceive(adapter);
    countReceiveError(adapter);
}

}  // namespace

void pollCard(Adapter_Struc& adapter) {
    constexpr int kMostCauses = 16;  // a broken card or a flood must not hold up the program's frame for ever
    for (int handled = 0; handled < kMostCauses; ++handled) {
        const UINT8 causes = adapter.ports().in(Isr)&kPolledCauses;
        if (causes == 0) {
            if (handled == 0) NETI_LogIt("--> No packets to process\n");
            return;
        }
        attendToMostUrgent(adapter, causes);
    }
}

}  // namespace net
