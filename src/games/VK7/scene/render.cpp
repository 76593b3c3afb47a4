#include "games/VK7/scene/render.h"

#include "games/VK7/core/timing.h"
#include "games/VK7/scene/beacons.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/priorities.h"
#include "games/VK7/scene/sound.h"
#include "pix.h"

namespace vk7 {
namespace {

constexpr int kRendersPerTwinkle = 10;
constexpr int kTwinkleFrames = 4;
constexpr int kBlankFrames = 3;

bool isRenderWaiting() { return PIX_GetRenderStatus() == PIX_RENDER_PENDING; }

void setFigureDetail() {
    for (int window = 0; window < channelsUsed; ++window) {
        FIGURE_set_detail(rowOfSeat(window), isSharedGame() ? 0 : window, window);
    }
}

void twinkle() {
    static UINT8 twinkleFrame = 0;
    twinkleFrame = (twinkleFrame + 1) % kTwinkleFrames;
    PIX_SetTwinkleFrame(twinkleFrame);
}

void TIME_render_average() {
    TIME_count_render();
    SOUND_update();
    if (TIME_render_count() % kRendersPerTwinkle == 0) twinkle();
}

// False if a board has stopped, which the main loop will report.
bool waitForBoards() {
    while (PIX_GetChannelStatus(PIX_ALL_CHANNELS) != 0) {
        if (PIX_GetProcessorStatus() != 0) return false;
    }
    return true;
}

void presentFrames(int count) {
    while (count > 0 && waitForBoards()) {
        if (isRenderWaiting()) {
            PIX_SyncRender();
        } else {
            PIX_RenderSwap();
            --count;
        }
    }
}

}  // namespace

void GFX_render_frame() {
    GFX_beacon_pulse();
    if (PIX_GetChannelStatus(channelMask) != 0) return;
    if (isRenderWaiting()) {
        FLIC_is_open() ? PIX_SyncRenderFLIC() : PIX_SyncRender();
        return;
    }

    // What both channels share goes first, since it would undo what differs between them.
    PIX_UpdateWithoutRender();
    setFigureDetail();
    PRIORITY_send_queue();

    FLIC_is_open() ? FLIC_show_frame() : BEACON_refresh_noise();
    PIX_RenderSwap();
    TIME_render_average();
}

UINT32 GFX_wait_render() {
    const UINT32 status = PIX_GetChannelStatus(channelMask);
    if (status == 0 && isRenderWaiting()) PIX_SyncRender();
    return status;
}

void GFX_blank_screen(int pixelSize) {
    GFX_clear_views(PIX_ALL_VIEWS);
    presentFrames(kBlankFrames);
    PIX_SetPixelSize(PIX_ALL_CHANNELS, pixelSize);
    presentFrames(kBlankFrames);
}

}  // namespace vk7
