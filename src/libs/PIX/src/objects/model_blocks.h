// A model file's blocks on their way to the boards: start the model; for each block start it, pass its
// data and finish it; then finish the model.
#pragma once

#include <string_view>

#include "qrctypes.h"

VOID PIXI_MBIN_SetBinarySourcePath(std::string_view path);  // put before the plain names of texture files

// The first error sticks: later steps do nothing but return it.
INT32 PIXI_MBIN_StartLoadModel();
INT32 PIXI_MBIN_StartLoadBlock(UINT32 blockType, UINT32 size);  // the size counts the type long too
INT32 PIXI_MBIN_LoadBlockData(const UINT8* buffer, UINT32 nBytes);
INT32 PIXI_MBIN_FinishLoadBlock();

// Returns the model's handle. After an error nothing of the model is left.
INT32 PIXI_MBIN_FinishLoadModel();
