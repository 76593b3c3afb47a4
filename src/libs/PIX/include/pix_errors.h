// The graphics library's error codes and the ways to report them.
#pragma once

#include "qrctypes.h"

inline constexpr INT32 PIX_OK = 0;
inline constexpr INT32 PIX_ERR_FILE_OPEN = -1000;
inline constexpr INT32 PIX_ERR_FILE_FORMAT = -1001;
inline constexpr INT32 PIX_ERR_UNKNOWN_FORMAT = -1002;
inline constexpr INT32 PIX_ERR_KERNEL_OPEN = -1005;
inline constexpr INT32 PIX_ERR_KERNEL_FORMAT = -1006;
inline constexpr INT32 PIX_ERR_HOST_MEMORY = -1010;
inline constexpr INT32 PIX_ERR_BOARD_MEMORY = -1011;
inline constexpr INT32 PIX_ERR_DISK_FULL = -1020;
inline constexpr INT32 PIX_ERR_VIDEO_MODE = -1100;
inline constexpr INT32 PIX_ERR_RESOLUTION = -1102;
inline constexpr INT32 PIX_ERR_PIXEL_SIZE = -1103;
inline constexpr INT32 PIX_ERR_MODEL_SIZE = -1110;
inline constexpr INT32 PIX_ERR_MODEL_COUNT = -1150;
inline constexpr INT32 PIX_ERR_TEXTURE_COUNT = -1200;
inline constexpr INT32 PIX_ERR_BITMAP_COUNT = -1250;
inline constexpr INT32 PIX_ERR_FONT_COUNT = -1300;
inline constexpr INT32 PIX_ERR_DOS_MEMORY = -1350;
inline constexpr INT32 PIX_ERR_CONFIG_OPEN = -1400;
inline constexpr INT32 PIX_ERR_CONFIG_TOKEN = -1401;
inline constexpr INT32 PIX_ERR_CONFIG_VALUE = -1402;
inline constexpr INT32 PIX_ERR_CONFIG_VIDEO_CARD = -1403;
inline constexpr INT32 PIX_ERR_CONFIG_PROC_CARD = -1404;
inline constexpr INT32 PIX_ERR_CONFIG_CHANNEL = -1405;
inline constexpr INT32 PIX_ERR_CONFIG_TOKEN_COUNT = -1406;
inline constexpr INT32 PIX_ERR_CONFIG_VERSION = -1407;
inline constexpr INT32 PIX_ERR_TEXTURE_LOAD = -1410;
inline constexpr INT32 PIX_ERR_NO_CHANNEL = -1500;
inline constexpr INT32 PIX_ERR_MASK_REVISION = -1600;
inline constexpr INT32 PIX_ERR_BACKDROP_SLOT = -1700;
inline constexpr INT32 PIX_ERR_BACKDROP_SIZE = -1701;
inline constexpr INT32 PIX_ERR_PC_MEMORY = -1800;
inline constexpr INT32 PIX_ERR_VIC_OPEN = -1801;
inline constexpr INT32 PIX_ERR_VIC_INACTIVE = -1802;
inline constexpr INT32 PIX_ERR_FLIC_OPEN = -1850;
inline constexpr INT32 PIX_ERR_FLIC_FORMAT = -1851;
inline constexpr INT32 PIX_ERR_FLIC_MEMORY = -1852;
inline constexpr INT32 PIX_ERR_FLIC_INVALID = -1853;
inline constexpr INT32 PIX_ERR_FLIC_CHUNK_SIZE = -1854;
inline constexpr INT32 PIX_ERR_FLIC_ACTIVE = -1855;
inline constexpr INT32 PIX_ERR_FLIC_INACTIVE = -1856;
inline constexpr INT32 PIX_ERR_FLIC_SIZE = -1857;   // wider or taller than the kernels draw
inline constexpr INT32 PIX_ERR_FLIC_FRAME = -1858;  // a frame that the kernels refused, which ended the film
inline constexpr INT32 PIX_ERR_NO_SUCH_LABEL = -1860;
inline constexpr INT32 PIX_ERR_OBJECT_TYPE = -1880;
inline constexpr INT32 PIX_ERR_MAINA_OPEN = -1990;
inline constexpr INT32 PIX_ERR_MAINB_OPEN = -1991;
inline constexpr INT32 PIX_ERR_FPGA_OPEN = -1992;
inline constexpr INT32 PIX_ERR_KERNEL_SOURCE = -1993;
inline constexpr INT32 PIX_ERR_FPGA_CONFIG = -1994;
inline constexpr INT32 PIX_ERR_TIMEOUT = -1995;
inline constexpr INT32 PIX_ERR_MAINA_VERSION = -1996;
inline constexpr INT32 PIX_ERR_MAINB_VERSION = -1997;
inline constexpr INT32 PIX_ERR_VERSION = -1998;
inline constexpr INT32 PIX_ERR_ARGUMENT = -1999;

// Prints nothing for 0.
INT32 PIX_PrintError(INT32 errorCode);

// Null for 0 and for a code that has no text.
const CHAR* PIX_GetErrorText(INT32 errorCode);

[[noreturn]] VOID PIX_Assert(const CHAR* message, const CHAR* function, const CHAR* file, UINT32 line);
