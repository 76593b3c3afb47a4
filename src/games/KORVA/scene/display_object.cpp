#include "games/KORVA/scene/display_object.h"

#include <new>
#include <span>
#include <vector>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/world.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/loading.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "txt.h"

namespace korva {
namespace {

constexpr UINT32 kViewOfChannel[2] = {PIX_VIEW1, PIX_VIEW2};
constexpr UINT32 kLitByLight1 = PIX_LIGHT1;
constexpr UINT32 kLitByLight2 = PIX_LIGHT2;
constexpr INT32 kDefaultBitmapPriority = 1000;
constexpr INT16 kLastQueued = kPriorityQueue - 1;

std::vector<std::span<GAMEOBJ>> enrolled;

void showSlotsInUse() {
    if (!status_screen_on) return;
    TXT_PrintAt(73, 22, "%-3d", model_slots_in_use);
}

void startRecord(GAMEOBJ* object, INT32 slot, INT32 id) {
    object->defined = 1;
    object->index = slot;
    object->model.id = id;
    object->model.scale = {1, 1, 1};
    object->model.mask = 0;
    object->model.priority = 0;
}

void sendNew(GAMEOBJ* object) {
    object->model.update = PIX_UPDATE_ALL;
    PIX_SetModel(object->index, &object->model);
    object->shown = {};
}

void setIdentityRotation(QRCMAT& mat) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) mat[row][column] = row == column ? 1.0f : 0.0f;
}

void setPosition(QRCMAT& mat, QRCVEC position) { mat.setRow(QRCMAT::Position, position); }

void startTexanims(INT32 handle) {
    for (TEXANIMREC& animation : texanim_recs) {
        if (animation.model != handle) continue;
        animation.active = 1;
        ++texanim_active_count;
    }
}

int light2Matches(INT32 handle) {
    int matches = 0;
    for (const INT32 model : light2_models) matches += model == handle ? 1 : 0;
    return matches;
}

// A bitmap object carries only its kind as its id, so it is named by the picture it shows.
int bitmapNumberOf(INT32 handle) {
    for (int number = 0; number < kBitmapNumbers; ++number)
        if (bitmap_table[number].handle == handle) return number;
    return -1;
}

void reportDoubleRelease(INT32 slot, INT32 handle, INT32 bitmapHandle) {
    bool named = false;
    for (const LOADEDFILE& file : model_files) {
        if (file.handle != handle) continue;
        MSG_print("Model %s already deleted", file.name);
        named = true;
    }
    for (const TRACKMODEL& track : track_list) {
        if (track.handle != handle) continue;
        MSG_print("Track %s already deleted", track.name);
        named = true;
    }
    if (!named && (handle == kScreenBitmap || handle == kSceneBitmap)) {
        if (const int number = bitmapNumberOf(bitmapHandle); number >= 0) {
            MSG_print("Bitmap %d already deleted", number);
            named = true;
        }
    }
    if (!named) MSG_print("Object already free index = %d, id = %d", slot, handle);
}

void releaseSlot(INT32 slot, INT32 handle, INT32 bitmapHandle) {
    if (slot < 0 || slot >= kModelSlots || !model_slot_used[slot]) {
        // The game goes on: an unattended pod has nobody to press a key.
        return reportDoubleRelease(slot, handle, bitmapHandle);
    }
    model_slot_used[slot] = 0;
    --model_slots_in_use;
    ++model_slots_free;
    showSlotsInUse();
}

void setBitmapMode(PIXBITMAP& bitmap, const BITMAPDEF& entry) {
    switch (entry.mode) {
        case kDrawColour:
            bitmap.mode = kDrawColour;
            bitmap.startcolor = {255, 255, 255, 0};
            break;
        case kDrawPalette: bitmap.mode = kDrawPalette; break;
        case kDrawPlain:
            bitmap.mode = kDrawPlain;
            if (entry.masked) {
                bitmap.mode |= PIX_BLIT_MASK;
                bitmap.maskcolor = {entry.red, entry.green, entry.blue, 0};
            }
            break;
        default: MSG_print("Bitmap creation, invalid type");
    }
}

void fillBitmap(PIXBITMAP& bitmap, INT32 kind, const BITMAPDEF& entry, FLOAT32 scale) {
    setBitmapMode(bitmap, entry);
    bitmap.bitmap = entry.handle;
    bitmap.srcx = entry.srcx;
    bitmap.srcy = entry.srcy;
    bitmap.srcdx = entry.width;
    bitmap.srcdy = entry.height;
    bitmap.dstdx = entry.width * scale;
    bitmap.dstdy = entry.height * scale;
    bitmap.dstx = bitmap.dsty = 0;
    if (kind == kSceneBitmap) {
        bitmap.mode |= PIX_BLIT_PERSPECTIVE;
        bitmap.dstoffx = bitmap.dstdx * 0.5f;
        bitmap.dstoffy = bitmap.dstdy * 0.5f;
    }
    bitmap.update = PIX_UPDATE_ALL;
}

const BITMAPDEF& entryOf(INT32 number) {
    static const BITMAPDEF kNone{};
    return number >= 0 && number < kBitmapNumbers ? bitmap_table[number] : kNone;
}

}  // namespace

void PRIORITY_queue(INT32 slot, INT32 priority) {
    priority_array[priority_count] = {slot, priority};
    if (priority_count < kLastQueued) ++priority_count;
}

void OBJ_reset_ids() {
    model_slot_used.fill(0);
    model_slot_search = 0;
    model_slots_free = kModelSlots;
    model_slots_in_use = 0;
}

INT32 OBJ_alloc_model_id() {
    if (model_slots_free == 0) {
        MSG_print("Error creating model, no id's free");
        return -1;
    }
    while (model_slot_used[model_slot_search]) model_slot_search = (model_slot_search + 1) % kModelSlots;
    model_slot_used[model_slot_search] = 1;
    ++model_slots_in_use;
    --model_slots_free;
    showSlotsInUse();
    return model_slot_search;
}

void OBJ_delete(INT32 slot, INT32 handle) { releaseSlot(slot, handle, -1); }

INT16 OBJ_define_model(GAMEOBJ* object, INT32 number) {
    if (object->defined) {
        MSG_print("Object already defined");
        return 0;
    }
    PIX_InitModel(&object->model);
    const INT32 slot = OBJ_alloc_model_id();
    if (slot < 0) {
        object->defined = 0;
        return -1;
    }
    const bool known = number >= 0 && number < kModelNumbers;
    startRecord(object, slot, known ? model_by_number[number] : PIX_NO_MODEL);
    object->model.lights = kLitByLight1;
    setIdentityRotation(object->model.mat);
    setPosition(object->model.mat, {});
    sendNew(object);
    startTexanims(object->model.id);
    // Counted as a track is, since freeing counts it down either way; it stays under light 1.
    light2_active_count = static_cast<INT16>(light2_active_count + light2Matches(object->model.id));
    object->bitmap = nullptr;
    return 0;
}

INT16 OBJ_define_track(GAMEOBJ* object, INT32 handle) {
    if (object->defined) {
        MSG_print("Track already defined");
        return 0;
    }
    const INT32 slot = OBJ_alloc_model_id();
    if (slot < 0 || handle < 0) {
        if (slot >= 0) OBJ_delete(slot, handle);  // a slot taken for a bad handle goes back
        object->defined = 0;
        MSG_print("ERROR : Cannot create track");
        return -1;
    }
    startRecord(object, slot, handle);
    const int matches = light2Matches(handle);
    light2_active_count = static_cast<INT16>(light2_active_count + matches);
    object->model.lights = matches > 0 ? kLitByLight2 : kLitByLight1;
    setPosition(object->model.mat, {});
    sendNew(object);
    startTexanims(handle);
    object->bitmap = nullptr;
    return 0;
}

INT16 OBJ_define_bitmap(INT32 kind, GAMEOBJ* object, INT32 number, FLOAT32 scale) {
    if (object->defined) {
        MSG_print("Bitmap already defined");
        return 0;
    }
    PIX_InitModel(&object->model);
    const INT32 slot = OBJ_alloc_model_id();
    if (slot < 0) {
        object->defined = 0;
        return -1;
    }
    startRecord(object, slot, kind);
    object->model.lights = kLitByLight1;
    object->model.priority = kDefaultBitmapPriority;
    object->model.update = PIX_UPDATE_ALL;
    object->bitmap = new (std::nothrow) PIXBITMAP{};
    if (!object->bitmap) GAME_exit_error("Couldn't malloc PIXBITMAP");
    object->model.data = object->bitmap;
    fillBitmap(*object->bitmap, kind, entryOf(number), scale);
    sendNew(object);
    return 0;
}

INT16 OBJ_change_model(GAMEOBJ* object, INT32 number) {
    if (!object->defined) {
        MSG_print("Cannot change id! Model not defined");
        return -1;
    }
    object->model.id = number >= 0 && number < kModelNumbers ? model_by_number[number] : PIX_NO_MODEL;
    return 0;
}

void OBJ_set_model(GAMEOBJ* object, UINT32 update) {
    object->model.update = update;
    PIX_SetModel(object->index, &object->model);
}

void OBJ_set_bitmap(GAMEOBJ* object, INT32 number) {
    if (!object->bitmap) return;
    const BITMAPDEF& entry = entryOf(number);
    PIXBITMAP& bitmap = *object->bitmap;
    bitmap.bitmap = entry.handle;
    bitmap.srcx = entry.srcx;
    bitmap.srcy = entry.srcy;
    bitmap.srcdx = entry.width;
    bitmap.srcdy = entry.height;
    bitmap.dstdx = entry.width;
    bitmap.dstdy = entry.height;
}

void OBJ_send_bitmap(GAMEOBJ* object, UINT32 update) {
    if (!object->bitmap) return;
    object->model.update = PIX_MODEL_DATA;
    object->bitmap->update = update;
    PIX_SetModel(object->index, &object->model);
}

void OBJ_show(GAMEOBJ* object, INT32 game) {
    const int channel = game & 1;
    object->shown[channel] = 1;
    PIX_AddModelToView(object->index, kViewOfChannel[channel]);
}

void OBJ_hide(GAMEOBJ* object, INT32 game) {
    const int channel = game & 1;
    object->shown[channel] = 0;
    PIX_RemoveModelFromView(object->index, kViewOfChannel[channel]);
}

void OBJ_free(GAMEOBJ* object) {
    const INT32 id = object->model.id;
    light2_active_count = static_cast<INT16>(light2_active_count - light2Matches(id));
    PIX_RemoveModelFromView(object->index, PIX_VIEW1);
    PIX_RemoveModelFromView(object->index, PIX_VIEW2);
    object->defined = 0;
    object->shown = {};
    for (TEXANIMREC& animation : texanim_recs) {
        if (animation.model != id) continue;
        animation.active = 0;
        if (--texanim_active_count < 0) GAME_exit_error("Anim textures error");
    }
    releaseSlot(object->index, id, object->bitmap ? object->bitmap->bitmap : -1);
    delete object->bitmap;
    object->bitmap = nullptr;
    object->model.data = nullptr;
}

void OBJ_enrol(GAMEOBJ* objects, int count) { enrolled.emplace_back(objects, count); }

void OBJ_clear_all() {
    const auto clear = [](std::span<GAMEOBJ> table) {
        for (GAMEOBJ& object : table) {
            // One that still holds its slot is left for its owner to free: marked free, it would stay on the
            // headsets with its slot lost, as the loading picture would.
            const bool holdsSlot =
                object.defined && object.index >= 0 && object.index < kModelSlots && model_slot_used[object.index];
            if (!holdsSlot) object.defined = 0;
        }
    };
    clear(title_logo);
    clear({&load_bar_back, 1});
    clear({&load_bar_front, 1});
    for (auto& seat : text_slot)
        for (TEXTSLOT& slot : seat) {
            clear({&slot.letter, 1});
            clear({&slot.shadow, 1});
        }
    for (const std::span<GAMEOBJ> table : enrolled) clear(table);
}

}  // namespace korva
