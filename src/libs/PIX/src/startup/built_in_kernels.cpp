// Starting channels from the images in the program. Only a program that does so links this file.
#include "pix.h"
#include "pix_kernels.h"
#include "startup/kernel_loader.h"

namespace {

constexpr INT32 kOpened = 1;

std::span<const PIXCOFFBLK> pieces;
std::size_t position = 0;

}  // namespace

INT32 PIXI_InternalCoffOpen(INT32 source) {
    if (source != PIXI_PROCESSOR_A && source != PIXI_PROCESSOR_B) return PIX_ERR_ARGUMENT;
    pieces = source == PIXI_PROCESSOR_A ? pixbinaTable() : pixbinbTable();
    position = 0;
    return kOpened;
}

INT32 PIXI_InternalCoffRead(UINT8* buffer, INT32 length) {
    INT32 copied = 0;
    std::size_t pieceEnd = 0;
    for (const PIXCOFFBLK& piece : pieces) {
        const std::size_t pieceStart = pieceEnd;
        pieceEnd += piece.blkSize;
        while (copied < length && position < pieceEnd) buffer[copied++] = piece.data[position++ - pieceStart];
    }
    return copied;
}

INT32 PIXI_InternalCoffSeek(UINT32 base, UINT32 offset) {
    if (base != 0) return PIX_ERR_ARGUMENT;
    position = offset;
    return PIX_OK;
}

INT32 PIXI_InternalCoffClose() {
    pieces = {};
    return PIX_OK;
}

INT32 PIX_InternalReadCoff(UINT32 channel) {
    INT32 size = 0;
    for (const PIXCOFFBLK& piece : pieces) size += piece.blkSize;
    pc::Bytes image(size);
    PIXI_InternalCoffSeek(0, 0);
    PIXI_InternalCoffRead(image.data(), size);
    return pix::loadImage(channel, image);
}

INT32 PIXI_InternalLoadCoffFile(UINT32 channel, INT32 source) {
    if (PIXI_InternalCoffOpen(source) != kOpened) return PIX_ERR_KERNEL_OPEN;
    const INT32 result = PIX_InternalReadCoff(channel);
    PIXI_InternalCoffClose();
    return result;
}

INT32 PIX_InitChannel(UINT32 channel, UINT32 videoMode) {
    pix::applyVideoMode(channel, videoMode);
    return pix::startChannels(channel, [&](PixProcessor p) { return PIXI_InternalLoadCoffFile(channel, p); });
}
