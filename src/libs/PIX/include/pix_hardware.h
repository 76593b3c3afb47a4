// Test access: the memories and FIFO of one card at a time, outside the command protocol.
// These functions need no PIX_Open, and expect the card's processors to be halted.
#pragma once

#include "pix_config.h"

inline constexpr INT32 PIX_FIFO_EMPTY = 0xC0;
inline constexpr INT32 PIX_FIFO_PARTLY_FULL = 0xE0;
inline constexpr INT32 PIX_FIFO_HALF_FULL = 0xA0;
inline constexpr INT32 PIX_FIFO_FULL = 0x20;

INT32 PIX_FIFOStatus(const PIXPROCCARD* procCard);
INT32 PIX_WriteFIFO(const PIXPROCCARD* procCard, UINT16 value);  // 0, or PIX_FIFO_FULL
INT32 PIX_ReadFIFO(const PIXPROCCARD* procCard, UINT16* value);  // 0, or PIX_FIFO_EMPTY
INT32 PIX_WriteBCFIFO(UINT32 ioAddr, UINT16 value);
INT32 PIX_ResetFIFO(PIXPROCCARD* procCard);
INT32 PIX_EnableFIFO(PIXPROCCARD* procCard);
INT32 PIX_DisableFIFO(PIXPROCCARD* procCard);

INT32 PIX_EnableProcPage(PIXPROCCARD* procCard);
INT32 PIX_DisableProcPage(PIXPROCCARD* procCard);
INT32 PIX_ReadProcMemory(const PIXPROCCARD* procCard, UINT32 address, UINT16* value);
INT32 PIX_WriteProcMemory(const PIXPROCCARD* procCard, UINT32 address, UINT16 value);

// The devices of a standard video card: two RAMDACs, and five tables of 1024 bytes in two banks.
inline constexpr UINT32 PIX_DEVICE_RAMDAC_A = 0;
inline constexpr UINT32 PIX_DEVICE_RAMDAC_B = 1;
inline constexpr UINT32 PIX_DEVICE_HSYNC1 = 2;
inline constexpr UINT32 PIX_DEVICE_HSYNC2 = 3;
inline constexpr UINT32 PIX_DEVICE_HSYNC3 = 4;
inline constexpr UINT32 PIX_DEVICE_VSYNC = 5;
inline constexpr UINT32 PIX_DEVICE_PROCID = 6;

inline constexpr UINT32 PIX_RAMDAC_MAIN = 0;     // 256 entries, red in the low byte
inline constexpr UINT32 PIX_RAMDAC_OVERLAY = 1;  // 16 entries
inline constexpr UINT32 PIX_RAMDAC_PIXEL_MASK = 2;

INT32 PIX_WriteVideoDPRAM(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 bank, UINT32 address, UINT8 value);
INT32 PIX_ReadVideoDPRAM(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 bank, UINT32 address, UINT8* value);
INT32 PIX_WriteVideoRAMDAC(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 palette, UINT8 address, UINT32 value);
INT32 PIX_ReadVideoRAMDAC(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 palette, UINT8 address, UINT32* value);
