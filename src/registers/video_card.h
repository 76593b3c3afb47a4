// The two kinds of video card, and the video modes that they and the kernels work in.
#pragma once

#include <array>
#include <cstdint>

namespace reg::video_card {

enum Port : std::uint16_t {
    ClockPort = 0,
    DevicePort = 1,
    DpramPage = 3,
    DpramData = 8,  // eight ports, with a DPRAM table selected

    // With a RAMDAC selected. Colour data goes red, green, blue, and then the address steps on.
    PaletteWriteAddress = 8,
    PaletteData = 9,
    PixelMask = 10,
    PaletteReadAddress = 11,
    OverlayWriteAddress = 12,
    OverlayData = 13,
    RamdacCommand = 14,
    OverlayReadAddress = 15,
};
constexpr std::uint16_t kPortCount = 16;

enum Clock : std::uint8_t {
    Pixels32 = 0x07,
    Pixels16 = 0x11,
    TestClock = 0x36,
};

enum Device : std::uint8_t {
    RamdacA = 0,
    RamdacB = 1,
    Hsync0 = 2,
    Hsync1 = 3,
    Hsync2 = 4,
    Vsync = 5,
    LineTable = 6,
};
constexpr std::uint8_t kDeviceBits = 0x07;
constexpr std::uint8_t kSelectRamdac = 0x78;  // OR the bus

// The bit of the device register that chooses a DPRAM table's bank.
constexpr std::uint8_t bankBit(unsigned device) { return device == LineTable ? 0x20 : device == Vsync ? 0x10 : 0x08; }

constexpr unsigned kDpramTables = 5;
constexpr unsigned kDpramSize = 1024;
constexpr unsigned kDpramPageSize = 8;
constexpr unsigned kPaletteEntries = 256;
constexpr unsigned kOverlayEntries = 16;
constexpr std::uint8_t kRamdacTrueColour = 0x10;

}  // namespace reg::video_card

namespace reg::multi_video_card {

enum Port : std::uint16_t {
    FpgaPort = 0,
    PixelFormat = 5,
};
constexpr std::uint16_t kPortCount = 8;

// Written to FpgaPort. Both control bits low wipe the FPGA; data is taken as the clock rises.
constexpr std::uint8_t kFpgaControl = 0x03;
constexpr std::uint8_t kFpgaClock = 0x04;
constexpr unsigned kFpgaDataShift = 3;
constexpr unsigned kFpgaTrailerClocks = 11;  // with all data bits high

enum FpgaStatus : std::uint8_t {
    ErrorDuringLoad = 0,
    ErrorAfterLoad = 2,
    AwaitingData = 4,
    Configured = 6,
};
constexpr std::uint8_t kFpgaStatusBits = 0x06;

enum Format : std::uint8_t {
    Pixels16 = 0,
    Pixels32 = 6,
};

}  // namespace reg::multi_video_card

namespace reg::video_mode {

enum Bits : std::uint32_t {
    Wide = 0x01,
    NonInterlaced = 0x02,
    Ntsc = 0x04,
    Lcd = 0x08,
    Multi = 0x10,
    Dual = 0x20,
    Pixels16 = 0x200,
    HighRes = 0,
    MidRes = 0x2000,
    LowRes = 0x4000,
};
constexpr std::uint32_t kStandardBits = 0x1F;
constexpr std::uint32_t kRouteBits = 0x1E0;
constexpr std::uint32_t kPixelSizeBits = 0x1E00;
constexpr std::uint32_t kResolutionBits = 0x1E000;

struct PictureSize {
    int width = 0;
    int height = 0;
};

struct Standard {
    std::uint32_t bits;
    std::array<PictureSize, 3> sizes;  // high, middle and low resolution; empty where there is no such picture
};

constexpr Standard kStandards[] = {
    {0, {{{702, 574}, {351, 287}, {176, 144}}}},
    {Wide, {{{702, 494}, {351, 247}, {176, 124}}}},
    {NonInterlaced, {{{}, {351, 287}, {176, 144}}}},
    {Wide | NonInterlaced, {{{}, {351, 247}, {176, 124}}}},
    {Ntsc, {{{702, 482}, {351, 241}, {176, 121}}}},
    {Ntsc | Wide, {{{702, 410}, {351, 205}, {176, 103}}}},
    {Ntsc | NonInterlaced, {{{}, {351, 241}, {176, 121}}}},
    {Ntsc | Wide | NonInterlaced, {{{}, {351, 205}, {176, 103}}}},
    {Lcd, {{{}, {383, 247}, {192, 124}}}},
    {Lcd | Ntsc, {{{}, {372, 241}, {186, 121}}}},
    {Multi, {{{}, {338, 247}, {}}}},
    {Multi | Wide, {{{}, {400, 380}, {600, 122}}}},
    {Multi | Ntsc, {{{}, {338, 243}, {}}}},
};

// The picture of a mode with its resolution bits; empty if there is none.
constexpr PictureSize pictureSize(std::uint32_t mode) {
    const std::uint32_t resolution = (mode & kResolutionBits) / MidRes;
    for (const Standard& standard : kStandards)
        if (standard.bits == (mode & kStandardBits) && resolution < standard.sizes.size())
            return standard.sizes[resolution];
    return {};
}

}  // namespace reg::video_mode
