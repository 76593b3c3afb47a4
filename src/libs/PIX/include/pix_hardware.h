// Test access: the memories and FIFO of one card at a time, outside the command protocol.
// These functions need no PIX_Open, and expect the card's processors to be halted.
#pragma once

#include "pix_config.h"

inline constexpr INT32 PIX_FIFO_EMPTY = reg::processor_card::kFifoEmpty;
inline constexpr INT32 PIX_FIFO_PARTLY_FULL = reg::processor_card::kFifoStatusBits;
inline constexpr INT32 PIX_FIFO_HALF_FULL = reg::processor_card::kFifoHalfFull;
inline constexpr INT32 PIX_FIFO_FULL = reg::processor_card::kFifoFull;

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
inline constexpr UINT32 PIX_DEVICE_RAMDAC_A = reg::video_card::RamdacA;
inline constexpr UINT32 PIX_DEVICE_RAMDAC_B = reg::video_card::RamdacB;
inline constexpr UINT32 PIX_DEVICE_HSYNC1 = reg::video_card::Hsync0;
inline constexpr UINT32 PIX_DEVICE_HSYNC2 = reg::video_card::Hsync1;
inline constexpr UINT32 PIX_DEVICE_HSYNC3 = reg::video_card::Hsync2;
inline constexpr UINT32 PIX_DEVICE_VSYNC = reg::video_card::Vsync;
inline constexpr UINT32 PIX_DEVICE_PROCID = reg::video_card::LineTable;

inline constexpr UINT32 PIX_RAMDAC_MAIN = 0;     // 256 entries, red in the low byte
inline constexpr UINT32 PIX_RAMDAC_OVERLAY = 1;  // 16 entries
inline constexpr UINT32 PIX_RAMDAC_PIXEL_MASK = 2;

INT32 PIX_WriteVideoDPRAM(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 bank, UINT32 address, UINT8 value);
INT32 PIX_ReadVideoDPRAM(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 bank, UINT32 address, UINT8* value);
INT32 PIX_WriteVideoRAMDAC(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 palette, UINT8 address, UINT32 value);
INT32 PIX_ReadVideoRAMDAC(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 palette, UINT8 address, UINT32* value);
