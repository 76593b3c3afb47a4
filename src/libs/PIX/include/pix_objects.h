// Models, textures, bitmaps and fonts in board memory. A loader returns a handle, 0 or more, or else
// an error code. Whatever is drawn with a bad handle draws nothing.
#pragma once

#include "qrctypes.h"

INT32 PIX_LoadModel(const CHAR* name);
INT32 PIX_DeleteModel(INT32 handle);

// What a model's file brought with it, by label: a texture's handle, and a mapping's texture slot.
INT32 PIX_GetTextureHandle(INT32 handle, const CHAR* label);
INT32 PIX_GetTextureMapHandle(INT32 handle, const CHAR* label);

// A file is loaded once; the same name again gives the same handle.
INT32 PIX_LoadTexture(const CHAR* name);
INT32 PIX_DeleteTexture(INT32 handle);

// An empty texture to render into: 16-bit if `mode` is nonzero, else 32-bit.
INT32 PIX_AllocTexture(UINT16 xsize, UINT16 ysize, UINT16 mode);

// Loading over several frames: each PIX_CacheHandler moves a piece, until the status falls to 0.
INT32 PIX_CacheTexture(const CHAR* name);
INT32 PIX_CacheHandler();
INT32 PIX_GetCacheStatus(INT32 objectHandle);

// The `format` of a picture file. All are Targa files; fonts and backdrops must be true colour.
inline constexpr UINT16 PIX_FORMAT_TGA = 0;   // true colour
inline constexpr UINT16 PIX_FORMAT_VST = 1;   // the same
inline constexpr UINT16 PIX_FORMAT_1BIT = 2;  // eight pixels a byte, top row first
inline constexpr UINT16 PIX_FORMAT_2BIT = 3;  // four pixels a byte, top row first

INT32 PIX_LoadBitmap(const CHAR* name, UINT16 format);
INT32 PIX_DeleteBitmap(INT32 handle);

// A font sheet holds 4 rows of 32 characters.
INT32 PIX_LoadFont(const CHAR* name, UINT16 format);
INT32 PIX_DeleteFont(INT32 handle);

// Loads one of the four backdrop slots of the frame store, and returns the slot.
INT32 PIX_LoadBackdrop(const CHAR* name, UINT16 format, UINT16 slot);

INT32 PIX_DeleteAll();
UINT32 PIX_GetFreeMemory();
UINT32 PIX_GetLargestFreeMemoryBlock();

// One step of compaction: closes each gap with the object that follows it. Handles stay good, and the
// scene follows at the next render; only what PIX_ModifyModelID has said must be said again.
INT32 PIX_PerformGarbageCollection();
