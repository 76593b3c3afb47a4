// The dual-port RAM of a standard video card: five tables, each in two banks, that the card reads as it scans.
#pragma once

#include <array>

#include "registers/video_card.h"
#include "video/timing.h"

enum PixDpramTable : INT16 { PIXI_HSYNC0, PIXI_HSYNC1, PIXI_HSYNC2, PIXI_VSYNC, PIXI_LINE_TABLE };

using PIXDPRAM = std::array<UINT8, reg::video_card::kDpramSize>;

PIXDPRAM PIXI_FormatTable(PIXSYNCLIST data);

// These two use the table's current bank.
VOID PIXI_WriteRam(UINT32 videoBase, const PIXDPRAM& setup, PixDpramTable type);
PIXDPRAM PIXI_ReadRam(UINT32 videoBase, PixDpramTable type);

// The host reaches the selected bank; enabling one is selecting the other.
VOID PIXI_SelectDPRAMDevice(UINT32 videoBase, PixDpramTable type, INT16 bank);
VOID PIXI_EnableDPRAMDevice(UINT32 videoBase, PixDpramTable type, INT16 bank);
VOID PIXI_SwapDPRAMDevice(UINT32 videoBase, PixDpramTable type);
