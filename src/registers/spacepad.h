// The SpacePad tracker card. All traffic is 16-bit words; command bytes and text travel two to a word,
// high byte first, and an odd command is padded with a zero.
#pragma once

#include <cstdint>
#include <numbers>

namespace reg::spacepad {

enum Port : std::uint16_t {
    Data = 0,
    Status = 2,  // writing 0, then 1, resets the card
};
inline constexpr std::uint16_t kPortCount = 4;

// The card that has all four sensors; the diagnostics ask it whatever the configuration says.
inline constexpr std::uint16_t kDiagnosticsPort = 0x270;

inline constexpr std::uint16_t kAcceptsWord = 0x01;
inline constexpr std::uint16_t kReplyWaiting = 0x02;

inline constexpr std::uint16_t kHoldInReset = 0;
inline constexpr std::uint16_t kRun = 1;

inline constexpr int kReceivers = 4;    // numbered from 1
inline constexpr int kFrequencies = 8;  // likewise

enum Command : std::uint8_t {
    Point = 0x42,
    ReferenceFrame = 0x48,  // the sine and cosine of azimuth, elevation and roll
    Examine = 0x4F,         // a parameter
    Change = 0x50,          // a parameter and its value
    ToReceiver = 0xF0,      // plus the receiver's number, before a command that is meant for it
};

enum Parameter : std::uint8_t {
    SystemStatus = 0x00,
    Firmware = 0x01,  // the major number in the low byte
    AlphaMin = 0x05,
    FilterVm = 0x0C,
    AlphaMax = 0x0D,
    Model = 0x0F,
    PositionsInFrame = 0x11,  // 1: the reference frame turns positions as well as angles
    ReceiverUse = 0x21,
    Frequency = 0x25,
    Noise = 0x26,
    Compensation = 0x27,  // of one receiver: parallel, perpendicular
    AutoConfiguration = 0x32,
};

inline constexpr char kModel[] = "SPACEPAD";
inline constexpr int kModelWords = 5;
inline constexpr int kFilterEntries = 7;
inline constexpr int kCompensationWords = 2;

// Sines, cosines, filter alphas and compensation factors are fractions of this.
inline constexpr int kUnit = 32768;

// A point record, in the card's own axes: forward, right and down, with the heading clockwise.
enum RecordWord : int { Forward, Right, Down, Heading, Elevation, Roll };
inline constexpr int kRecordWords = 6;
inline constexpr double kMillimetresPerCount = 914.4 / 8192;
inline constexpr double kRadiansPerCount = std::numbers::pi / 32768;

}  // namespace reg::spacepad
