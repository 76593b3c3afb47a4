#include "frame/load_balance.h"

#include <algorithm>
#include <cmath>

#include "config/config.h"
#include "link/card.h"
#include "link/channel_io.h"
#include "video/dpram.h"
#include "video/video.h"

using namespace pix;

namespace {

constexpr FLOAT32 kCorrection = 0.25f;    // of a card's excess, each frame
constexpr FLOAT32 kSmallestStep = 0.25f;  // scan lines
constexpr FLOAT32 kThinnestBand = 2;      // rows of the picture

struct CardStatistics {
    UINT32 drawTime, transformTime;
    UINT32 objects, polygons, vertices, normals;
};

struct PIXCHANNELDIAGNOSTICS {
    CardStatistics card[PIX_MAX_PROC_CARDS];
    std::uint64_t totalDrawTime;
};

PIXCHANNELDIAGNOSTICS readDiagnostics(PIXCHANNEL& channel) {
    PIXCHANNELDIAGNOSTICS diagnostics{};
    for (UINT32 i = 0; i < channel.noProc; ++i) {
        withPage(channel.procCard[i], 0, [&](Window window) {
            diagnostics.card[i] = {window.readLong(proc::DrawTime),    window.readLong(proc::TransformTime),
                                   window.readLong(proc::ObjectCount), window.readLong(proc::PolygonCount),
                                   window.readLong(proc::VertexCount), window.readLong(proc::NormalCount)};
        });
        diagnostics.totalDrawTime += diagnostics.card[i].drawTime;
    }
    return diagnostics;
}

// Moves the edge between two bands down by a share of the picture, but squeezes neither to nothing.
void moveEdge(PIXPROCCARD& upper, PIXPROCCARD& lower, FLOAT32 shift, FLOAT32 thinnest) {
    const FLOAT32 roomAbove = std::max(upper.bottomRatio - upper.topRatio - thinnest, 0.0f);
    const FLOAT32 roomBelow = std::max(lower.bottomRatio - lower.topRatio - thinnest, 0.0f);
    shift = std::clamp(shift, -roomAbove, roomBelow);
    upper.bottomRatio += shift;
    lower.topRatio += shift;
}

// A slow card gives lines to the next one, and a quick card takes lines from it.
void balance(PIXCHANNEL& channel, const PIXCHANNELDIAGNOSTICS& diagnostics) {
    const FLOAT32 average = diagnostics.totalDrawTime / channel.noProc;
    const FLOAT32 lines = channel.activeTopLine[LineCount];
    const FLOAT32 timeALine = diagnostics.totalDrawTime / lines;
    for (UINT32 i = 0; i + 1 < channel.noProc; ++i) {
        const FLOAT32 excessLines = (diagnostics.card[i].drawTime - average) / timeALine;
        if (std::abs(excessLines) <= 1) continue;
        const FLOAT32 step = std::max(std::abs(excessLines) * kCorrection, kSmallestStep);
        moveEdge(channel.procCard[i], channel.procCard[i + 1], std::copysign(step, -excessLines) / lines,
                 kThinnestBand / channel.height);
    }
}

}  // namespace

INT32 PIXI_LoadManagement() {
    if (!active(PIX_CHANNEL1)) return PIX_ERR_NO_CHANNEL;
    PIXCHANNEL& channel = config().channel[0];
    if (!isOnCard(channel, PIX_STANDARD_CARD)) return PIX_OK;

    // The picture that has just come on display was drawn with the bands of the last call.
    if (config().loadManagement) {
        PIXI_SwapDPRAMDevice(channel.videoCard->ioAddr, PIXI_LINE_TABLE);
        PIXI_GenerateVideoTable(&channel);
    }
    const PIXCHANNELDIAGNOSTICS diagnostics = readDiagnostics(channel);
    if (config().loadManagement != TRUE || diagnostics.totalDrawTime == 0) return PIX_OK;

    balance(channel, diagnostics);
    PIXI_CalculateVideoLines(&channel);
    PIXI_WriteChannelVideo(PIX_CHANNEL1);
    return PIX_OK;
}
