// Bringing channels up, wherever their kernels come from.
#include "config/config.h"
#include "link/card.h"
#include "link/channel_io.h"
#include "link/wait.h"
#include "startup/kernel_loader.h"
#include "video/video.h"

using namespace pix;

namespace {

// What depends on how the card is wired, and so stays as configured.
constexpr UINT32 kWiredModeBits = PIX_NTSC | PIX_LCD | PIX_ROUTE_MASK;

// The lower of the two revisions that the card's kernels post as they start; 0 if one never does.
UINT16 awaitRevision(const PIXPROCCARD& card) {
    UINT16 revision = 0;
    withPage(card, 0, [&](Window window) {
        waitUntil([&] {
            revision = std::min(window.readWord(proc::MaskRevisionA), window.readWord(proc::MaskRevisionB));
            return revision != 0;
        });
    });
    return revision;
}

}  // namespace

UINT32 PIXI_TestProcessorMasks(UINT32 channel, UINT32 mask) {
    UINT32 failing = 0;
    for (const UINT32 index : bitsOf(active(channel))) {
        for (const PIXPROCCARD& card : cardsOf(index)) {
            if (awaitRevision(card) < mask) failing |= bit(index);
        }
    }
    return failing;
}

void pix::applyVideoMode(UINT32 channels, UINT32 videoMode) {
    if (videoMode == PIX_CONFIGURED_MODE) return;
    for (const UINT32 index : bitsOf(declared(channels))) {
        PIXCHANNEL& channel = config().channel[index];
        channel.resolution = videoMode & PIX_RESOLUTION_MASK;
        if (PIXVIDEOCARD* card = channel.videoCard) {
            card->videoMode = (card->videoMode & kWiredModeBits) | (videoMode & ~kWiredModeBits & ~PIX_RESOLUTION_MASK);
        }
    }
}

INT32 pix::startChannels(UINT32 channels, const std::function<INT32(PixProcessor)>& loadKernel) {
    if (const INT32 error = PIXI_ResetChannel(channels)) return error;
    if (const INT32 error = PIXI_InitVideo(channels)) return error;
    PIXI_WriteChannelLong(PIX_ALL_CHANNELS, proc::MaskRevisionA, 0);  // and B's beside it

    if (const INT32 error = loadKernel(PIXI_PROCESSOR_B)) return error;
    PIXI_ChannelRunB(channels);
    if (const INT32 error = loadKernel(PIXI_PROCESSOR_A)) return error;
    PIXI_ChannelRunA(channels);

    config().activeChannels |= declared(channels);
    if (PIXI_TestProcessorMasks(channels, proc::kMinMaskRevision)) return PIX_ERR_MASK_REVISION;
    for (const UINT32 index : bitsOf(declared(channels))) PIXI_SetZoomFactor(index);
    return PIX_OK;
}
