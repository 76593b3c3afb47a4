// Finding out which model of the Ethernet card answers at a port.
#pragma once

#include <bit>

#include "qrctypes.h"

namespace net {

enum BoardIdBit : UINT32 {
    MediaTypeBits = 0x0000'0007,
    HasInterfaceChip = 0x0000'0010,
    LateRevision = 0x0000'0020,
    SixteenBitBoard = 0x0000'0040,
    FixedRam = 0x0000'0080,  // 16 KB, whatever the size code says
    RamSizeBits = 0x0007'0000,
    InSixteenBitSlot = 0x0008'0000,
    Has690 = 0x0010'0000,
    ChipKindBits = 0x03C0'0000,
    Has585 = 0x0800'0000,
};

// The bits of `value` under `mask`, as a number.
constexpr UINT32 field(UINT32 value, UINT32 mask) { return (value & mask) >> std::countr_zero(mask); }

struct CNFG_Adapter {
    UINT32 cnfg_bid = 0;
    UINT32 cnfg_ram_base = 0;
    UINT32 cnfg_rom_base = 0;
    UINT16 cnfg_base_io = 0;
    UINT16 cnfg_ram_size = 0;  // KB, as are the next and the ROM's
    UINT16 cnfg_ram_usable = 0;
    UINT16 cnfg_irq_line = 0;
    UINT16 cnfg_rom_size = 0;
    UINT16 cnfg_media_type = 0;
    UINT16 cnfg_bic_type = 0;  // the kind of bus-interface chip
    UINT16 cnfg_nic_type = 0;  // 8390 or 690
};

enum class Probe {
    Found,
    Unfamiliar,  // a sound ROM with another maker's address: worth trying with the configured values
    NoCard,
};

// Changes `config` only when the card is found, and then only in what the card can tell.
Probe NETI_CardGetConfig(UINT16 port, CNFG_Adapter& config);

UINT32 NETI_CardGetBoardId(UINT16 port);

}  // namespace net
