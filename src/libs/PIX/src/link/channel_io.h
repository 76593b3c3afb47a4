// All the cards of some channels together. Each function acts on the declared channels of its mask,
// and returns PIX_ERR_NO_CHANNEL if there are none.
#pragma once

#include "pc/bytes.h"
#include "pix_types.h"

INT32 PIXI_ResetChannel(UINT32 channel);
INT32 PIXI_ChannelRunA(UINT32 channel);
INT32 PIXI_ChannelRunB(UINT32 channel);

INT32 PIXI_SetChannelPage(UINT32 channel, UINT32 address);
INT32 PIXI_EnableChannelMemory(UINT32 channel);
INT32 PIXI_DisableChannelMemory(UINT32 channel);

INT32 PIXI_WriteChannelWord(UINT32 channel, UINT32 address, UINT16 value);
INT32 PIXI_WriteChannelLong(UINT32 channel, UINT32 address, UINT32 value);
INT32 PIXI_TransferBlock(UINT32 channel, UINT32 address, const UINT8* p, UINT32 len);

// The cards answer a read together, so they must hold the same there.
UINT16 PIXI_ReadChannelWord(UINT32 channel, UINT32 address);
UINT32 PIXI_ReadChannelLong(UINT32 channel, UINT32 address);
INT32 PIXI_GetBlock(UINT32 channel, UINT32 address, UINT8* p, UINT32 len);

// Tells each card its channel, its video mode and its band.
INT32 PIXI_WriteChannelVideo(UINT32 channel);

namespace pix {

// Copies bytes into the memory of every card.
inline void upload(UINT32 address, pc::ByteSpan bytes) {
    PIXI_TransferBlock(PIX_ALL_CHANNELS, address, bytes.data(), bytes.size());
}

}  // namespace pix
