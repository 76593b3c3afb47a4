#include "adapter.h"

#include <algorithm>

#include "log.h"
#include "pc/console.h"
#include "pc/timing.h"

namespace net {
namespace {

using namespace reg::ethernet_card;

constexpr UINT32 kKilobyte = 1024;
constexpr UINT16 kSmallestRamKilobytes = 8;
constexpr UINT32 kStoppingMilliseconds = 2;  // a frame under way takes up to 1.6

// A 585 board has no remote DMA to switch off.
void command(const Adapter_Struc& adapter, UINT8 bits) {
    adapter.ports().out(Cr, adapter.board_id & Has585 ? bits : bits | NoRemoteDma);
}

void connectIrqLine(const Adapter_Struc& adapter, bool connected) {
    if (!(adapter.board_id & Has585)) return;
    const UINT8 others = adapter.ports().in(IrqControl585) & ~kIrqEnable585;
    adapter.ports().out(IrqControl585, connected ? others | kIrqEnable585 : others);
}

}  // namespace

bool NETI_Get_Config(Adapter_Struc& adapter, UINT16 port, UINT32 ramAddress, UINT16 irq) {
    adapter = {.io_base = port, .InterruptMask = kPolledCauses};
    CNFG_Adapter config{.cnfg_ram_base = ramAddress,
                        .cnfg_base_io = port,
                        .cnfg_ram_size = kSmallestRamKilobytes,
                        .cnfg_ram_usable = kSmallestRamKilobytes,
                        .cnfg_irq_line = irq};
    NETI_Disable_Adapter(adapter);
    if (NETI_CardGetConfig(port, config) == Probe::NoCard) {
        adapter = {.State = AdapterState::Failed};
        return false;
    }
    adapter.board_id = config.cnfg_bid;
    adapter.irq_value = config.cnfg_irq_line;
    adapter.ram_base = config.cnfg_ram_base;
    adapter.ram_size = config.cnfg_ram_size;
    adapter.ram_usable = std::min<UINT16>(config.cnfg_ram_usable, kWindowBytes / kKilobyte);
    NETI_LogIt("Port 0x%x, Irq 0x%x, RamBase 0x%x, RamSize 0x%x, RamUsable 0x%x\n", adapter.io_base, adapter.irq_value,
               adapter.ram_base, adapter.ram_size, adapter.ram_usable);
    return true;
}

void NETI_Initialize_Adapter(Adapter_Struc& adapter) {
    NETI_Disable_Adapter(adapter);
    const UINT32 ReceiveStart = kTransmitBufferBytes;
    const UINT32 ReceiveStop = adapter.ram_usable * kKilobyte;
    adapter.Current = 0;
    adapter.StartBuffer = ReceiveStart / kPageBytes;
    adapter.LastBuffer = ReceiveStop / kPageBytes;
    NETI_LogIt("Receive Start = 0x%x\nram_access = 0x%x\nBuffer_page_size 0x%x\n", ReceiveStart, adapter.ram_base,
               kPageBytes);
    NETI_LogIt("Ring info: Base Addr 0x%lx; ReceiveStart 0x%lx; ReceiveStop 0x%lx\n", adapter.ram_base, ReceiveStart,
               ReceiveStop);
    NETI_LogIt("           Start Rcv Ring 0x%x; Last Rcv Ring 0x%x\n", adapter.StartBuffer, adapter.LastBuffer);
    NETI_CardSetup(adapter);
    adapter.State = AdapterState::Initialised;
}

AdapterResult NETI_Open_Adapter(Adapter_Struc& adapter) {
    if (adapter.State == AdapterState::Open) return AdapterResult::Done;
    if (adapter.State == AdapterState::Closed) NETI_Initialize_Adapter(adapter);
    if (adapter.State != AdapterState::Initialised) return AdapterResult::NotInitialised;
    command(adapter, Start);
    adapter.ports().out(Tcr, NormalOperation);
    adapter.State = AdapterState::Open;
    NETI_Enable_Adapter(adapter);
    connectIrqLine(adapter, true);
    return AdapterResult::Done;
}

AdapterResult NETI_Close_Adapter(Adapter_Struc& adapter) {
    if (adapter.State != AdapterState::Open) return AdapterResult::NotOpen;
    connectIrqLine(adapter, false);
    NETI_Disable_Adapter(adapter);
    command(adapter, Stop);
    pc::delay(kStoppingMilliseconds);
    adapter.State = AdapterState::Closed;
    return AdapterResult::Done;
}

void NETI_Enable_Adapter(const Adapter_Struc& adapter) {
    if (adapter.State != AdapterState::Open) return;
    command(adapter, Page0);
    adapter.ports().out(Imr, adapter.InterruptMask);
}

void NETI_Disable_Adapter(const Adapter_Struc& adapter) {
    command(adapter, Page0);
    adapter.ports().out(Imr, 0);
}

void NETI_Ioport(const Adapter_Struc& adapter) { pc::print("Network card at 0x%03x\n", adapter.io_base); }

void stopController(const Adapter_Struc& adapter) {
    const CardPorts card = adapter.ports();
    card.out(Cr, NoRemoteDma | Stop);
    card.out(Rbcr0, 0);
    card.out(Rbcr1, 0);
    if (!(card.in(Isr)&Stopped)) pc::delay(kStoppingMilliseconds);
}

}  // namespace net
