// The format card: a window of bytes shared with its processor, an interval timer and an audio mixer.
#pragma once

#include <cstdint>

namespace reg::format_card {

inline constexpr std::uint32_t kWindowSize = 0x800;

// Offsets into the window. The processor keeps the first group current; the host writes the second.
enum Offset : std::uint32_t {
    Firmware = 0,       // two BCD digits
    PacketCounter = 2,  // 32 bits, low byte first; grows while the processor runs
    Identity = 6,
    Analogue = 10,  // eight inputs, which the sticks and the flexor share
    Stick1 = 10,    // x, then y
    Stick2 = 12,
    Flexor = 14,
    ConfigurationSwitches = 18,
    Switches = 19,
    Console = 20,
    MicPeak = 23,
    BacklightStatus = 25,

    Mailbox = 1024,  // the host writes a command, the processor zeroes it when done
    ProcessorCommand = 1026,
    CounterOutput = 1027,
    Effects = 1028,
    Lamps = 1029,
    LampFlash = 1030,
    Backlight = 1032,
};

inline constexpr std::uint8_t kIdentityA = 0x81;
inline constexpr std::uint8_t kIdentityB = 0x82;

inline constexpr int kAnalogueInputs = 8;
inline constexpr int kFingers = 4;
inline constexpr int kLights = 4;
inline constexpr int kStickCentre = 127;  // the raw value falls as the stick goes right or forwards

// Bits of Switches. The second stick, the tracked stick and the flexor use the same lines.
inline constexpr std::uint8_t kStick1Buttons = 0x0F;
inline constexpr std::uint8_t kStick2Buttons = 0x30;
inline constexpr std::uint8_t kFlexorButtons = 0x70;

// Bits of Console.
inline constexpr std::uint8_t kConsoleButtons = 0x0F;
inline constexpr std::uint8_t kCreditWaiting = 0x10;
inline constexpr std::uint8_t kHeadsetPlugged = 0x20;
inline constexpr std::uint8_t kJoystickPlugged = 0x80;

inline constexpr std::uint8_t kBacklightEnabled = 0x01;  // of BacklightStatus
inline constexpr std::uint8_t kCoinLine = 0x10;          // of Effects: high at rest, low to take a credit

// Bits of Lamps and LampFlash.
inline constexpr std::uint8_t kLightBits = 0x0F;
inline constexpr std::uint8_t kSiren = 0x10;

enum Command : std::uint8_t {
    Idle = 0,
    LatchOutputs = 1,  // takes over CounterOutput, Effects, Lamps and LampFlash
    ResetMicPeak = 2,
    BacklightOn = 3,
    BacklightOff = 4,
};

enum Port : std::uint16_t {
    TimerLow = 1,  // counters 1 and 2 of an 8254, chained into one 32-bit down-count
    TimerHigh = 2,
    TimerControl = 3,
    HeadsetMode = 4,
    Mixer = 5,  // a register, then its value
};
inline constexpr std::uint16_t kPortCount = 8;

inline constexpr std::uint32_t kTimerHertz = 1'000'000;

enum TimerCommand : std::uint8_t {
    ProgramLow = 0x74,  // mode 2, binary, the reload follows low byte first
    ProgramHigh = 0xB4,
    LatchBoth = 0xDC,
};

inline constexpr std::uint8_t kHeadsetStereo = 0x10;
inline constexpr std::uint8_t kHeadsetMono = 0x18;

enum MixerRegister : std::uint8_t {
    HeadsetMaster = 0x81,
    ExternalMaster = 0x82,
    Bass = 0x83,
    Treble = 0x84,
    Fx = 0x90,
    Aux2 = 0x91,
    Cd = 0x92,
    Aux1 = 0x93,
    NetworkMic = 0x94,
    Mic = 0x95,
    HeadsetBus = 0x96,
    ExternalBus = 0x97,
};

// Bits of a mixer register byte. With neither channel bit it sets both channels.
inline constexpr std::uint8_t kRegisterMark = 0x80;  // no value has it
inline constexpr std::uint8_t kLeftOnly = 0x20;
inline constexpr std::uint8_t kRightOnly = 0x40;

// Mixer values.
inline constexpr std::uint8_t kSourceMax = 31;
inline constexpr std::uint8_t kSourceToExternal = 0x20;
inline constexpr std::uint8_t kHeadsetMasterMax = 63;
inline constexpr std::uint8_t kExternalMasterMax = 15;
inline constexpr std::uint8_t kToneFlat = 6;

}  // namespace reg::format_card
