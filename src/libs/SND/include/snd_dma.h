// The sound library's DMA. A transfer needs the workspace in DOS memory, a channel of the PC, and one
// of the two channels of the card's gate array ("Odie": 0 for the kernel, 1 for samples).
#pragma once

#include "snd.h"

inline constexpr UINT32 SND_MAX_DMA_ALLOCATION = 0x10000;

enum : UINT8 { SND_ODIE_KERNEL = 0, SND_ODIE_SAMPLES = 1 };
enum : UINT8 { SND_DMA_TO_CARD = 1 };  // Type; any other is from the card
enum : UINT8 { SND_DMA_SINGLE = 1 };   // Mode

INT32 SNDI_AllocDosMem(UINT32 size, UINT32* realSeg, UINT32* selector);
INT32 SNDI_FreeDosMem(UINT32 size, UINT32 RealModeSeg, UINT32 selector);

// The workspace never crosses a 64 KB boundary, so it may be smaller than asked. 0 asks for the most.
INT32 SNDI_OpenDMA(UINT32 SizeRequest);
INT32 SNDI_CloseDMA();
INT32 SNDI_DMABufferSize();
// Its linear address for the program and its physical one for the controller; 0 without a workspace.
UINT32 SNDI_DMABuffer();
UINT32 SNDI_DMARealBuffer();

INT32 SNDI_InitDMAModule(const SNDCONFIG* config);
// Takes the highest free channel of all eight, or of the four that move bytes.
INT32 SNDI_AssignPCDMAChannel(UINT8* pcChannel, UINT8 prefer16Bit);
VOID SNDI_FreePCDMAChannel(UINT8 PcChannel);
INT32 SNDI_DMASetup(UINT32 Buffer, UINT32 MoveBytes, UINT8 PcChannel, UINT8 Type, UINT8 Mode);

INT32 SNDI_OpenODIEchannel(UINT8 Odie, UINT8 PC, UINT8 Player);
INT32 SNDI_CloseODIEchannel(UINT8 Odie, UINT8 Player);
INT32 SNDI_CloseDMAChannel(UINT8 odieChnl, UINT8 Player);
VOID SNDI_TriggerODIEchannel(UINT8 Odie, UINT8 Player);
// 1 when the transfer is complete.
INT32 SNDI_PollDMA(UINT8 Odie, UINT8 Player);

// Sends the data of a sample whose download the kernel has agreed to.
INT32 SNDI_SendDownSample(const SOUND_REC* p, const CHAR* WavFile, const UINT32* DataOffset, UINT8 Player);
