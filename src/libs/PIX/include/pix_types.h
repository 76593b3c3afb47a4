// What every part of the graphics library's interface shares: colours, masks and the update word.
#pragma once

#include "qrctypes.h"

struct PIXCOL {
    UINT8 red;
    UINT8 green;
    UINT8 blue;
    UINT8 flags;
};

// Channels, windows, views and lights are named by masks: bit n for number n + 1.
inline constexpr UINT32 PIX_CHANNEL1 = 0x1;
inline constexpr UINT32 PIX_CHANNEL2 = 0x2;
inline constexpr UINT32 PIX_ALL_CHANNELS = 0xFFFFFFFF;
inline constexpr UINT32 PIX_WINDOW1 = 0x1;
inline constexpr UINT32 PIX_WINDOW2 = 0x2;
inline constexpr UINT32 PIX_VIEW1 = 0x1;
inline constexpr UINT32 PIX_VIEW2 = 0x2;
inline constexpr UINT32 PIX_ALL_VIEWS = 0xFFFF;
inline constexpr UINT32 PIX_LIGHT1 = 0x1;
inline constexpr UINT32 PIX_LIGHT2 = 0x2;
inline constexpr UINT32 PIX_LIGHT3 = 0x4;
inline constexpr UINT32 PIX_LIGHT4 = 0x8;

// A record's `update` word names the fields that a Set function takes; the function then clears it.
inline constexpr UINT32 PIX_UPDATE_ALL = 0xFFFFFFFF;
