// What the host and the sound card's kernel say to each other, and the kernel's file.
// A number travels in groups of seven bits, lowest first; "n:2" below is a number of two groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>

namespace reg::sound_kernel {

inline constexpr int kGroupBits = 7;
inline constexpr std::uint8_t kGroupMask = 0x7F;
inline constexpr std::uint8_t kCommandBit = 0x80;

// A command without a reply is acknowledged or refused.
enum Command : std::uint8_t {
    DownloadSample = 0x80,   // number:2 bytes:4 resolution start:4 loop start:4 loop end:4 end:4 bias:3 type:2
    SecondCard = 0x81,       //
    GetFreeMemory = 0x85,    // -> free:4 largest:4, in samples of 16, of 12 and of 8 bits
    DownloadPatch = 0x86,    // number:2, each byte:2
    DownloadProgram = 0x87,  // number (a whole byte), each byte:2
    SetControl = 0x88,       // control value
    GetControl = 0x89,       // control -> value
    SetEmulation = 0x98,     // value
    GetEmulation = 0x99,     // -> value
    SetChannelMask = 0x9A,   // mask:3
    GetChannelMask = 0x9B,   // -> mask:3
    SetSynthGate = 0x9D,     // value
    GetSynthGate = 0x9E,     // -> value
    GetFirmware = 0x9F,      // -> major minor programs:2 patches:2 samples:2 voices:2
    UploadPatch = 0xA3,      // number:2 -> each byte:2
    UploadProgram = 0xA4,    // number (a whole byte) -> each byte:2
    SetTuning = 0xA6,        // signed:2
    GetTuning = 0xA7,        // -> signed:2
    UploadHeader = 0xA9,     // number:2 -> each byte:2
    SetSynthMode = 0xB2,     // value
    GetSynthMode = 0xB3,     // -> value
    SetPriority = 0xB4,      // channel value
    GetPriority = 0xB5,      // channel -> value
    GetLibraryId = 0xBD,     // -> id:2
};

enum Reply : std::uint8_t {
    Acknowledge = 0x80,
    FirstNotice = 0x90,  // two notices that the host has no use for
    SecondNotice = 0x91,
    Awake = 0xFE,
    Refuse = 0xFF,  // a Refusal follows
};

enum Refusal : std::uint8_t {
    BadSampleNumber = 1,
    NoSampleMemory = 2,
    BadPatchNumber = 3,
    BadChannel = 14,
    NotSupported = 16,
    BadControl = 17,
    BadSampleRate = 19,
    BadParameter = 20,
};

inline constexpr std::size_t kChannels = 16;
inline constexpr std::size_t kControls = 27;
inline constexpr std::size_t kPatchSize = 70;
inline constexpr std::size_t kProgramSize = 32;

// A patch names its sample, and each layer of a program its patch, in a high and a low byte.
inline constexpr std::size_t kPatchSampleOffset = 4;
inline constexpr std::uint8_t kSampleHighMask = 0x0F;
inline constexpr std::uint8_t kPatchHighMask = 0x03;

enum Resolution : std::uint8_t { Signed16 = 0x00, Unsigned8 = 0x60 };
enum SampleType : std::uint16_t { OneShot = 0, Looping = 8 };
inline constexpr std::uint32_t kPositionsPerSample = 16;

// At the base note a sample plays at kReferenceRate * 2^(kReferenceOctave - bias / kBiasPerOctave).
inline constexpr double kReferenceRate = 44100.0;
inline constexpr double kReferenceOctave = 5.0;
inline constexpr double kBiasPerOctave = 2048.0;

// The synth channel takes MIDI messages and never answers.
enum Message : std::uint8_t {
    NoteOff = 0x80,
    NoteOn = 0x90,
    ControlChange = 0xB0,
    ProgramChange = 0xC0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
    System = 0xF0,
};
inline constexpr std::uint8_t kChannelMask = 0x0F;
enum Controller : std::uint8_t { Volume = 7, Pan = 10 };
inline constexpr std::uint8_t kBaseNote = 60;
inline constexpr std::uint8_t kCentre = 63;  // of the pan, and of a bend's high byte
inline constexpr std::uint8_t kMaxValue = 127;

// SNDSCAPE.COD: the signature, the major and minor version, any text, and a last byte that brings the
// sum of all the bytes to zero. The card starts nothing else.
inline constexpr std::string_view kSignature = "SYNTHKRN";

constexpr std::uint8_t checksum(std::span<const std::uint8_t> image) {
    return static_cast<std::uint8_t>(std::accumulate(image.begin(), image.end(), 0U));
}

}  // namespace reg::sound_kernel
