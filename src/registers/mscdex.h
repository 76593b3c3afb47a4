// MSCDEX, the DOS CD-ROM extension: its functions and the device requests that it passes on.
#pragma once

#include <cstdint>

namespace reg::mscdex {

inline constexpr std::uint8_t kInterrupt = 0x2F;

// In AX.
enum Function : std::uint16_t {
    InstallationCheck = 0x1500,  // -> AL not 0, BX drives, CX the first one's letter (0 is A)
    GetVersion = 0x150C,         // -> BH major, BL minor
    GetDriveLetters = 0x150D,    // a byte a drive to ES:BX
    DeviceRequest = 0x1510,      // CX letter, ES:BX request
};

enum Command : std::uint8_t {
    IoctlInput = 3,
    IoctlOutput = 12,
    ReadLong = 128,
    PlayAudio = 132,
    StopAudio = 133,  // keeps the place for ResumeAudio
    ResumeAudio = 136,
};

enum Status : std::uint16_t { ErrorCodeMask = 0x00FF, Done = 0x0100, Busy = 0x0200, Failed = 0x8000 };

enum DeviceError : std::uint8_t {
    UnknownUnit = 1,
    NotReady = 2,
    UnknownCommand = 3,
    CrcError = 4,
    BadRequest = 5,
    SectorNotFound = 8,
    GeneralFailure = 12,
};

// An HSG address is a sector number. A Red Book address is 0x00MMSSFF and includes the lead-in.
enum Addressing : std::uint8_t { Hsg = 0, RedBook = 1 };
inline constexpr std::uint32_t kFramesPerSecond = 75;
inline constexpr std::uint32_t kSecondsPerMinute = 60;
inline constexpr std::uint32_t kFramesPerMinute = kFramesPerSecond * kSecondsPerMinute;
inline constexpr std::uint32_t kLeadInFrames = 150;
inline constexpr std::uint32_t kSectorSize = 2048;

constexpr std::uint32_t packFrames(std::uint32_t frames) {
    return frames / kFramesPerMinute << 16 | frames / kFramesPerSecond % kSecondsPerMinute << 8 |
           frames % kFramesPerSecond;
}

constexpr std::uint32_t unpackFrames(std::uint32_t packed) {
    return (packed >> 16 & 0xFF) * kFramesPerMinute + (packed >> 8 & 0xFF) * kFramesPerSecond + (packed & 0xFF);
}

// The first byte of an IOCTL's control block.
enum InputCode : std::uint8_t { GetDeviceStatus = 6, GetDiscInfo = 10, GetTrackInfo = 11 };
enum OutputCode : std::uint8_t { Eject = 0, LockDoor = 1, ResetDrive = 2, SetChannels = 3 };

enum DeviceStatus : std::uint32_t { DoorUnlocked = 0x0002, PlaysAudio = 0x0010, NoDisc = 0x0800 };

inline constexpr std::uint8_t kDataTrack = 0x40;  // a track's control byte
inline constexpr std::uint8_t kCopyPermitted = 0x20;
inline constexpr std::uint8_t kFullVolume = 0xFF;

#pragma pack(push, 1)

struct RequestHeader {
    std::uint8_t Len;
    std::uint8_t SubUnit;
    std::uint8_t Command;
    std::uint16_t Status;
    std::uint8_t Reserved[8];
};

// TransAddr is always a real-mode far pointer.
struct IoctlRequest {
    RequestHeader header;
    std::uint8_t MediaDesc;
    std::uint32_t TransAddr;
    std::uint16_t NumBytes;
    std::uint16_t StartSec;
    std::uint16_t ReqVolSeg;
    std::uint16_t ReqVolOff;
};

struct PlayRequest {
    RequestHeader header;
    std::uint8_t AddrMode;
    std::uint32_t Start;
    std::uint32_t NumFrms;
};

struct ReadRequest {
    RequestHeader header;
    std::uint8_t AddressMode;
    std::uint32_t TransAddr;
    std::uint16_t NumSectors;
    std::uint32_t StartSec;
    std::uint8_t DataReadMode;  // 0: the 2048 bytes of user data
    std::uint8_t InterleaveSize;
    std::uint8_t InterleaveSkip;
};

struct DeviceStatusBlock {
    std::uint8_t code = GetDeviceStatus;
    std::uint32_t status = 0;
    std::uint16_t unused = 0;
};

struct DiscInfoBlock {
    std::uint8_t code = GetDiscInfo;
    std::uint8_t lowestTrack = 0;
    std::uint8_t highestTrack = 0;
    std::uint32_t leadOut = 0;  // Red Book
};

struct TrackInfoBlock {
    std::uint8_t code = GetTrackInfo;
    std::uint8_t track = 0;
    std::uint32_t start = 0;  // Red Book
    std::uint8_t control = 0;
};

struct LockBlock {
    std::uint8_t code = LockDoor;
    std::uint8_t lock = 0;
};

struct ChannelBlock {
    struct Output {
        std::uint8_t input;
        std::uint8_t volume;
    };
    std::uint8_t code = SetChannels;
    Output outputs[4] = {{0, kFullVolume}, {1, kFullVolume}, {2, kFullVolume}, {3, kFullVolume}};
};

#pragma pack(pop)

static_assert(sizeof(RequestHeader) == 13 && sizeof(IoctlRequest) == 26);
static_assert(sizeof(PlayRequest) == 22 && sizeof(ReadRequest) == 27);
static_assert(sizeof(DeviceStatusBlock) == 7 && sizeof(DiscInfoBlock) == 7 && sizeof(TrackInfoBlock) == 7);
static_assert(sizeof(LockBlock) == 2 && sizeof(ChannelBlock) == 9);

}  // namespace reg::mscdex
