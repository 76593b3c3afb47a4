#include "probe.h"

#include "card_ports.h"

namespace net {
namespace {

using namespace reg::ethernet_card;

constexpr UINT16 kRamKilobytes[] = {8, 8, 8, 16, 32, 8, 64, 128};  // by size code
constexpr UINT16 kFixedRamKilobytes = 16;
constexpr UINT16 kRomKilobytes[] = {0, 16, 32, 64};
constexpr UINT32 kUpperHalfMegabyte = 0x80000;  // where a board without an upper address register decodes

constexpr UINT16 IrqBrd8[] = {0, 2, 3, 4, 5, 6, 0, 0};
constexpr UINT16 IrqBrd16[] = {0, 2, 3, 5, 7, 10, 11, 15};
constexpr UINT16 kOlderIrqs8[] = {2, 3, 4, 7};
constexpr UINT16 kOlderIrqs16[] = {2, 3, 5, 7};

constexpr UINT16 kController8390 = 8390;
constexpr UINT16 kController690 = 690;

bool romIsSound(CardPorts card) {
    UINT8 sum = 0;
    for (int byte = 0; byte < kRomBytes; ++byte) sum += card.in(StationRom + byte);
    return sum == kRomSum;
}

bool hasFamiliarAddress(CardPorts card) {
    return card.in(StationRom) == kStationPrefix[0] && card.in(StationRom + 2) == kStationPrefix[2];
}

UINT32 ramAddress(UINT8 setting) { return field(setting, RamAddressBits) << kRamAddressShift; }

void takeRomSetting(UINT8 setting, CNFG_Adapter& config) {
    config.cnfg_rom_base = kUpperHalfMegabyte | field(setting, RomAddressBits) << kRomAddressShift;
    config.cnfg_rom_size = kRomKilobytes[field(setting, RomSizeBits)];
}

void read585Settings(CardPorts card, CNFG_Adapter& config) {
    const UINT8 request = card.in(IrqRequest);
    card.out(IrqRequest, request | AlternateRegisters);
    const UINT32 irq = field(card.in(IrqSelect585), kIrqIndexBits585);
    config.cnfg_irq_line = config.cnfg_bid & SixteenBitBoard ? IrqBrd16[irq] : IrqBrd8[irq];
    config.cnfg_ram_base = kUpperHalfMegabyte | ramAddress(card.in(RamAddress585));
    takeRomSetting(card.in(RomAddress585), config);
    card.out(IrqRequest, request & ~AlternateRegisters);
}

void readOlderSettings(CardPorts card, CNFG_Adapter& config) {
    const bool wide = config.cnfg_bid & SixteenBitBoard;
    const UINT32 irq = field(card.in(IrqRequest), IrqSelectBits);
    config.cnfg_irq_line = wide ? kOlderIrqs16[irq] : kOlderIrqs8[irq];
    const UINT32 upper =
        wide ? field(card.in(UpperAddress), UpperAddressBits) << kUpperAddressShift : kUpperHalfMegabyte;
    config.cnfg_ram_base = upper | ramAddress(card.in(BoardControl));
    takeRomSetting(card.in(RomConfig), config);
}

}  // namespace

Probe NETI_CardGetConfig(UINT16 port, CNFG_Adapter& config) {
    const CardPorts card{port};
    if (!romIsSound(card)) return Probe::NoCard;
    const UINT32 id = NETI_CardGetBoardId(port);
    if (!(id & HasInterfaceChip) && !hasFamiliarAddress(card)) return Probe::Unfamiliar;

    config.cnfg_bid = id;
    config.cnfg_ram_size = id & FixedRam ? kFixedRamKilobytes : kRamKilobytes[field(id, RamSizeBits)];
    config.cnfg_ram_usable = config.cnfg_ram_size;
    config.cnfg_media_type = field(id, MediaTypeBits);
    config.cnfg_nic_type = id & Has690 ? kController690 : kController8390;
    if (!(id & HasInterfaceChip)) return Probe::Found;

    config.cnfg_bic_type = field(id, ChipKindBits);
    if (id & Has585) {
        read585Settings(card, config);
    } else {
        readOlderSettings(card, config);
    }
    return Probe::Found;
}

}  // namespace net
