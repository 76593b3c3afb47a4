// A model as a stream of blocks, which goes either to the boards or into a new model file:
// start the model; for each block start it, pass its data and finish it; then finish the model.
#pragma once

#include <string_view>

#include "qrctypes.h"

enum PixBinaryDestination : UINT32 { PIXI_MBIN_FILE, PIXI_MBIN_BOARDS };

VOID PIXI_MBIN_SetBinaryDestination(UINT32 destination);
VOID PIXI_MBIN_SetBinaryFileName(std::string_view fileName);
VOID PIXI_MBIN_SetBinarySourcePath(std::string_view path);  // put before the plain names of texture files

// The first error sticks: later steps do nothing but return it.
INT32 PIXI_MBIN_StartLoadModel();
INT32 PIXI_MBIN_StartLoadBlock(UINT32 blockType, UINT32 size);  // the size counts the type long too
INT32 PIXI_MBIN_LoadBlockData(const UINT8* buffer, UINT32 nBytes);
INT32 PIXI_MBIN_FinishLoadBlock();

// Returns the model's handle, or 0 for a file. After an error nothing of the model is left.
INT32 PIXI_MBIN_FinishLoadModel();

INT32 PIXI_MBIN_writeLong(INT32 value);
INT32 PIXI_MBIN_writeFloat(FLOAT32 value);
INT32 PIXI_MBIN_writeLongLE(INT32 value);
INT32 PIXI_MBIN_writeFloatLE(FLOAT32 value);
INT32 PIXI_MBIN_writeBlock(const UINT8* buffer, UINT32 nBytes);
