// The timing tables and the line table of a standard video card.
#include <algorithm>

#include "config/config.h"
#include "pc/maths.h"
#include "pc/ports.h"
#include "video/dpram.h"
#include "video/video.h"

using namespace pix;

namespace {

constexpr UINT8 kPhaseBit = 0x40;  // these two in the second horizontal table
constexpr UINT8 kPixelClockBit = 0x80;
constexpr UINT32 kPixelClocks[] = {0x55555555, 0x33333333, 0x0F0F0F0F};  // by halvings of the resolution
constexpr UINT32 kCardIdBits = 4;
constexpr UINT32 kCardIdMask = bit(kCardIdBits) - 1;

UINT32 halvings(const PIXCHANNEL& channel) { return channel.resolution / PIX_MIDRES; }

bool isResolution(UINT32 value) { return value == PIX_HIRES || value == PIX_MIDRES || value == PIX_LORES; }

PIXDPRAM phaseTable(const PIXVIDEO& timing, UINT32 pixelClock) {
    PIXDPRAM table = PIXI_FormatTable(timing.hsync1);
    const UINT32 start = timing.phase[PhaseStart];
    const UINT32 pattern = std::rotr(pixelClock, timing.phase[ClockRotation]);
    for (UINT32 entry = 0; entry < table.size(); ++entry) {
        if (entry < start || entry >= timing.phase[PhaseEnd] || (entry - start) % 2 == 0) table[entry] |= kPhaseBit;
        if (pattern & bit(kMaskBits - 1 - entry % kMaskBits)) table[entry] |= kPixelClockBit;
    }
    return table;
}

void writeBothBanks(UINT32 base, const PIXDPRAM& table, PixDpramTable type) {
    PIXI_SelectDPRAMDevice(base, type, 0);
    PIXI_WriteRam(base, table, type);
    PIXI_SwapDPRAMDevice(base, type);
    PIXI_WriteRam(base, table, type);
}

void writeTiming(const PIXCHANNEL& channel, const PIXVIDEO& timing) {
    const PIXVIDEOCARD& card = *channel.videoCard;
    const UINT32 pixelClock = kPixelClocks[card.videoMode & PIX_LCD ? 0 : halvings(channel)];
    writePixelSize(card, card.videoMode & PIX_PIXEL_SIZE_MASK);
    pc::out8(card.ioAddr + reg::video_card::DevicePort, timing.control);
    writeBothBanks(card.ioAddr, PIXI_FormatTable(timing.hsync0), PIXI_HSYNC0);
    writeBothBanks(card.ioAddr, phaseTable(timing, pixelClock), PIXI_HSYNC1);
    writeBothBanks(card.ioAddr, PIXI_FormatTable(timing.hsync2), PIXI_HSYNC2);
    writeBothBanks(card.ioAddr, PIXI_FormatTable(timing.vsync), PIXI_VSYNC);
}

// The card's current line table, with the channel's bands in the nibble of its bus.
PIXDPRAM lineTable(PIXCHANNEL& channel) {
    const UINT32 shift = channel.videoBus == PIX_BUS_A ? 0 : kCardIdBits;
    PIXDPRAM table = PIXI_ReadRam(channel.videoCard->ioAddr, PIXI_LINE_TABLE);
    for (UINT8& entry : table) entry &= ~(kCardIdMask << shift);

    for (const PIXPROCCARD& card : cardsOf(channel)) {
        const INT32 bottom = std::min<INT32>(card.bottomLine, channel.activeTopLine[LineCount] - 1);
        for (INT32 line = std::max<INT32>(card.topLine, 0); line <= bottom; ++line) {
            const UINT32 fieldStart = channel.activeTopLine[line % 2 == 0 ? FirstLineA : FirstLineB];
            table[fieldStart + line / 2 - channel.offset] |= (card.id & kCardIdMask) << shift;
        }
    }
    return table;
}

}  // namespace

INT32 PIXI_InitVideoChannel(INT32 chan) {
    PIXCHANNEL& channel = config().channel[chan];
    PIXVIDEOCARD& card = *channel.videoCard;
    const INT32 pixelSize = card.videoMode & PIX_PIXEL_SIZE_MASK;
    if (!isPixelSize(pixelSize)) return PIX_ERR_PIXEL_SIZE;
    if (!isResolution(channel.resolution)) return PIX_ERR_RESOLUTION;
    const PIXVIDEO* timing = timingOf(card.videoMode);
    if (!timing) return PIX_ERR_VIDEO_MODE;

    channel.offset = pixelSize == PIX_16;
    std::ranges::copy(timing->activeTopLine, channel.activeTopLine);
    card.srcClk = timing->srcClk;
    if (!(card.flags & PIX_VIDEO_TIMING_WRITTEN)) writeTiming(channel, *timing);
    card.flags |= PIX_VIDEO_TIMING_WRITTEN;

    PIXI_CalculateVideoLines(&channel);
    writeBothBanks(card.ioAddr, lineTable(channel), PIXI_LINE_TABLE);
    return PIX_OK;
}

VOID PIXI_CalculateVideoLines(PIXCHANNEL* channel) {
    const auto scanLine = [&](FLOAT32 ratio) {
        return pc::truncate(channel->height * std::clamp(ratio, 0.0f, 1.0f)) << halvings(*channel);
    };
    for (PIXPROCCARD& card : cardsOf(*channel)) {
        card.topLine = scanLine(card.topRatio);
        card.bottomLine = std::min<INT32>(scanLine(card.bottomRatio), channel->activeTopLine[LineCount]) - 1;
    }
}

VOID PIXI_GenerateVideoTable(PIXCHANNEL* channel) {
    PIXI_WriteRam(channel->videoCard->ioAddr, lineTable(*channel), PIXI_LINE_TABLE);
}
