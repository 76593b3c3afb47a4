// Programming the video cards, which turn the processor cards' pixels into signals.
#pragma once

#include "pix_config.h"

// Sets up the video of the mask's channels, and tells their processor cards about it.
INT32 PIXI_InitVideo(UINT32 channel);
VOID PIXI_SetZoomFactor(INT32 chan);

// A standard card's timing, and its line table, which says what processor card supplies each scan line.
INT32 PIXI_InitVideoChannel(INT32 chan);
VOID PIXI_CalculateVideoLines(PIXCHANNEL* channel);
VOID PIXI_GenerateVideoTable(PIXCHANNEL* channel);

// A standard card's RAMDACs, one a bus.
VOID PIXI_ResetVideoCards();
VOID PIXI_VideoON(UINT32 videoBase, UINT32 bus);
VOID PIXI_VideoOFF(UINT32 videoBase, UINT32 bus);
VOID PIXI_InitVideoPalette(UINT32 videoBase, UINT32 bus, FLOAT32 gamma);

// A multi-video card is all in its FPGA.
INT32 PIXI_ConfigFPGA(PIXVIDEOCARD* videoCard);

namespace pix {

inline constexpr FLOAT32 kDefaultGamma = 2;

constexpr bool isPixelSize(INT32 size) { return size == PIX_32 || size == PIX_16; }

// For a card of either kind.
void writePixelSize(const PIXVIDEOCARD& card, INT32 size);

}  // namespace pix
