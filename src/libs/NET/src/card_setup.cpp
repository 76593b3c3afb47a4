#include "adapter.h"
#include "log.h"
#include "pc/timing.h"

namespace net {
namespace {

using namespace reg::ethernet_card;

constexpr UINT32 kResetMilliseconds = 3;

void resetBoard(CardPorts card) {
    const UINT8 control = card.in(BoardControl);
    card.out(BoardControl, control | BoardReset);
    pc::delay(kResetMilliseconds);
    card.out(BoardControl, control & ~BoardReset);
}

void enableMemory(const Adapter_Struc& adapter) {
    const CardPorts card = adapter.ports();
    const UINT32 address =
        adapter.board_id & SixteenBitBoard ? card.in(BoardControl) : adapter.ram_base >> kRamAddressShift;
    card.out(BoardControl, MemoryEnable | (address & RamAddressBits));
}

void outLogged(CardPorts card, UINT16 port, UINT8 value) {
    NETI_LogIt("Output 0x%x to 0x%x\n", value, card.base + port);
    card.out(port, value);
}

// The boundary trails the next page to be read by one, so this is an empty ring.
void setUpRingAndAddress(const Adapter_Struc& adapter) {
    const CardPorts card = adapter.ports();
    outLogged(card, Pstart, adapter.StartBuffer);
    outLogged(card, Pstop, adapter.LastBuffer);
    outLogged(card, Bnry, adapter.StartBuffer);
    card.out(Isr, AllCauses);
    card.out(Cr, Page1 | NoRemoteDma | Stop);
    for (UINT16 port = Par0; const UINT8 byte : adapter.node_address) card.out(port++, byte);
    card.out(Curr, adapter.StartBuffer + 1);
}

// The letters tell the two areas apart in a memory dump.
void markMemory(const Adapter_Struc& adapter) {
    pc::Bytes marks(kTransmitBufferBytes, 'T');
    marks.resize(adapter.LastBuffer * kPageBytes, 'R');
    NETI_FarCopy(0, adapter.selector, marks);
}

void setUpperAddress(const Adapter_Struc& adapter) {
    if (!(adapter.board_id & (HasInterfaceChip | SixteenBitBoard))) return;
    constexpr UINT8 kUpperHalfMegabyte = 1;
    const CardPorts card = adapter.ports();
    const UINT8 address =
        adapter.board_id & HasInterfaceChip ? card.in(UpperAddress)&UpperAddressBits : kUpperHalfMegabyte;
    card.out(UpperAddress, adapter.board_id & InSixteenBitSlot ? address | SixteenBitTransfers : address);
}

}  // namespace

void NETI_CardSetup(Adapter_Struc& adapter) {
    NETI_LogIt("Setting up the card\n");
    const CardPorts card = adapter.ports();
    resetBoard(card);
    enableMemory(adapter);
    for (UINT16 port = StationRom; UINT8 & byte : adapter.node_address) byte = card.in(port++);
    stopController(adapter);
    NETI_LogIt("About to set data config register\n");
    card.out(Dcr, adapter.board_id & InSixteenBitSlot ? WordTransfers : ByteTransfers);
    NETI_Set_Receive_Mask(adapter);
    card.out(Tcr, ExternalLoopback);  // off the wire until the adapter is opened
    setUpRingAndAddress(adapter);
    markMemory(adapter);
    card.out(Cr, NoRemoteDma | Stop);
    setUpperAddress(adapter);
}

void NETI_Set_Receive_Mask(const Adapter_Struc& adapter) {
    constexpr UINT8 kMask = AcceptShort | AcceptBroadcast | AcceptMulticast;
    adapter.ports().out(Cr, NoRemoteDma);
    loadMulticastFilter(adapter);
    adapter.ports().out(Rcr, kMask);
    NETI_LogIt("Set receive mask to 0x%x\n", kMask);
}

void loadMulticastFilter(const Adapter_Struc& adapter) {
    const CardPorts card = adapter.ports();
    card.out(Cr, Page1 | NoRemoteDma | Stop);
    for (int index = 0; const UINT8 bits : adapter.MulticastTable) {
        NETI_LogIt("Setting Multicast Register %d to %x\n", index, bits);
        card.out(Mar0 + index++, bits);
    }
    card.out(Cr, NoRemoteDma | Start);
}

}  // namespace net
