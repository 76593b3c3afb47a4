#include "video/timing.h"

#include "pix_config.h"

namespace {

// clang-format off
constexpr PIXSYNCRUN kPalHsync0[] = {
    {64, 1023, 0}, {32, 431, 1}, {461, 1023, 1}, {32, 431, 2}, {800, 1023, 2}, {367, 431, 3}, {800, 1023, 3},
    {32, 1023, 4}, {64, 431, 5}, {461, 1023, 5}, {367, 431, 6}, {461, 1023, 6}, {0, 1023, 7},
};
constexpr PIXSYNCRUN kPalHsync1[] = {
    {140, 841, 0}, {572, 841, 1}, {140, 408, 2}, {362, 1023, 4}, {0, 0, 5},
};
constexpr PIXSYNCRUN kPalHsync2[] = {
    {0, 861, 7}, {863, 1023, 7}, {3, 1023, 6}, {0, 100, 5}, {850, 1023, 5}, {0, 137, 4}, {839, 1023, 4}, {0, 135, 3},
    {137, 1023, 3}, {432, 1023, 2}, {0, 140, 1}, {500, 1023, 1}, {0, 140, 0}, {500, 1023, 0},
};
constexpr PIXSYNCRUN kPalVsync[] = {
    {0, 1, 0}, {3, 4, 0}, {310, 311, 0}, {313, 316, 0}, {622, 1023, 0}, {0, 2, 1}, {312, 314, 1}, {2, 2, 2},
    {317, 317, 2}, {622, 622, 2}, {0, 22, 3}, {310, 334, 3}, {622, 1023, 3}, {0, 22, 4}, {310, 334, 4},
    {622, 1023, 4}, {0, 21, 5}, {310, 334, 5}, {623, 1023, 5}, {21, 312, 6}, {334, 624, 6}, {0, 623, 7},
    {625, 1023, 7},
};
constexpr PIXSYNCRUN kNtscHsync0[] = {
    {32, 427, 0}, {460, 1023, 0}, {364, 427, 1}, {794, 1023, 1}, {64, 1023, 2}, {64, 427, 3}, {460, 1023, 3},
    {32, 427, 4}, {794, 1023, 4}, {364, 427, 5}, {460, 1023, 5}, {0, 1023, 6}, {0, 1023, 7},
};
constexpr PIXSYNCRUN kNtscHsync1[] = {
    {128, 829, 0}, {556, 829, 1}, {128, 408, 2}, {362, 1023, 4}, {0, 0, 5},
};
constexpr PIXSYNCRUN kNtscHsync2[] = {
    {0, 855, 7}, {857, 1023, 7}, {3, 1023, 6}, {0, 100, 5}, {850, 1023, 5}, {0, 125, 4}, {827, 1023, 4}, {0, 123, 3},
    {125, 1023, 3}, {429, 1023, 2}, {0, 128, 1}, {488, 1023, 1}, {0, 128, 0}, {488, 1023, 0},
};
constexpr PIXSYNCRUN kNtscVsync[] = {
    {3, 5, 0}, {262, 262, 0}, {266, 268, 0}, {9, 262, 1}, {271, 524, 1}, {265, 265, 2}, {268, 268, 2}, {0, 20, 3},
    {262, 283, 3}, {524, 524, 3}, {0, 20, 4}, {262, 283, 4}, {524, 524, 4}, {0, 19, 5}, {262, 283, 5}, {525, 1023, 5},
    {19, 264, 6}, {283, 526, 6}, {0, 523, 7}, {525, 1023, 7},
};

// A wide picture blanks more lines above and below.
constexpr PIXSYNCRUN kWidePalVsync[] = {
    {0, 1, 0}, {3, 4, 0}, {310, 311, 0}, {313, 316, 0}, {622, 1023, 0}, {0, 2, 1}, {312, 314, 1}, {2, 2, 2},
    {317, 317, 2}, {622, 622, 2}, {0, 42, 3}, {290, 354, 3}, {602, 1023, 3}, {0, 42, 4}, {290, 354, 4},
    {602, 1023, 4}, {0, 21, 5}, {310, 334, 5}, {623, 1023, 5}, {21, 312, 6}, {334, 624, 6}, {0, 623, 7},
    {625, 1023, 7},
};
constexpr PIXSYNCRUN kWideNtscVsync[] = {
    {3, 5, 0}, {262, 262, 0}, {266, 268, 0}, {9, 262, 1}, {271, 524, 1}, {265, 265, 2}, {268, 268, 2}, {0, 38, 3},
    {244, 301, 3}, {507, 524, 3}, {0, 38, 4}, {244, 301, 4}, {507, 524, 4}, {0, 19, 5}, {262, 283, 5}, {525, 1023, 5},
    {19, 264, 6}, {283, 526, 6}, {0, 523, 7}, {525, 1023, 7},
};

// The same lines, counted in the slower clock of the LCD panels.
constexpr PIXSYNCRUN kLcdPalHsync0[] = {
    {35, 1023, 0}, {18, 236, 1}, {252, 1023, 1}, {18, 236, 2}, {438, 1023, 2}, {201, 236, 3}, {438, 1023, 3},
    {18, 1023, 4}, {35, 236, 5}, {252, 1023, 5}, {201, 236, 6}, {252, 1023, 6}, {0, 1023, 7},
};
constexpr PIXSYNCRUN kLcdPalHsync1[] = {
    {77, 460, 0}, {313, 460, 1}, {77, 223, 2}, {198, 1023, 4}, {0, 0, 5},
};
constexpr PIXSYNCRUN kLcdPalHsync2[] = {
    {0, 471, 7}, {472, 1023, 7}, {2, 1023, 6}, {0, 55, 5}, {465, 1023, 5}, {0, 75, 4}, {459, 1023, 4}, {0, 74, 3},
    {75, 1023, 3}, {236, 1023, 2}, {0, 77, 1}, {274, 1023, 1}, {0, 77, 0}, {274, 1023, 0},
};
constexpr PIXSYNCRUN kLcdNtscHsync0[] = {
    {18, 234, 0}, {252, 1023, 0}, {199, 234, 1}, {435, 1023, 1}, {35, 1023, 2}, {35, 234, 3}, {252, 1023, 3},
    {18, 234, 4}, {435, 1023, 4}, {199, 234, 5}, {252, 1023, 5}, {0, 1023, 6}, {0, 1023, 7},
};
constexpr PIXSYNCRUN kLcdNtscHsync1[] = {
    {70, 454, 0}, {304, 454, 1}, {70, 223, 2}, {198, 1023, 4}, {0, 0, 5},
};
constexpr PIXSYNCRUN kLcdNtscHsync2[] = {
    {0, 468, 7}, {469, 1023, 7}, {2, 1023, 6}, {0, 55, 5}, {465, 1023, 5}, {0, 68, 4}, {453, 1023, 4}, {0, 67, 3},
    {68, 1023, 3}, {235, 1023, 2}, {0, 70, 1}, {267, 1023, 1}, {0, 70, 0}, {267, 1023, 0},
};
// clang-format on

constexpr UINT8 kClock27MHz = 0x20;
constexpr UINT8 kClockLcd = 0x60;  // 7.389365 MHz
constexpr UINT8 kControl = 0x40;

// clang-format off
constexpr PIXVIDEO pixPAL32{"PAL", kClock27MHz, kControl, {335, 23, 574}, {137, 858, 3},
    kPalHsync0, kPalHsync1, kPalHsync2, kPalVsync};
constexpr PIXVIDEO pixWIDEPAL32{"Wide PAL", kClock27MHz, kControl, {355, 43, 494}, {137, 858, 3},
    kPalHsync0, kPalHsync1, kPalHsync2, kWidePalVsync};
constexpr PIXVIDEO pixNONPAL32{"Non-interlaced PAL", kClock27MHz, kControl, {335, 23, 574}, {137, 858, 3},
    kPalHsync0, kPalHsync1, kPalHsync2, kPalVsync};
constexpr PIXVIDEO pixWIDENONPAL32{"Wide non-interlaced PAL", kClock27MHz, kControl, {355, 43, 494}, {300, 400, 0},
    kPalHsync0, kPalHsync1, kPalHsync2, kWidePalVsync};
constexpr PIXVIDEO pixNTSC32{"NTSC", kClock27MHz, kControl, {21, 284, 482}, {126, 846, 0},
    kNtscHsync0, kNtscHsync1, kNtscHsync2, kNtscVsync};
constexpr PIXVIDEO pixWIDENTSC32{"Wide NTSC", kClock27MHz, kControl, {39, 302, 410}, {126, 846, 0},
    kNtscHsync0, kNtscHsync1, kNtscHsync2, kWideNtscVsync};
constexpr PIXVIDEO pixNONNTSC32{"Non-interlaced NTSC", kClock27MHz, kControl, {21, 284, 482}, {126, 846, 0},
    kNtscHsync0, kNtscHsync1, kNtscHsync2, kNtscVsync};
constexpr PIXVIDEO pixWIDENONNTSC32{"Wide non-interlaced NTSC", kClock27MHz, kControl, {302, 39, 410}, {300, 400, 0},
    kNtscHsync0, kNtscHsync1, kNtscHsync2, kWideNtscVsync};
constexpr PIXVIDEO pixLCDPAL32{"LCD PAL", kClockLcd, kControl, {355, 43, 494}, {74, 469, 0},
    kLcdPalHsync0, kLcdPalHsync1, kLcdPalHsync2, kWidePalVsync};
constexpr PIXVIDEO pixLCDNTSC32{"LCD NTSC", kClockLcd, kControl, {302, 39, 410}, {300, 400, 0},
    kLcdNtscHsync0, kLcdNtscHsync1, kLcdNtscHsync2, kWideNtscVsync};
// clang-format on

}  // namespace

const PIXVIDEO* pix::timingOf(INT32 videoMode) {
    switch (videoMode & (PIX_SYNC_MASK | PIX_ROUTE_MASK) & ~PIX_DUAL) {
        case PIX_PAL: return &pixPAL32;
        case PIX_WIDEPAL: return &pixWIDEPAL32;
        case PIX_NONPAL: return &pixNONPAL32;
        case PIX_WIDENONPAL: return &pixWIDENONPAL32;
        case PIX_NTSC: return &pixNTSC32;
        case PIX_WIDENTSC: return &pixWIDENTSC32;
        case PIX_NONNTSC: return &pixNONNTSC32;
        case PIX_WIDENONNTSC: return &pixWIDENONNTSC32;
        case PIX_LCDPAL: return &pixLCDPAL32;
        case PIX_LCDNTSC: return &pixLCDNTSC32;
        default: return nullptr;
    }
}
