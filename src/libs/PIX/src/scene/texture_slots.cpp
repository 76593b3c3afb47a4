// Texture slots: each says how an image is laid on the faces that name the slot.
#include <algorithm>

#include "link/fifo.h"
#include "objects/handles.h"
#include "pc/console.h"
#include "pc/runtime.h"
#include "scene/scene.h"

using namespace pix;

namespace {

constexpr int kTintShift = 24;

PIXTEXTURE texture[PIX_MAX_TEXTURES];

bool hasKnownKind(const PIXTEXTURE& slot) {
    const UINT32 kind = slot.type & PIX_TEXTURE_KIND_MASK;
    return kind == PIX_TEXTURE_XY || kind == PIX_TEXTURE_XZ || kind == PIX_TEXTURE_YZ;
}

void sendTexture(UINT32 index, const PIXTEXTURE& slot, UINT32) {
    if (!hasKnownKind(slot)) {
        return pc::print("PIX ERROR : Unknown texture type 0x%08lx structure %d\n", slot.type, index);
    }
    const UINT32 mask = rgb(slot.maskcolor);
    sendPaced(Opcode::Texture)
        .words(index)
        .longs(slot.type, addressOf(slot.map, ObjectType::Texture), mask, UINT32{slot.tintvalue} << kTintShift | mask)
        .floats(slot.pos[0], slot.pos[1], slot.pos[2], slot.scale[0], slot.scale[1], slot.range);
}

}  // namespace

INT32 PIX_SetTexture(UINT32 textureIndex, PIXTEXTURE* data) {
    if (textureIndex >= PIX_MAX_TEXTURES) return PIX_ERR_ARGUMENT;
    PIXTEXTURE& slot = texture[textureIndex];
    const UINT32 update = std::exchange(data->update, 0);
    if (update & PIX_TEXTURE_TYPE) slot.type = data->type;
    if (update & PIX_TEXTURE_MAP) slot.map = data->map;
    if (update & PIX_TEXTURE_POS) std::ranges::copy(data->pos, slot.pos);
    if (update & PIX_TEXTURE_SCALE) std::ranges::copy(data->scale, slot.scale);
    if (update & PIX_TEXTURE_RANGE) slot.range = data->range;
    if (update & PIX_TEXTURE_TINT) slot.tintvalue = data->tintvalue;
    if (update & (PIX_TEXTURE_MASK_COLOUR | PIX_TEXTURE_TINT)) {
        slot.maskcolor = {data->maskcolor.red, data->maskcolor.green, data->maskcolor.blue};
    }
    slot.update |= update;
    return PIX_OK;
}

INT32 PIX_GetTexture(UINT32 textureIndex, PIXTEXTURE* structure) {
    if (textureIndex >= PIX_MAX_TEXTURES) return PIX_ERR_ARGUMENT;
    *structure = texture[textureIndex];
    return PIX_OK;
}

INT32 PIX_GenerateNoiseTexture(UINT32 type, INT32 handle, UINT16 width, UINT16 height) {
    const UINT32 address = addressOf(handle, ObjectType::Texture);
    if (address == 0) return PIX_ERR_OBJECT_TYPE;
    const int seeds[] = {pc::rand(), pc::rand()};
    send(Opcode::NoiseTexture).words(static_cast<UINT8>(type)).longs(address).words(width, height, seeds[0], seeds[1]);
    return PIX_OK;
}

INT32 PIX_SetTextureClipAngle(FLOAT32 angle) {
    send(Opcode::TextureClipAngle).channels().floats(-angle);
    return PIX_OK;
}

VOID PIXI_InitTextures() { forgetChanges(texture); }

VOID PIXI_UpdateTextures() { sendChanged(texture, sendTexture); }

void pix::resendTexturesUsing(INT32 handle) {
    for (PIXTEXTURE& slot : texture) {
        if (slot.map == handle && hasKnownKind(slot)) slot.update |= PIX_TEXTURE_MAP;
    }
}
