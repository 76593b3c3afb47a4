// Lights, and the depth cue.
#include "link/fifo.h"
#include "scene/scene.h"

using namespace pix;

namespace {

PIXLIGHT light[PIX_MAX_LIGHTS];

void take(PIXLIGHT& slot, const PIXLIGHT& data) {
    if (data.update & PIX_LIGHT_AMBIENT) {
        slot.ambInt = data.ambInt;
        slot.ambCol = data.ambCol;
    }
    if (data.update & PIX_LIGHT_DIRECTIONAL) {
        slot.dirInt = data.dirInt;
        slot.dirCol = data.dirCol;
        slot.dirVec = data.dirVec;
    }
    slot.update |= data.update;
}

}  // namespace

INT32 PIX_SetLightSource(UINT32 lightMask, PIXLIGHT* data) {
    for (const UINT32 index : bitsOf(lightMask, PIX_MAX_LIGHTS)) take(light[index], *data);
    data->update = 0;
    return PIX_OK;
}

VOID PIXI_InitLights() { forgetChanges(light); }

VOID PIXI_UpdateLights() {
    sendChanged(light, [](UINT32 index, const PIXLIGHT& l, UINT32) {
        send(Opcode::Light).words(index).floats(l.ambInt, l.dirInt).vector(l.dirVec);
    });
}

INT32 PIX_SetDepthCue(FLOAT32 depth) {
    send(Opcode::DepthCue).channels().floats(depth);
    return PIX_OK;
}

INT32 PIX_DisableDepthCue() {
    send(Opcode::DepthCueOff).channels();
    return PIX_OK;
}
