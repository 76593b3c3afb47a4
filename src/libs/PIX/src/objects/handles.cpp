#include "objects/handles.h"

#include <algorithm>

#include "objects/internal_config.h"
#include "pix_errors.h"
#include "pix_objects.h"
#include "scene/scene.h"

namespace {

std::vector<PIXOBJECT> handleTable;
std::vector<INT32> freeHandles;
PIXINTERNALCONFIG internalConfig;

bool isInTable(INT32 handle) { return handle >= 0 && handle < std::ssize(handleTable); }

void objectMoved(UINT32 from, UINT32 to) {
    const auto object = std::ranges::find(handleTable, from, &PIXOBJECT::pixAddress);
    if (object == handleTable.end()) return;
    object->pixAddress = to;
    const INT32 handle = object - handleTable.begin();
    pix::resendTexturesUsing(handle);
    pix::resendModelsUsing(handle);
}

}  // namespace

PIXINTERNALCONFIG* PIXI_GetInternalConfigAddress() { return &internalConfig; }

INT32 PIXI_AllocHandle() {
    if (freeHandles.empty()) {
        handleTable.emplace_back();
        return handleTable.size() - 1;
    }
    const INT32 handle = freeHandles.back();
    freeHandles.pop_back();
    return handle;
}

VOID PIXI_FreeHandle(INT32 handle) {
    if (!isInTable(handle) || std::ranges::count(freeHandles, handle)) return;
    if (isInTable(handle + 1)) {
        handleTable[handle] = {};
        freeHandles.push_back(handle);
    } else {
        handleTable.pop_back();
    }
}

INT32 PIX_DeleteAll() {
    pix::resetHeap();
    handleTable.clear();
    freeHandles.clear();
    internalConfig.textureList.clear();
    internalConfig.cacheList.clear();
    return PIX_OK;
}

INT32 PIX_PerformGarbageCollection() {
    pix::compactHeap(objectMoved);
    return PIX_OK;
}

namespace pix {

INT32 newHandle(ObjectType type, BoardBlock block) {
    const INT32 handle = PIXI_AllocHandle();
    fillHandle(handle, {type, block.release()});
    return handle;
}

void fillHandle(INT32 handle, PIXOBJECT object) { handleTable[handle] = std::move(object); }

PIXOBJECT* findObject(INT32 handle, ObjectType type) {
    return isInTable(handle) && handleTable[handle].type == type ? &handleTable[handle] : nullptr;
}

UINT32 addressOf(INT32 handle, ObjectType type) {
    const PIXOBJECT* object = findObject(handle, type);
    return object ? object->pixAddress : 0;
}

INT32 deleteObject(INT32 handle, ObjectType type) {
    const PIXOBJECT* object = findObject(handle, type);
    if (!object) return PIX_ERR_OBJECT_TYPE;
    PIXI_Free(object->pixAddress);
    PIXI_FreeHandle(handle);
    return PIX_OK;
}

}  // namespace pix
