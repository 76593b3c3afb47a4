// Reading pixels back from the boards.
#include <algorithm>
#include <new>

#include "config/config.h"
#include "link/card.h"
#include "link/channel_io.h"
#include "link/fifo.h"
#include "link/wait.h"
#include "objects/targa.h"
#include "pc/console.h"

using namespace pix;

namespace {

constexpr UINT32 kTargaPixelSize = 3;

// Both write blue, green, red, and return where the next pixel goes.
UINT8* convert32(const UINT8* pixel, UINT8* out) { return std::copy_n(pixel + 1, kTargaPixelSize, out); }

// Four bits of each primary: blue low in the first byte, green high and red low in the second.
UINT8* convert16(const UINT8* pixel, UINT8* out) {
    *out++ = pixel[0] << 4;
    *out++ = pixel[1] & 0xF0;
    *out++ = pixel[1] << 4;
    return out;
}

}  // namespace

INT32 PIX_ReadPixel(INT16 x, INT16 y, PIXCOL* col) {
    const UINT32 channel = lowestBit(active(config().currentChannels));
    if (!channel) return PIX_OK;
    sendPaced(Opcode::ReadPixel).longs(channel).words(x, y);
    if (const INT32 error = waitUntil([&] { return PIX_GetChannelStatus(channel) != 0; })) return error;
    const UINT32 colour = PIXI_ReadChannelLong(channel, proc::PixelResult);
    *col = {UINT8(colour), UINT8(colour >> 8), UINT8(colour >> 16), UINT8(colour >> 24)};
    return PIX_OK;
}

UINT8* PIX_AllocBitmap(UINT32* sc_size, UINT32 xsize, UINT32 ysize) {
    const std::uint64_t size = Targa::kHeaderSize + std::uint64_t{kTargaPixelSize} * xsize * ysize;
    if (xsize > UINT16_MAX || ysize > UINT16_MAX || size > UINT32_MAX) return nullptr;
    UINT8* file = new (std::nothrow) UINT8[size]();
    if (!file) return nullptr;

    pc::ByteWriter header;
    header.u8(0).u8(0).u8(Targa::kTrueColour);  // no ID field and no colour map
    header.zeros(Targa::kSizeOffset - header.size());
    header.u16(xsize).u16(ysize).u8(8 * kTargaPixelSize).u8(Targa::kOriginAtTop);
    std::ranges::copy(header.bytes(), file);
    *sc_size = size;
    return file;
}

INT32 PIX_GetBitmap(UINT8* buffer, UINT32 xpos, UINT32 ypos, UINT32 xsize, UINT32 ysize, UINT32 chan) {
    const UINT32 channel = lowestBit(declared(chan));
    pc::print("Calling GetResolution from GetBitmap ...\n");
    INT32 width, height;
    if (const INT32 result = PIX_GetResolution(channel, &width, &height); result < 0) return result;

    const bool sixteenBit = PIX_GetPixelSize(channel) == PIX_16;
    const UINT32 pixelSize = sixteenBit ? sizeof(UINT16) : sizeof(UINT32);
    const UINT32 stride = static_cast<UINT32>(width) <= proc::kNarrowStride ? proc::kNarrowStride : proc::kWideStride;
    pc::Bytes row(xsize * pixelSize);
    UINT8* out = buffer + Targa::kHeaderSize;
    for (UINT32 y = ypos; y < ypos + ysize; ++y) {
        const UINT32 address = proc::kFrameMemory + y * stride * sizeof(UINT32) + xpos * pixelSize;
        PIXI_GetBlock(channel, address, row.data(), row.size());
        for (std::size_t at = 0; at < row.size(); at += pixelSize) {
            out = sixteenBit ? convert16(&row[at], out) : convert32(&row[at], out);
        }
    }
    return PIX_OK;
}
