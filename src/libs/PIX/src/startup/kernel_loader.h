// Getting the kernels into the processor cards, from files or from the program's own images.
#pragma once

#include <functional>
#include <string>

#include "pc/bytes.h"
#include "pc/file.h"
#include "qrctypes.h"

enum PixProcessor : INT32 { PIXI_PROCESSOR_A, PIXI_PROCESSOR_B };

// The number in the file's last version marker: 0 if it has none, PIX_ERR_FILE_OPEN if there is no file.
INT32 PIXI_GetFileVersion(const CHAR* filename);

INT32 PIXI_LoadCoffFile(UINT32 channel, const CHAR* fname);
INT32 PIX_ReadCoff(UINT32 channel, pc::File* inputfile);

INT32 PIXI_InternalLoadCoffFile(UINT32 channel, INT32 source);
INT32 PIX_InternalReadCoff(UINT32 channel);  // the image that is open

// A built-in image, read as if it were a file.
INT32 PIXI_InternalCoffOpen(INT32 source);  // 1 for success
INT32 PIXI_InternalCoffRead(UINT8* buffer, INT32 length);
INT32 PIXI_InternalCoffSeek(UINT32 base, UINT32 offset);  // base must be 0, the start
INT32 PIXI_InternalCoffClose();

// Returns the mask's active channels that have a processor older than revision `mask`, or a silent one.
UINT32 PIXI_TestProcessorMasks(UINT32 channel, UINT32 mask);

namespace pix {

std::string kernelFileName(PixProcessor processor);

// Nothing is loaded from a damaged image.
INT32 loadImage(UINT32 channels, pc::ByteSpan image);

// The two steps that both forms of PIX_InitChannel share.
void applyVideoMode(UINT32 channels, UINT32 videoMode);
INT32 startChannels(UINT32 channels, const std::function<INT32(PixProcessor)>& loadKernel);

}  // namespace pix
