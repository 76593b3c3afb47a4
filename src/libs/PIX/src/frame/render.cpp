// The frame cycle, and the frame buffers.
#include "config/config.h"
#include "frame/load_balance.h"
#include "link/fifo.h"
#include "link/wait.h"
#include "scene/scene.h"

using namespace pix;

namespace {

bool boardsBusy() { return PIX_GetChannelStatus(PIX_ALL_CHANNELS) != 0; }

INT32 awaitIdle() {
    return waitUntil([] { return !boardsBusy(); });
}

INT32 synchronise(Opcode opcode) {
    send(opcode);
    INT32 result = waitUntil([] { return PIXI_FIFOStatus(PIX_ALL_CHANNELS, PIXI_FIFO_EMPTY) != 0; });
    if (result == PIX_OK) result = awaitIdle();
    if (result == PIX_OK) PIXI_LoadManagement();
    config().status = PIX_RENDER_IDLE;
    return result;
}

INT32 capture(Opcode opcode, UINT32 width, UINT32 height, UINT32 target) {
    PIX_UpdateWithoutRender();
    send(Opcode::RenderForCapture);
    if (const INT32 error = waitUntil(boardsBusy)) return error;
    if (const INT32 error = awaitIdle()) return error;
    send(opcode).words(width, height).longs(target);
    return PIX_OK;
}

}  // namespace

INT32 PIX_UpdateWithoutRender() {
    for (const auto update : {PIXI_UpdateTextures, PIXI_UpdateModels, PIXI_UpdateViews, PIXI_UpdateWindows,
                              PIXI_UpdateLights, PIXI_UpdatePalette, PIXI_UpdateMaterials}) {
        update();
        waitForRoom();
    }
    return PIX_OK;
}

INT32 PIX_SendRender() {
    send(Opcode::Render);
    return PIX_OK;
}

INT32 PIX_Render() {
    PIX_UpdateWithoutRender();
    return PIX_SendRender();
}

INT32 PIX_RenderSwap() {
    PIX_UpdateWithoutRender();
    send(Opcode::RenderSwap);
    config().status = PIX_RENDER_PENDING;
    return PIX_OK;
}

INT32 PIX_GetRenderStatus() { return config().status; }

INT32 PIX_SyncRender() { return synchronise(Opcode::SyncRender); }

INT32 PIX_SyncRenderFLIC() { return synchronise(Opcode::SyncFlicRender); }

INT32 PIX_RenderToTexture(UINT32 RW_len, UINT32 RW_hgt, UINT32 Texture_ID) {
    return capture(Opcode::CaptureTexture, RW_len, RW_hgt, Texture_ID);
}

INT32 PIX_RenderToBitmap(UINT32 RW_len, UINT32 RW_hgt, UINT32 Bitmap_ID) {
    return capture(Opcode::CaptureBitmap, RW_len, RW_hgt, Bitmap_ID);
}

INT32 PIX_SetDrawBuffer(UINT32 buffer) {
    send(Opcode::DrawBuffer).channels().words(buffer);
    return PIX_OK;
}

INT32 PIX_SetDisplayBuffer(UINT32 buffer) {
    send(Opcode::DisplayBuffer).channels().words(buffer);
    return PIX_OK;
}

INT32 PIX_SwapBuffers() {
    send(Opcode::SwapBuffers).channels();
    return PIX_OK;
}

INT32 PIX_SwapClearBuffers() {
    send(Opcode::SwapClear).channels();
    return PIX_OK;
}

INT32 PIX_SetBufferClearMode(UINT16 mode, const PIXCOL* col) {
    send(Opcode::ClearMode).channels().words(mode).longs(col ? rgbWithFlags(*col) : reg::kernel::kKeepClearColour);
    return PIX_OK;
}

INT32 PIX_SetDrawBufferOffset(UINT32 channels, UINT16 offsetX, UINT16 offsetY) {
    send(Opcode::DrawOffset).longs(channels).words(offsetX, offsetY);
    return PIX_OK;
}

INT32 PIX_CopyArea(UINT16 srcx, UINT16 srcy, UINT16 xsize, UINT16 ysize, UINT16 dstx, UINT16 dsty, UINT16 flipType) {
    send(Opcode::CopyArea).channels().words(srcx, srcy, xsize, ysize, dstx, dsty, flipType);
    return PIX_OK;
}
