// The Ethernet card: board registers, the station-address ROM and an 8390-family controller, whose
// registers go by their data-sheet names. Ports are offsets from the card's base port.
#pragma once

#include <array>
#include <cstdint>

namespace reg::ethernet_card {

inline constexpr std::uint16_t kPortCount = 32;

enum Port : std::uint16_t {
    BoardControl = 0,
    BoardConfig = 1,
    RomConfig = 3,
    IrqRequest = 4,
    UpperAddress = 5,
    IrqControl585 = 6,
    General = 7,
    StationRom = 8,  // six address bytes, the ID byte and a check byte
    RomIdByte = 14,

    // What the ROM's ports show after an EEPROM recall.
    EepromFeatures = 8,
    EepromMedia = 9,

    // What they show on a 585 board while AlternateRegisters is set.
    RamAddress585 = 11,
    RomAddress585 = 12,
    IrqSelect585 = 13,

    Cr = 16,  // on every page

    // Page 0, written.
    Pstart = 17,
    Pstop = 18,
    Bnry = 19,  // and read
    Tpsr = 20,
    Tbcr0 = 21,
    Tbcr1 = 22,
    Isr = 23,    // and read
    Rsar0 = 24,  // only a 585 board reads it back
    Rbcr0 = 26,
    Rbcr1 = 27,
    Rcr = 28,
    Tcr = 29,
    Dcr = 30,
    Imr = 31,

    // Page 0, read. Page 2 reads back what page 0 was given.
    Tsr = 20,
    Rsr = 28,
    Cntr0 = 29,  // frame alignment errors
    Cntr1 = 30,  // CRC errors
    Cntr2 = 31,  // frames lost

    // Page 1.
    Par0 = 17,
    Curr = 23,
    Mar0 = 24,
};

enum BoardControlBit : std::uint8_t {
    RamAddressBits = 0x3F,  // address bits 13 to 18
    MemoryEnable = 0x40,
    BoardReset = 0x80,
};
inline constexpr int kRamAddressShift = 13;

enum BoardConfigBit : std::uint8_t {
    SixteenBitSlot = 0x01,
    EepromOtherPage = 0x02,  // recall the board's description in place of its station address
    LargeRam583 = 0x08,
    EepromRecall = 0x10,  // reads as set until the recall is over
};

enum IrqRequestBit : std::uint8_t {
    IrqSelectBits = 0x60,
    AlternateRegisters = 0x80,
};

enum UpperAddressBit : std::uint8_t {
    UpperAddressBits = 0x1F,  // address bits 19 to 23
    SixteenBitTransfers = 0x40,
};
inline constexpr int kUpperAddressShift = 19;

enum RomConfigBit : std::uint8_t {
    RomAddressBits = 0x3E,  // address bits 14 to 18
    RomSizeBits = 0xC0,     // none, 16, 32 or 64 KB
};
inline constexpr int kRomAddressShift = 14;

enum EepromBit : std::uint8_t {
    FeatureRamSizeBits = 0x07,
    FeatureSixteenBit = 0x08,
    FeatureFixedRam = 0x10,
    MediaBits = 0x03,
};

inline constexpr std::uint8_t kChipTypeBits = 0xF0;  // of General, from revision 4 on
inline constexpr std::uint8_t kIrqIndexBits585 = 0x07;
inline constexpr std::uint8_t kIrqEnable585 = 0x01;

enum RomIdBit : std::uint8_t {
    ThickEthernet = 0x01,
    RevisionBits = 0x1E,
    LargeRam = 0x40,
};

inline constexpr int kRomBytes = 8;
inline constexpr std::uint8_t kRomSum = 0xFF;
inline constexpr std::array<std::uint8_t, 3> kStationPrefix{0x00, 0x00, 0xC0};

enum CrBit : std::uint8_t {
    Stop = 0x01,
    Start = 0x02,
    Transmit = 0x04,  // reads as set until the frame has gone
    NoRemoteDma = 0x20,
    Page0 = 0x00,
    Page1 = 0x40,
    Page2 = 0x80,
    PageBits = 0xC0,
};

enum IsrBit : std::uint8_t {  // writing a 1 clears the bit
    FrameReceived = 0x01,
    FrameSent = 0x02,
    ReceiveError = 0x04,
    TransmitError = 0x08,
    RingOverflow = 0x10,
    CounterOverflow = 0x20,
    Stopped = 0x80,
    AllCauses = 0xFF,
};

enum RcrBit : std::uint8_t {
    AcceptShort = 0x02,
    AcceptBroadcast = 0x04,
    AcceptMulticast = 0x08,
};

enum RsrBit : std::uint8_t {
    ReceivedIntact = 0x01,
    CrcError = 0x02,
    AlignmentError = 0x04,
    FrameMissed = 0x10,
    GroupAddressed = 0x20,
};

enum TcrBit : std::uint8_t {
    NormalOperation = 0x00,
    InternalLoopback = 0x02,
    ExternalLoopback = 0x04,
    LoopbackBits = 0x06,
    Absent690Bits = 0x18,  // an 83C690 does not keep these
};

enum TsrBit : std::uint8_t {
    Transmitted = 0x01,
    CarrierLost = 0x10,
    FifoUnderrun = 0x20,
    LateCollision = 0x80,
};

enum DcrValue : std::uint8_t {
    ByteTransfers = 0x48,
    WordTransfers = 0x49,
};

inline constexpr unsigned kPageBytes = 256;
inline constexpr unsigned kRingHeaderBytes = 4;  // status, next page, 16-bit count that includes the header
inline constexpr unsigned kShortestFrame = 60;
inline constexpr unsigned kLongestFrame = 1518;

using Address = std::array<std::uint8_t, 6>;
using MulticastFilter = std::array<std::uint8_t, 8>;

inline constexpr Address kBroadcast{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr std::uint8_t kGroupBit = 0x01;  // of an address's first byte

// The bit of the multicast filter that admits an address: the top six bits of its Ethernet CRC.
constexpr std::uint8_t filterBit(const Address& address) {
    constexpr std::uint32_t kPolynomial = 0x04C11DB7;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : address) {
        for (int bit = 0; bit < 8; ++bit) {
            const bool carry = ((crc >> 31) ^ (byte >> bit)) & 1;
            crc = (crc << 1) ^ (carry ? kPolynomial : 0);
        }
    }
    return static_cast<std::uint8_t>(crc >> 26);
}

}  // namespace reg::ethernet_card
