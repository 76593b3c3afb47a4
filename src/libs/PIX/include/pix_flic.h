// The player of FLI and FLC animations. The host reads the frames, the kernels decode them.
// One animation plays at a time, and loops until it is closed.
#pragma once

#include "qrctypes.h"
#include "registers/kernel.h"

// Where the frames are drawn. OR the object's handle into the last two.
inline constexpr INT32 PIX_FLIC_SCREEN = 0;
inline constexpr INT32 PIX_FLIC_BITMAP = reg::kernel::FlicToBitmap;
inline constexpr INT32 PIX_FLIC_TEXTURE = reg::kernel::FlicToTexture;

inline constexpr UINT32 PIX_FLIC_BUFFER_SIZE = 70000;

struct PIXFLICINFO {
    INT32 width;
    INT32 height;
    INT32 speed;      // about the milliseconds a frame
    INT32 loopCount;  // times that it has gone back to its first frame
    INT32 frame;      // the one read last and shown next, from 1
    INT32 reserved;
    INT32 realSpeed;  // 0 on a PC where the file's speed is scaled down
};

// `buffer`, if given, holds PIX_FLIC_BUFFER_SIZE bytes and lasts until the close.
INT32 PIX_OpenFlic(const CHAR* file, INT32 dest, PIXFLICINFO* info, UINT8* buffer = nullptr);

// Shows a frame and reads the next. Returns the frame's delay in milliseconds, which `wait` spends here.
// A frame that the kernels refuse closes the player, with PIX_ERR_FLIC_FRAME, and leaves them running.
INT32 PIX_ShowFlicFrame(INT16 x, INT16 y, VBOOL wait, PIXFLICINFO* info);

INT32 PIX_CloseFlic();
