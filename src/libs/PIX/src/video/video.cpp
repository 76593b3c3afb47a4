#include "video/video.h"

#include "config/config.h"
#include "link/channel_io.h"
#include "link/fifo.h"
#include "pc/ports.h"

using namespace pix;

namespace {

constexpr UINT16 kZoomUsual = 0xF020;
constexpr UINT16 kZoomPal16 = 0xD020;
constexpr UINT16 kZoomKessuro32 = 0x0020;

INT32 startStandardVideo(UINT32 index) {
    const PIXCHANNEL& channel = config().channel[index];
    const UINT32 base = channel.videoCard->ioAddr;
    PIXI_VideoOFF(base, channel.videoBus);
    if (const INT32 error = PIXI_InitVideoChannel(index)) return error;
    PIXI_InitVideoPalette(base, channel.videoBus, kDefaultGamma);
    PIXI_VideoON(base, channel.videoBus);
    return PIX_OK;
}

INT32 startVideo(UINT32 index) {
    PIXCHANNEL& channel = config().channel[index];
    INT32 width, height;
    if (const INT32 result = PIX_GetResolution(bit(index), &width, &height); result < 0) return result;
    channel.width = width;
    channel.height = height;

    PIXVIDEOCARD& card = *channel.videoCard;
    if (card.type == PIX_STANDARD_CARD) {
        if (const INT32 error = startStandardVideo(index)) return error;
    } else if (!(card.flags & PIX_VIDEO_INITIALISED)) {
        if (const INT32 error = PIXI_ConfigFPGA(&card)) return error;
    }
    card.flags |= PIX_VIDEO_INITIALISED;
    return PIXI_WriteChannelVideo(bit(index));
}

// Returns the channels on the card's buses, which all change together.
UINT32 changePixelSize(PIXVIDEOCARD& card, INT32 size) {
    writePixelSize(card, size);
    card.videoMode = (card.videoMode & ~PIX_PIXEL_SIZE_MASK) | size;
    UINT32 changed = 0;
    for (const VideoBus& bus : kVideoBuses) {
        const UINT32 index = card.*bus.channel;
        if (!(card.flags & bus.usedFlag) || index >= PIX_MAX_CHANNELS) continue;
        const UINT32 mode = card.videoMode | config().channel[index].resolution;
        PIXI_WriteChannelLong(bit(index), reg::processor_card::VideoWord1, mode);
        changed |= bit(index);
    }
    return changed;
}

}  // namespace

void pix::writePixelSize(const PIXVIDEOCARD& card, INT32 size) {
    if (card.type == PIX_MULTI_CARD) {
        using namespace reg::multi_video_card;
        pc::out8(card.ioAddr + PixelFormat, size == PIX_16 ? Pixels16 : Pixels32);
    } else {
        using namespace reg::video_card;
        pc::out8(card.ioAddr + ClockPort, card.srcClk | (size == PIX_16 ? Pixels16 : Pixels32));
    }
}

INT32 PIXI_InitVideo(UINT32 channel) {
    if (!declared(channel)) return PIX_ERR_NO_CHANNEL;
    for (const UINT32 index : bitsOf(declared(channel))) {
        if (const INT32 error = startVideo(index)) return error;
    }
    return PIX_OK;
}

VOID PIXI_SetZoomFactor(INT32 chan) {
    const PIXCHANNEL& channel = config().channel[chan];
    if (!isOnCard(channel, PIX_MULTI_CARD)) return;
    const INT32 mode = channel.videoCard->videoMode & (PIX_SYNC_MASK | PIX_PIXEL_SIZE_MASK);
    UINT16 zoom = kZoomUsual;
    if (mode == (PIX_MULTI_PAL | PIX_16)) zoom = kZoomPal16;
    if (mode == (PIX_MULTI_KESSURO | PIX_32)) zoom = kZoomKessuro32;
    send(Opcode::Zoom).words(zoom);
}

INT32 PIX_SetPixelSize(UINT32 channel, INT32 size) {
    if (!isPixelSize(size)) return PIX_ERR_PIXEL_SIZE;
    if (!declared(channel)) return PIX_ERR_NO_CHANNEL;
    UINT32 changed = 0;
    for (const UINT32 index : bitsOf(declared(channel))) {
        if (PIXVIDEOCARD* card = config().channel[index].videoCard) changed |= changePixelSize(*card, size);
    }
    for (const UINT32 index : bitsOf(declared(channel))) PIXI_SetZoomFactor(index);
    return changed;
}
