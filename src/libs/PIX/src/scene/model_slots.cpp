// Model slots: each places a loaded model, or a bitmap, in the scene.
#include <algorithm>

#include "draw/blit.h"
#include "link/fifo.h"
#include "objects/handles.h"
#include "pc/console.h"
#include "scene/scene.h"

using namespace pix;

namespace {

constexpr INT32 kNoHandle = -1;
constexpr PIXBITMAP kNoBitmap{.bitmap = kNoHandle, .texture = kNoHandle};

PIXMODEL model[PIX_MAX_MODELS];
PIXBITMAP blitCopy[PIX_MAX_MODELS];  // a slot's `data` points here once it has had a bitmap

constexpr UpdateCommand kCommands[] = {
    {PIX_MODEL_ALL, Opcode::WholeModel},
    {PIX_MODEL_MATRIX, Opcode::ModelMatrix},
    {PIX_MODEL_ROTATION, Opcode::ModelRotation},
    {PIX_MODEL_POSITION, Opcode::ModelPosition},
    {PIX_MODEL_ID, Opcode::ModelId},
    {PIX_MODEL_SCALE, Opcode::ModelScale},
    {PIX_MODEL_PENS, Opcode::ModelPens},
    {PIX_MODEL_OTHER, Opcode::ModelOther},
    {PIX_MODEL_DATA, Opcode::ModelData},
};

bool isBlit(INT32 id) { return id == PIX_ID_SCREEN_BLIT || id == PIX_ID_WORLD_BLIT; }

// The flags over the object's board address.
UINT32 boardId(INT32 id) {
    // The kernels would wait for blit data after any other id with these bits, such as an error code.
    if (!isBlit(id) && id & (PIX_ID_SCREEN_BLIT | PIX_ID_WORLD_BLIT)) return reg::kernel::kNoModel;
    return (id & ~PIX_ID_HANDLE_MASK) | addressOf(id & PIX_ID_HANDLE_MASK, ObjectType::Model);
}

void sendBlit(Parameters out, const PIXMODEL& slot) {
    const PIXBITMAP& bitmap = slot.data ? *slot.data : kNoBitmap;
    const bool inWorld = slot.id == PIX_ID_WORLD_BLIT;
    if (inWorld) out.vector(slot.mat.row(QRCMAT::Position));
    out.longs(slot.priority);
    sendBlitMode(out, bitmap);
    if (!inWorld) {
        sendMaskTransparency(out, bitmap);
        if (bitmap.mode & PIX_BLIT_TEXTURE) out.longs(addressOf(bitmap.texture, ObjectType::Texture));
    }
    sendBlitSource(out, bitmap);
    out.floats(bitmap.dstdx, bitmap.dstdy);
    if (inWorld) out.floats(bitmap.dstoffx, bitmap.dstoffy);
}

// The parameters of every model command are the index, and then some of these groups in this order.
void sendGroups(Opcode opcode, UINT32 index, UINT32 groups) {
    const PIXMODEL& slot = model[index];
    const Parameters out = sendPaced(opcode).words(index);
    if (groups & (PIX_MODEL_ID | PIX_MODEL_DATA)) out.longs(boardId(slot.id));
    if (groups & PIX_MODEL_DATA && isBlit(slot.id)) return sendBlit(out, slot);
    if (groups == PIX_MODEL_DATA) return pc::print("ERROR : Cannot update a standard model data structure ...\n");

    if (groups & PIX_MODEL_ROTATION) {
        for (const int column : {0, 1, 2}) out.floats(slot.mat[0][column], slot.mat[1][column], slot.mat[2][column]);
    }
    if (groups & PIX_MODEL_POSITION) out.vector(slot.mat.row(QRCMAT::Position));
    if (groups & PIX_MODEL_SCALE) out.vector(slot.scale);
    if (groups & PIX_MODEL_OTHER) out.longs(slot.priority, slot.fade, slot.mask, slot.lights);
    if (groups & PIX_MODEL_PENS) out.pens(slot.pen);
}

}  // namespace

INT32 PIX_InitModel(PIXMODEL* data) {
    PIXMODEL fresh{.id = PIX_NO_MODEL, .mat = data->mat, .scale = {1, 1, 1}, .flags = data->flags};
    fresh.mat.setRow(QRCMAT::Right, {1, 0, 0});
    fresh.mat.setRow(QRCMAT::Forward, {0, 1, 0});
    fresh.mat.setRow(QRCMAT::Up, {0, 0, 1});
    fresh.mat.setRow(QRCMAT::Position, {0, 0, 0});
    *data = fresh;
    return PIX_OK;
}

INT32 PIX_SetModel(UINT32 modelIndex, PIXMODEL* data) {
    if (modelIndex >= PIX_MAX_MODELS) return PIX_ERR_ARGUMENT;
    PIXMODEL& slot = model[modelIndex];
    const UINT32 update = std::exchange(data->update, 0);
    if (update & PIX_MODEL_ID) slot.id = data->id;
    if (update & PIX_MODEL_ROTATION) copyRotation(slot.mat, data->mat);
    if (update & PIX_MODEL_POSITION) copyPosition(slot.mat, data->mat);
    if (update & PIX_MODEL_SCALE) slot.scale = data->scale;
    if (update & PIX_MODEL_PENS) std::ranges::copy(data->pen, slot.pen);
    if (update & PIX_MODEL_OTHER) {
        slot.mask = data->mask;
        slot.priority = data->priority;
        slot.fade = data->fade;
        slot.lights = data->lights;
    }
    if (update & PIX_MODEL_DATA && isBlit(data->id) && data->data) {
        blitCopy[modelIndex] = *data->data;
        slot.data = &blitCopy[modelIndex];
    }
    slot.update |= update;
    return PIX_OK;
}

INT32 PIX_ModifyModelPriority(UINT32 model, INT32 priority) {
    if (model >= PIX_MAX_MODELS) return PIX_ERR_ARGUMENT;
    sendPaced(Opcode::ModelPriority).channels().words(model).longs(priority);
    return PIX_OK;
}

INT32 PIX_ModifyModelID(UINT32 model, INT32 id) {
    if (model >= PIX_MAX_MODELS) return PIX_ERR_ARGUMENT;
    sendPaced(Opcode::ChangeModelId).channels().words(model).longs(addressOf(id, ObjectType::Model));
    return PIX_OK;
}

VOID PIXI_InitModels() {
    forgetChanges(model);
    for (PIXMODEL& slot : model) slot.data = nullptr;
}

VOID PIXI_UpdateModels() {
    sendChanged(model, [](UINT32 index, const PIXMODEL&, UINT32 update) {
        coverUpdate(update, kCommands, [&](UpdateCommand c) { sendGroups(c.opcode, index, c.groups); });
    });
}

void pix::resendModelsUsing(INT32 handle) {
    for (PIXMODEL& slot : model) {
        if (!isBlit(slot.id)) {
            if ((slot.id & PIX_ID_HANDLE_MASK) == handle) slot.update |= PIX_MODEL_ID;
        } else if (slot.data && (slot.data->bitmap == handle || slot.data->texture == handle)) {
            slot.update |= PIX_MODEL_DATA;
        }
    }
}
