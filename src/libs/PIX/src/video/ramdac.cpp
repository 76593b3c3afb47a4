// The RAMDACs of a standard video card: blanking, gamma and fades.
#include <algorithm>
#include <cmath>

#include "config/config.h"
#include "pc/maths.h"
#include "pc/ports.h"
#include "video/video.h"

using namespace pix;
using namespace reg::video_card;

namespace {

constexpr int kBrightest = 255;
constexpr UINT8 kAllPixelBits = 0xFF;

void selectRamdac(UINT32 base, UINT32 bus) { pc::out8(base + DevicePort, kSelectRamdac | bus); }

void writeGrey(UINT16 dataPort, UINT8 level) {
    for (int primary = 0; primary < 3; ++primary) pc::out8(dataPort, level);
}

void writeBlack(UINT16 addressPort, UINT16 dataPort, UINT32 entries) {
    pc::out8(addressPort, 0);
    for (UINT32 entry = 0; entry < entries; ++entry) writeGrey(dataPort, 0);
}

void writeRamp(UINT32 base, UINT32 bus, double gamma, double fade) {
    selectRamdac(base, bus);
    pc::out8(base + RamdacCommand, kRamdacTrueColour);
    pc::out8(base + PaletteWriteAddress, 0);
    for (double entry = 0; entry < kPaletteEntries; ++entry) {
        const double level = kBrightest * std::pow(entry / kBrightest, 1 / gamma) * fade;
        writeGrey(base + PaletteData, std::clamp(pc::truncate(level), 0, kBrightest));
    }
}

INT32 writeRamps(UINT32 channels, double gamma, double fade) {
    if (!declared(channels)) return PIX_ERR_NO_CHANNEL;
    for (const UINT32 index : bitsOf(declared(channels))) {
        const PIXCHANNEL& channel = config().channel[index];
        if (isOnCard(channel, PIX_STANDARD_CARD)) writeRamp(channel.videoCard->ioAddr, channel.videoBus, gamma, fade);
    }
    return PIX_OK;
}

void writePixelMask(UINT32 base, UINT32 bus, UINT8 mask) {
    if (bus >= kStandardCardBuses) return;
    selectRamdac(base, bus);
    pc::out8(base + PixelMask, mask);
}

}  // namespace

VOID PIXI_ResetVideoCards() {
    for (const PIXVIDEOCARD& card : config().videoCard) {
        if (card.type != PIX_STANDARD_CARD || !(card.flags & PIX_DECLARED)) continue;
        for (const UINT32 bus : {PIX_BUS_A, PIX_BUS_B}) {
            PIXI_VideoOFF(card.ioAddr, bus);
            writeBlack(card.ioAddr + PaletteWriteAddress, card.ioAddr + PaletteData, kPaletteEntries);
            writeBlack(card.ioAddr + OverlayWriteAddress, card.ioAddr + OverlayData, kOverlayEntries);
        }
    }
}

VOID PIXI_VideoON(UINT32 videoBase, UINT32 bus) { writePixelMask(videoBase, bus, kAllPixelBits); }

VOID PIXI_VideoOFF(UINT32 videoBase, UINT32 bus) { writePixelMask(videoBase, bus, 0); }

VOID PIXI_InitVideoPalette(UINT32 videoBase, UINT32 bus, FLOAT32 gamma) { writeRamp(videoBase, bus, gamma, 1); }

INT32 PIX_SetGammaCorrection(UINT32 channel, FLOAT32 value) { return writeRamps(channel, value, 1); }

INT32 PIX_SetChannelFade(UINT32 channel, FLOAT32 fade) {
    return writeRamps(channel, kDefaultGamma, std::min(fade, 1.0f));
}
