#include "card_ports.h"
#include "pc/console.h"
#include "probe.h"

namespace net {
namespace {

using namespace reg::ethernet_card;

constexpr UINT32 kFirstEepromRevision = 3;
constexpr UINT32 kFirstLateRevision = 4;

enum MediaType : UINT32 { StarLan = 1, Coaxial = 2, TwistedPair = 3 };
enum RamSizeCode : UINT32 { Ram8K = 2, Ram16K = 3, Ram32K = 4, Ram64K = 6 };
enum ChipKind : UINT32 { Chip584 = 2, OtherChip = 3, Chip585 = 4 };

constexpr UINT32 placed(UINT32 number, UINT32 mask) { return number << std::countr_zero(mask); }

// The read in between keeps an empty bus from echoing the value.
bool generalRegisterKeeps(CardPorts card, UINT8 value) {
    card.out(General, value);
    card.in(BoardControl);
    return card.in(General) == value;
}

// The simplest boards show their ROM at the board registers' ports as well.
bool registersAlias(CardPorts card) {
    for (UINT16 port = BoardConfig; port <= UpperAddress; ++port) {
        if (card.in(port) != card.in(StationRom + port)) return false;
    }
    return true;
}

UINT32 NETI_CardGetBaseInfo(CardPorts card) {
    constexpr UINT8 kFirstPattern = 0x35;
    constexpr UINT8 kSecondPattern = 0x3A;
    if (generalRegisterKeeps(card, kFirstPattern) && generalRegisterKeeps(card, kSecondPattern)) {
        return HasInterfaceChip;
    }
    if (registersAlias(card)) return 0;

    const UINT8 before = card.in(BoardConfig);
    card.out(BoardConfig, before ^ SixteenBitSlot);
    const bool follows = (card.in(BoardConfig) ^ before) & SixteenBitSlot;
    card.out(BoardConfig, before);
    if (!follows) return 0;
    return before & SixteenBitSlot ? SixteenBitBoard | InSixteenBitSlot : SixteenBitBoard;
}

UINT32 NETI_CardGetRamSize(CardPorts card, UINT32 id) {
    const bool large = id & HasInterfaceChip ? card.in(BoardConfig)&LargeRam583 : card.in(RomIdByte)&LargeRam;
    if (id & SixteenBitBoard) return placed(large ? Ram64K : Ram16K, RamSizeBits);
    return placed(large ? Ram32K : Ram8K, RamSizeBits);
}

UINT32 NETI_CardCheck585(CardPorts card) {
    constexpr UINT8 kPattern = 0x55;
    card.out(Rsar0, kPattern);
    return card.in(Rsar0) == kPattern ? Has585 | placed(Chip585, ChipKindBits) : 0;
}

void recallEeprom(CardPorts card, UINT8 config) {
    card.out(BoardConfig, config | EepromRecall);
    card.waitUntilClear(BoardConfig, EepromRecall);
}

UINT32 NETI_CardGetEepromInfo(CardPorts card) {
    const UINT8 config = card.in(BoardConfig);
    recallEeprom(card, config | EepromOtherPage);
    const UINT8 features = card.in(EepromFeatures);
    const UINT8 media = card.in(EepromMedia);
    recallEeprom(card, config & ~EepromOtherPage);  // brings the station address back

    UINT32 id = (media & MediaBits) | placed(features & FeatureRamSizeBits, RamSizeBits);
    if (features & FeatureFixedRam) id |= FixedRam;
    if (features & FeatureSixteenBit) id |= SixteenBitBoard;
    if ((features & FeatureSixteenBit) && (config & SixteenBitSlot)) id |= InSixteenBitSlot;
    return id;
}

bool NETI_CardCheckFor690(CardPorts card) {
    const UINT8 command = card.in(Cr) & ~(PageBits | Transmit);
    card.out(Cr, command | Page0);
    card.out(Tcr, Absent690Bits);
    card.out(Cr, command | Page2);
    const bool kept = (card.in(Tcr)&Absent690Bits) == Absent690Bits;
    card.out(Cr, command | Page0);
    card.out(Tcr, NormalOperation);
    return !kept;
}

// Several chips pass the test for a 585; late boards say which they carry.
UINT32 withChipType(CardPorts card, UINT32 id) {
    if (field(id, ChipKindBits) != Chip585) return id;
    const UINT32 type = field(card.in(General), kChipTypeBits);
    if (type == Chip584 || type == OtherChip) return (id & ~(ChipKindBits | Has585)) | placed(type, ChipKindBits);
    return NETI_CardCheckFor690(card) ? id | Has690 : id;
}

}  // namespace

UINT32 NETI_CardGetBoardId(UINT16 port) {
    const CardPorts card{port};
    const UINT8 idByte = card.in(RomIdByte);
    const UINT32 revision = field(idByte, RevisionBits);
    if (revision == 0) {
        pc::print("Invalid revision Number\n");
        return 0;
    }
    const UINT32 media = idByte & ThickEthernet ? Coaxial : revision == 1 ? StarLan : TwistedPair;
    UINT32 id = NETI_CardGetBaseInfo(card);
    if (revision < kFirstEepromRevision) return id | media | NETI_CardGetRamSize(card, id);

    id |= NETI_CardCheck585(card);
    id |= NETI_CardGetEepromInfo(card);
    if (!(id & MediaTypeBits)) id |= media;
    return revision < kFirstLateRevision ? id : withChipType(card, id | LateRevision);
}

}  // namespace net
