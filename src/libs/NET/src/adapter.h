// The Ethernet card's driver. It has one transmit buffer at the start of the card's memory and the
// receive ring behind it, and it only polls.
#pragma once

#include "card_ports.h"
#include "pc/bytes.h"
#include "probe.h"

namespace net {

using reg::ethernet_card::Address;
using reg::ethernet_card::MulticastFilter;

inline constexpr UINT32 kWindowBytes = 0x4000;
inline constexpr UINT32 kTransmitBufferBytes = 1536;

enum class AdapterState : UINT8 { Open = 1, Initialised = 2, Closed = 3, Failed = 4 };

enum class AdapterResult { Done = 0, NotInitialised = 7, NotOpen = 10 };

struct Adapter_Struc {
    UINT16 io_base = 0;
    UINT16 irq_value = 0;
    UINT16 ram_size = 0;    // KB
    UINT32 ram_base = 0;    // linear address
    UINT16 ram_usable = 0;  // KB: as much as the window shows
    UINT16 selector = 0;    // of the window
    Address node_address{};
    UINT32 board_id = 0;
    AdapterState State = AdapterState::Closed;
    UINT8 InterruptMask = 0;
    MulticastFilter MulticastTable{};

    // The ring, in pages.
    UINT8 StartBuffer = 0;
    UINT8 LastBuffer = 0;  // the first page behind it
    UINT8 Current = 0;     // the page that the controller writes next, as last read

    UINT32 crcErrors = 0;
    UINT32 lostFrames = 0;

    CardPorts ports() const { return {io_base}; }
    bool is585or690() const { return board_id & (Has585 | Has690); }
};

// The causes that the driver attends to.
inline constexpr UINT8 kPolledCauses = reg::ethernet_card::FrameReceived | reg::ethernet_card::ReceiveError |
                                       reg::ethernet_card::RingOverflow | reg::ethernet_card::CounterOverflow;

// Bring-up, in this order. The first is false when no card answers, the second when its memory cannot be mapped.
bool NETI_Get_Config(Adapter_Struc& adapter, UINT16 port, UINT32 ramAddress, UINT16 irq);
bool mapWindow(Adapter_Struc& adapter);
void NETI_Initialize_Adapter(Adapter_Struc& adapter);
AdapterResult NETI_Open_Adapter(Adapter_Struc& adapter);

AdapterResult NETI_Close_Adapter(Adapter_Struc& adapter);
void NETI_Enable_Adapter(const Adapter_Struc& adapter);
void NETI_Disable_Adapter(const Adapter_Struc& adapter);
void NETI_Ioport(const Adapter_Struc& adapter);

void NETI_CardSetup(Adapter_Struc& adapter);
void NETI_Set_Receive_Mask(const Adapter_Struc& adapter);
void loadMulticastFilter(const Adapter_Struc& adapter);
void stopController(const Adapter_Struc& adapter);

void NETI_FarCopy(UINT32 offset, UINT16 selector, pc::ByteSpan bytes);
void readWindow(UINT32 offset, UINT16 selector, std::span<UINT8> bytes);

// Makes up to `attempts` tries; false if the card reported a fault in each.
bool transmit(const Adapter_Struc& adapter, pc::ByteSpan frame, int attempts);

// Attends to all that the controller has to report, and dispatches the frames in the ring.
void pollCard(Adapter_Struc& adapter);
void NETI_CardHandleReceive(Adapter_Struc& adapter);

}  // namespace net
