// The pod's graphics hardware, as the [PIX] section of the configuration file declares it: video
// cards, the channels on their buses, and the processor cards that each draw a band of a channel.
#pragma once

#include "qrctypes.h"
#include "registers/processor_card.h"
#include "registers/video_card.h"

inline constexpr UINT32 PIX_MAX_CHANNELS = 32;
inline constexpr UINT32 PIX_MAX_VIDEO_CARDS = 32;
inline constexpr UINT32 PIX_MAX_PROC_CARDS = 30;  // a channel
inline constexpr UINT32 PIX_PATH_SIZE = 144;

// A video mode is one value of each of four fields.
inline constexpr INT32 PIX_SYNC_MASK = reg::video_mode::kStandardBits;
inline constexpr INT32 PIX_PAL = 0x00;
inline constexpr INT32 PIX_WIDE = reg::video_mode::Wide;
inline constexpr INT32 PIX_NONINTERLACED = reg::video_mode::NonInterlaced;
inline constexpr INT32 PIX_NTSC = reg::video_mode::Ntsc;
inline constexpr INT32 PIX_LCD = reg::video_mode::Lcd;
inline constexpr INT32 PIX_MULTI = reg::video_mode::Multi;
inline constexpr INT32 PIX_WIDEPAL = PIX_WIDE | PIX_PAL;
inline constexpr INT32 PIX_NONPAL = PIX_NONINTERLACED | PIX_PAL;
inline constexpr INT32 PIX_WIDENONPAL = PIX_WIDE | PIX_NONPAL;
inline constexpr INT32 PIX_WIDENTSC = PIX_WIDE | PIX_NTSC;
inline constexpr INT32 PIX_NONNTSC = PIX_NONINTERLACED | PIX_NTSC;
inline constexpr INT32 PIX_WIDENONNTSC = PIX_WIDE | PIX_NONNTSC;
inline constexpr INT32 PIX_LCDPAL = PIX_LCD | PIX_PAL;
inline constexpr INT32 PIX_LCDNTSC = PIX_LCD | PIX_NTSC;
inline constexpr INT32 PIX_MULTI_PAL = PIX_MULTI | PIX_PAL;
inline constexpr INT32 PIX_MULTI_KESSURO = PIX_MULTI | PIX_WIDE;
inline constexpr INT32 PIX_MULTI_NTSC = PIX_MULTI | PIX_NTSC;

inline constexpr INT32 PIX_ROUTE_MASK = reg::video_mode::kRouteBits;
inline constexpr INT32 PIX_MONO = 0x00;
inline constexpr INT32 PIX_DUAL = reg::video_mode::Dual;

inline constexpr INT32 PIX_PIXEL_SIZE_MASK = reg::video_mode::kPixelSizeBits;
inline constexpr INT32 PIX_32 = 0x000;
inline constexpr INT32 PIX_16 = reg::video_mode::Pixels16;

inline constexpr INT32 PIX_RESOLUTION_MASK = reg::video_mode::kResolutionBits;
inline constexpr INT32 PIX_HIRES = reg::video_mode::HighRes;
inline constexpr INT32 PIX_MIDRES = reg::video_mode::MidRes;
inline constexpr INT32 PIX_LORES = reg::video_mode::LowRes;

inline constexpr UINT32 PIX_BUS_A = 0;
inline constexpr UINT32 PIX_BUS_B = 1;
inline constexpr UINT32 PIX_BUS_C = 2;
inline constexpr UINT32 PIX_BUS_D = 3;

// In the `flags` of a channel, a processor card or a video card.
inline constexpr UINT32 PIX_DECLARED = 0x2;

// More `flags` of a video card.
inline constexpr UINT32 PIX_VIDEO_INITIALISED = 0x4;
inline constexpr UINT32 PIX_VIDEO_TIMING_WRITTEN = 0x8;
inline constexpr UINT32 PIX_VIDEO_BUS_A_USED = 0x40;
inline constexpr UINT32 PIX_VIDEO_BUS_B_USED = 0x80;
inline constexpr UINT32 PIX_VIDEO_BUS_C_USED = 0x100;
inline constexpr UINT32 PIX_VIDEO_BUS_D_USED = 0x200;

// A video card's `type`.
inline constexpr UINT32 PIX_STANDARD_CARD = 0;
inline constexpr UINT32 PIX_MULTI_CARD = 2;

// In a channel's `videoFlags`.
inline constexpr UINT32 PIX_YFLIP = reg::processor_card::kFlipVertically;

struct PIXVIDEOCARD {
    UINT32 type;
    UINT32 ioAddr;
    INT32 videoMode;
    UINT32 busAChannel;  // channel indices, from 0
    UINT32 busBChannel;
    UINT32 busCChannel;
    UINT32 busDChannel;
    UINT8 srcClk;
    UINT8 control;
    UINT8 device;                    // the device register as test access last wrote it
    CHAR configFile[PIX_PATH_SIZE];  // the FPGA bit list of a multi-video card
    UINT32 flags;
};

struct PIXPROCCARD {
    UINT32 ioAddr;
    UINT32 memAddr;
    UINT32 channel;    // index, from 0
    UINT32 id;         // its number in the video card's line table
    FLOAT32 topRatio;  // its band, as shares of the picture's height
    FLOAT32 bottomRatio;
    FLOAT32 nearGeometry;
    FLOAT32 farGeometry;
    UINT32 topLine;  // its band in scan lines
    UINT32 bottomLine;
    UINT8 control;  // a copy of the control port, which cannot be read
    VBOOL flags;
};

struct PIXCHANNEL {
    UINT32 noProc;
    UINT32 videoBus;
    UINT32 resolution;
    UINT32 videoFlags;
    UINT32 width;
    UINT32 height;
    UINT32 offset;            // scan lines by which the line table runs ahead
    UINT32 activeTopLine[3];  // first line of field A, first line of field B, number of lines
    PIXVIDEOCARD* videoCard;  // the library's own record, in a caller's copy too
    PIXPROCCARD procCard[PIX_MAX_PROC_CARDS];
    UINT32 flags;
};

struct PIXCONFIG {
    VBOOL open;
    INT32 version;
    CHAR versionString[9];
    VBOOL debug;
    CHAR binPath[PIX_PATH_SIZE];  // the directory of the kernel files
    UINT32 validChannels;         // declared
    UINT32 activeChannels;        // kernels started
    UINT32 currentChannels;       // selected for drawing
    PIXCHANNEL channel[PIX_MAX_CHANNELS];
    PIXVIDEOCARD videoCard[PIX_MAX_VIDEO_CARDS];
    UINT32 bcAddr;       // the broadcast FIFO's port
    UINT32 procMemAddr;  // the window on board memory
    UINT32 procMemSize;
    VBOOL loadManagement;
    UINT32 cacheBufferSize;
    UINT32 status;  // see PIX_GetRenderStatus
    UINT32 flags;
};

// Reads the configuration file if that has not been done since the last close. Needs no PIX_Open.
INT32 PIX_GetConfig(PIXCONFIG* configStruct);

// Takes back the addresses, modes and bands of an edited copy. Nothing is sent to the boards.
INT32 PIX_UpdateConfig(const PIXCONFIG* configStruct);
