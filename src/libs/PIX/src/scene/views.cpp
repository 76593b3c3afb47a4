// Views: a camera, and the list of the model slots that it sees.
#include <algorithm>

#include "bits.h"
#include "link/fifo.h"
#include "scene/scene.h"

using namespace pix;

namespace {

constexpr UINT32 kWholeView = 0xFFFF;  // update bits

PIXVIEW view[PIX_MAX_VIEWS];

INT32 listModel(UINT32 modelIndex, UINT32 viewMask, bool listed) {
    if (modelIndex >= PIX_MAX_MODELS) return PIX_ERR_ARGUMENT;
    const UINT32 modelBit = bit(modelIndex % kMaskBits);
    for (const UINT32 index : bitsOf(viewMask, PIX_MAX_VIEWS)) {
        UINT32& models = view[index].modelList[modelIndex / kMaskBits];
        models = listed ? models | modelBit : models & ~modelBit;
        view[index].update |= PIX_VIEW_MODEL_LIST;
    }
    return PIX_OK;
}

// The parameters of every view command are the index, and then some of these groups in this order.
void sendGroups(Opcode opcode, UINT32 index, UINT32 groups) {
    const PIXVIEW& v = view[index];
    const Parameters out = send(opcode).words(index);
    if (groups & PIX_VIEW_ROTATION) {
        out.vector(v.mat.row(QRCMAT::Right)).vector(v.mat.row(QRCMAT::Forward)).vector(v.mat.row(QRCMAT::Up));
    }
    if (groups & PIX_VIEW_POSITION) out.vector(v.mat.row(QRCMAT::Position));
    if (groups & PIX_VIEW_MODEL_LIST) {
        for (const UINT32 models : v.modelList) out.longs(models);
    }
}

constexpr UpdateCommand kCommands[] = {
    {kWholeView, Opcode::WholeView},
    {PIX_VIEW_MATRIX, Opcode::ViewMatrix},
    {PIX_VIEW_ROTATION, Opcode::ViewRotation},
    {PIX_VIEW_POSITION, Opcode::ViewPosition},
    {PIX_VIEW_MODEL_LIST, Opcode::ViewModelList},
};

}  // namespace

INT32 PIX_SetView(UINT32 viewMask, PIXVIEW* data) {
    for (const UINT32 index : bitsOf(viewMask, PIX_MAX_VIEWS)) {
        if (data->update & PIX_VIEW_ROTATION) copyRotation(view[index].mat, data->mat);
        if (data->update & PIX_VIEW_POSITION) copyPosition(view[index].mat, data->mat);
        view[index].update |= data->update;
    }
    data->update = 0;
    return PIX_OK;
}

INT32 PIX_AddModelToView(UINT32 modelIndex, UINT32 viewMask) { return listModel(modelIndex, viewMask, true); }

INT32 PIX_RemoveModelFromView(UINT32 modelIndex, UINT32 viewMask) { return listModel(modelIndex, viewMask, false); }

VOID PIXI_InitViews() {
    forgetChanges(view);
    for (PIXVIEW& v : view) std::ranges::fill(v.modelList, 0);
}

VOID PIXI_UpdateViews() {
    sendChanged(view, [](UINT32 index, const PIXVIEW&, UINT32 update) {
        coverUpdate(update, kCommands, [&](UpdateCommand c) { sendGroups(c.opcode, index, c.groups); });
    });
}
