// The sound card's ports and its gate array (the ODIE chip).
#pragma once

#include <array>
#include <cstdint>

namespace reg::sound_card {

// From the card's base address.
enum Port : std::uint16_t {
    MidiControl = 0,  // reads as the status
    MidiData = 1,
    HostControl = 2,  // reads as the status
    HostData = 3,
    GateIndex = 4,
    GateData = 5,
};
inline constexpr std::uint16_t kPortCount = 6;

// Where the cards' Sound Blaster emulation acknowledges its interrupt, whatever their base address.
inline constexpr std::uint16_t kEmulationAcknowledgePort = 0x22E;

// The MIDI port and the host port are alike.
enum Status : std::uint8_t {
    ByteWaiting = 0x01,
    ReadyToSend = 0x02,
    HostChannelByte = 0x04,  // clear: the waiting byte is the synthesizer's
};
enum Control : std::uint8_t {
    WakeUp = 0x01,
    ResetPort = 0x03,
    InterruptOnReceive = 0x80,
    SelectHost = 0x81,
    SelectSynth = 0x85,
    MidiOn = 0x85,
};

enum GateRegister : std::uint8_t {
    InterruptStatus = 0,
    InterruptEnable = 1,
    KernelDma = 2,
    SampleDma = 3,
    InterruptRouting = 4,
    DmaPolarity = 5,
    CdInterface = 6,
    MemoryConfigA = 7,
    MemoryConfigB = 8,
    Processor = 9,
};
inline constexpr std::uint8_t kGateIndexMask = 0x0F;

// Bits of InterruptStatus; the last three also of InterruptEnable.
enum Interrupt : std::uint8_t {
    MidiByte = 0x01,
    HostByte = 0x02,
    KernelDmaDone = 0x10,
    SampleDmaDone = 0x20,
    AnyInterrupt = 0x80,
};

// InterruptRouting holds an index into kLines for the card, and above it one for the emulation.
inline constexpr std::array<std::uint8_t, 4> kLines = {2, 7, 12, 15};
inline constexpr std::uint8_t kLineMask = 0x03;
inline constexpr int kEmulationLineShift = 2;
inline constexpr std::uint8_t kRoutingBase = 0xF0;

// KernelDma and SampleDma.
enum Dma : std::uint8_t {
    DmaStart = 0x01,  // written 1, then 0
    DmaDone = 0x01,   // when read
    DmaIdle = 0x20,
    DmaChannelMask = 0x70,
    DmaBytes = 0x80,  // clear: the PC channel moves words
};
inline constexpr int kDmaChannelShift = 4;

enum Polarity : std::uint8_t { RequestHigh = 0x10, AcknowledgeHigh = 0x20 };

inline constexpr std::uint8_t kMemoryConfigA = 0x20;
inline constexpr std::uint8_t kMemoryConfigB = 0x3C;

// The top of the Processor register. Start reads back as Running once the kernel is awake.
enum Mode : std::uint8_t { Held = 0x00, Running = 0x40, Download = 0x80, Start = 0xC0 };
inline constexpr std::uint8_t kModeMask = 0xC0;
inline constexpr std::uint8_t kProcessorOptionMask = 0x0F;

}  // namespace reg::sound_card
