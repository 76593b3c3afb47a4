// The words of page 0 that tell a card's kernels what they are to draw.
#include "config/config.h"
#include "link/card.h"
#include "link/channel_io.h"
#include "pc/console.h"
#include "pc/maths.h"

using namespace pix;

namespace {

void writeChannel(Window window, UINT32 index) {
    const PIXCHANNEL& channel = config().channel[index];
    window.writeWord(proc::VideoWord1, channel.videoCard->videoMode >> 16 | channel.resolution);
    window.writeWord(proc::VideoWord2, channel.videoCard->videoMode | channel.resolution);
    window.writeLong(proc::ChannelBit, bit(index));
}

void writeBand(Window window, INT32 height, FLOAT32 top, FLOAT32 bottom) {
    window.writeLong(proc::TopLine, pc::truncate(height * top));
    window.writeLong(proc::BottomLine, pc::truncate(height * bottom) - 1u);
}

void writeGeometry(Window window, FLOAT32 nearest, FLOAT32 farthest) {
    window.writeFloat(proc::NearGeometry, nearest);
    window.writeFloat(proc::FarGeometry, farthest);
}

}  // namespace

INT32 PIXI_WriteChannelVideo(UINT32 channel) {
    if (!declared(channel)) return PIX_ERR_NO_CHANNEL;
    for (const UINT32 index : bitsOf(declared(channel))) {
        INT32 width, height;
        if (const INT32 result = PIX_GetResolution(bit(index), &width, &height); result < 0) return result;
        for (const PIXPROCCARD& card : cardsOf(index)) {
            withPage(card, 0, [&](Window window) {
                writeChannel(window, index);
                window.writeLong(proc::VideoFlags, config().channel[index].videoFlags);
                writeBand(window, height, card.topRatio, card.bottomRatio);
                writeGeometry(window, card.nearGeometry, card.farGeometry);
            });
        }
    }
    return PIX_OK;
}

INT32 PIX_SetGeometryLimits(UINT32 channel, UINT32 proc, FLOAT32 gnear, FLOAT32 gfar, FLOAT32 tline, FLOAT32 bline,
                            VBOOL lastcard) {
    if (!declared(channel)) return PIX_ERR_NO_CHANNEL;
    const UINT32 index = std::bit_width(declared(channel)) - 1;
    if (proc >= cardsOf(index).size()) return PIX_ERR_ARGUMENT;

    pc::print("Sending to channel %d\n", index);
    pc::print("Calling GetResolution from SetGeometryLimits ...\n");
    INT32 width, height;
    if (const INT32 result = PIX_GetResolution(bit(index), &width, &height); result < 0) return result;

    withPage(cardsOf(index)[proc], 0, [&](Window window) {
        writeChannel(window, index);
        writeGeometry(window, gnear, gfar);
        window.writeWord(proc::FirstCard, 0);
        window.writeWord(proc::LastCard, lastcard != FALSE);
        writeBand(window, height, tline, bline);
    });
    return PIX_OK;
}
