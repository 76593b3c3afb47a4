// Display objects: every thing that the game shows on the boards holds one of the library's 512 model slots
// through a GAMEOBJ, whose PIXMODEL it sends to that slot. Slots serve the whole pod, both channels.
#pragma once

#include <array>

#include "games/KORVA/core/game_object.h"
#include "pix.h"

namespace korva {

inline constexpr int kModelSlots = 512;

// Kinds of bitmap object, as the model's id.
inline constexpr INT32 kScreenBitmap = PIX_ID_SCREEN_BLIT;  // placed in pixels on the screen
inline constexpr INT32 kSceneBitmap = PIX_ID_WORLD_BLIT;    // centred on its position in the scene

// The model update bits for a whole record.
inline constexpr UINT32 kSendAll = PIX_MODEL_ALL;

// The slot allocator.
inline std::array<INT16, kModelSlots> model_slot_used{};
inline INT32 model_slot_search = 0;
inline INT16 model_slots_free = kModelSlots;
inline INT16 model_slots_in_use = 0;

// Priorities for channel 2's models, queued during a frame and applied by the render.
struct PRIORITYPAIR {
    INT32 slot;
    INT32 priority;
};
inline constexpr INT16 kPriorityQueue = 512;
inline std::array<PRIORITYPAIR, kPriorityQueue> priority_array{};
inline INT16 priority_count = 0;

void PRIORITY_queue(INT32 slot, INT32 priority);  // dropped once the queue holds 511

// Objects now defined whose model has a texture animation, or is lit by the moving light.
inline INT16 texanim_active_count = 0;
inline INT16 light2_active_count = 0;

void OBJ_reset_ids();
INT32 OBJ_alloc_model_id();  // or -1
void OBJ_delete(INT32 slot, INT32 handle);

// Each answers 0 when done or when the object was already defined, -1 when no slot is free.
INT16 OBJ_define_model(GAMEOBJ* object, INT32 number);
INT16 OBJ_define_track(GAMEOBJ* object, INT32 handle);
INT16 OBJ_define_bitmap(INT32 kind, GAMEOBJ* object, INT32 number, FLOAT32 scale);

INT16 OBJ_change_model(GAMEOBJ* object, INT32 number);  // sends nothing; -1 if not defined
void OBJ_set_model(GAMEOBJ* object, UINT32 update);
void OBJ_set_bitmap(GAMEOBJ* object, INT32 number);  // sends nothing
void OBJ_send_bitmap(GAMEOBJ* object, UINT32 update);

// Game 0 and 2 are seen in view 1, games 1 and 3 in view 2.
void OBJ_show(GAMEOBJ* object, INT32 game);
void OBJ_hide(GAMEOBJ* object, INT32 game);

// The caller tests `defined` first.
void OBJ_free(GAMEOBJ* object);

// The fixed tables of objects that the modules above enrol, so that OBJ_clear_all reaches them beside the loading
// picture and the bitmap text. It marks every object free that holds no slot, once the resources are loaded.
void OBJ_enrol(GAMEOBJ* objects, int count);
void OBJ_clear_all();

}  // namespace korva
