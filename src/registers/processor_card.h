// The graphics processor card as the host sees it: its ports, and the memory behind its 64 KB window.
// Board memory is big-endian, and the window carries it a halfword at a time.
#pragma once

#include <cstdint>

namespace reg::processor_card {

enum Port : std::uint16_t {
    ControlPort = 0,  // write
    StatusPort = 0,   // read
    PageHigh = 1,     // board address bits 24 to 31
    PageLow = 2,      // board address bits 16 to 23
    ResetA = 3,
    ResetB = 4,
    OwnFifo = 6,  // 16 bits wide
};
constexpr std::uint16_t kPortCount = 8;

enum Control : std::uint8_t {
    RunA = 0x01,
    RunB = 0x02,
    MapMemory = 0x10,
    EnableFifo = 0x20,  // clearing it empties the FIFO
};

enum Status : std::uint8_t {  // all three are active low
    FifoNotEmpty = 0x20,
    FifoBelowHalf = 0x40,
    FifoNotFull = 0x80,
};
constexpr std::uint8_t kFifoStatusBits = FifoNotEmpty | FifoBelowHalf | FifoNotFull;
constexpr std::uint8_t kFifoEmpty = FifoBelowHalf | FifoNotFull;
constexpr std::uint8_t kFifoHalfFull = FifoNotEmpty | FifoNotFull;
constexpr std::uint8_t kFifoFull = FifoNotEmpty;
constexpr std::uint32_t kFifoHalfWords = 1024;
constexpr std::uint32_t kFifoWords = 2046;

constexpr std::uint32_t kWindowSize = 0x10000;
constexpr std::uint32_t kDramSize = 0x800000;
constexpr std::uint16_t kMinMaskRevision = 9;

// The board's address space.
constexpr std::uint32_t kKernelTables = 0x100000;  // up to kFlicFrame; no section of a kernel image may lie here
constexpr std::uint32_t kFlicFrame = 0x150000;
constexpr std::uint32_t kFlicFrameEnd = 0x161000;
constexpr std::uint32_t kHeapStart = 0x161200;
constexpr std::uint32_t kHeapEnd = 0x7FD000;
constexpr std::uint32_t kFifoRead = 0x20000002;
constexpr std::uint32_t kInterruptMask = 0x30000006;
constexpr std::uint32_t kFrameMemory = 0x40000000;

// Frame memory opens with the picture on display. A row takes 4 bytes for each pixel of its stride, whatever the
// pixel size. A 32-bit pixel is the bytes 0, B, G, R; 16-bit pixels (B, G << 4 | R) are packed from the row's start.
constexpr std::uint32_t kNarrowStride = 384;  // pixels, for pictures no wider than this
constexpr std::uint32_t kWideStride = 768;
constexpr std::uint32_t kBackdropSize = 0x6C000;
constexpr std::uint32_t kBackdropSlots = 4;
constexpr std::uint32_t kFrameMemorySize = 8 * kBackdropSize;

constexpr std::uint32_t backdropAddress(std::uint32_t slot) {
    return kFrameMemory + kFrameMemorySize - (slot + 1) * kBackdropSize;
}

// The words of page 0 that host and kernels share; longs unless marked.
enum Word : std::uint32_t {
    MaskRevisionA = 0x2100,  // halfword
    MaskRevisionB = 0x2102,  // halfword
    VideoWord1 = 0x2104,     // halfword
    VideoWord2 = 0x2106,     // halfword: video mode and resolution
    ChannelBit = 0x2108,
    TopLine = 0x210C,
    BottomLine = 0x2110,
    NearGeometry = 0x2114,  // float
    FarGeometry = 0x2118,   // float
    FirstCard = 0x211C,     // halfword
    LastCard = 0x211E,      // halfword
    VideoFlags = 0x2128,
    DrawTime = 0x212C,       // microseconds
    TransformTime = 0x2130,  // microseconds
    ObjectCount = 0x2134,
    PolygonCount = 0x2138,
    VertexCount = 0x213C,
    NormalCount = 0x2140,
    ExceptionA = 0x2148,
    SavedRegistersA = 0x214C,
    ExceptionB = 0x2150,
    SavedRegistersB = 0x2154,
    ChannelStatus = 0x2158,
    PixelResult = 0x2184,
    ViewTable = 0x2200,
    WindowTable = 0x2204,
    ModelTable = 0x2208,
    TextureTable = 0x220C,
    LightTable = 0x2210,
    PenTable = 0x2218,
};

constexpr std::uint32_t kFlipVertically = 0x1;  // in VideoFlags

// What ExceptionA and ExceptionB hold. Processor A decodes commands; B reads the objects in memory and draws.
enum Exception : std::uint32_t {
    NoException = 0,
    DataAccess = 3,     // B: a damaged model, texture or FLIC frame; r2 holds its address
    UnknownOpcode = 5,  // A: r2 holds the opcode
    BoundsCheck = 7,    // A: an index outside its table; r2 holds the index
};

// A stopped processor's registers, 4 bytes each.
namespace saved {
constexpr std::uint32_t kGeneral = 0;
constexpr std::uint32_t kExtended = 128;
constexpr std::uint32_t kControl = 256;
constexpr std::uint32_t kSize = 512;
}  // namespace saved

}  // namespace reg::processor_card
