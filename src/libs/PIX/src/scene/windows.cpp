// Windows, and the switches that say which of them each channel shows.
#include <cmath>
#include <numbers>

#include "bits.h"
#include "link/fifo.h"
#include "pc/console.h"
#include "scene/scene.h"

using namespace pix;

namespace {

using PIXINTWINDOW = PIXWINDOW;  // here scrDist is kept up to date

PIXINTWINDOW window[PIX_MAX_WINDOWS];
UINT32 windowSwitch[PIX_MAX_CHANNELS];
UINT32 windowSwitchUpdate;  // a mask of channels

FLOAT32 screenDistance(const PIXWINDOW& w) {
    const double halfAngle = w.fov * std::numbers::pi / 360;
    return static_cast<FLOAT32>((w.maxX - w.minX + 1) / (2 * std::tan(halfAngle)));
}

void take(PIXINTWINDOW& slot, const PIXWINDOW& data) {
    if (data.update & PIX_WINDOW_EXTENT) {
        slot.minX = data.minX;
        slot.maxX = data.maxX;
        slot.minY = data.minY;
        slot.maxY = data.maxY;
        slot.centerX = data.centerX;
        slot.centerY = data.centerY;
    }
    if (data.update & PIX_WINDOW_FOV) slot.fov = data.fov;
    if (data.update & PIX_WINDOW_CLIP) {
        slot.nearClip = data.nearClip;
        slot.farClip = data.farClip;
        slot.texfarClip = data.texfarClip;
    }
    if (data.update & PIX_WINDOW_VIEWS) slot.views = data.views;
    if (data.update & (PIX_WINDOW_EXTENT | PIX_WINDOW_FOV)) slot.scrDist = screenDistance(slot);
    slot.update |= data.update;
}

}  // namespace

INT32 PIX_SetWindow(UINT32 windowMask, PIXWINDOW* data) {
    for (const UINT32 index : bitsOf(windowMask, PIX_MAX_WINDOWS)) take(window[index], *data);
    data->update = 0;
    return PIX_OK;
}

INT32 PIX_SwitchWindow(UINT32 channel, UINT32 windowMask, UINT32 flag) {
    for (const UINT32 index : bitsOf(channel)) {
        if (flag == PIX_ON) windowSwitch[index] |= windowMask;
        if (flag == PIX_OFF) windowSwitch[index] &= ~windowMask;
    }
    windowSwitchUpdate |= channel;
    return PIX_OK;
}

VOID PIXI_InitWindows() {
    forgetChanges(window);
    for (UINT32& shown : windowSwitch) shown = 0;
    windowSwitchUpdate = 0;
}

VOID PIXI_UpdateWindows() {
    sendChanged(window, [](UINT32 index, const PIXINTWINDOW& w, UINT32) {
        send(Opcode::Window)
            .words(index, w.minX, w.maxX, w.minY, w.maxY, w.centerX, w.centerY)
            .floats(w.scrDist, w.nearClip, w.farClip, w.texfarClip)
            .words(w.views);
    });
    for (const UINT32 index : bitsOf(std::exchange(windowSwitchUpdate, 0))) {
        send(Opcode::WindowSwitch).longs(bit(index)).words(windowSwitch[index]);
    }
}

VOID PIXI_WindowPrint(INT32 windowIndex) {
    if (static_cast<UINT32>(windowIndex) >= PIX_MAX_WINDOWS) return;
    const PIXINTWINDOW& w = window[windowIndex];
    pc::print("\nWindow %ld\n\n", windowIndex);
    pc::print("     min X : %ld\n     max X : %ld\n", w.minX, w.maxX);
    pc::print("     min Y : %ld\n     max Y : %ld\n", w.minY, w.maxY);
    pc::print("  center X : %ld\n  center Y : %ld\n", w.centerX, w.centerY);
    pc::print("  distance : %.2f\n", w.scrDist);
    pc::print(" Near Clip : %.2f\n  Far Clip : %.2f\n  Tex Clip : %.2f\n", w.nearClip, w.farClip, w.texfarClip);
    pc::print("\n View List : 0123456789ABCDEF\n");
    pc::print("             %s\n\n", marks(w.views, PIX_MAX_VIEWS));
}

VOID PIXI_WindowSwitchPrint() {
    pc::print("Window List : 0123456789ABCDEF\n");
    for (UINT32 index = 0; index < PIX_MAX_CHANNELS; ++index) {
        pc::print("Channel\t%2d  : %s\n", index, marks(windowSwitch[index], PIX_MAX_WINDOWS));
    }
}
