// The two damage bars. A baddy's bar is found again by its id; a bar hidden on both channels gives its slot up.
#include "games/KORVA/play/damage_bars.h"

#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"

namespace korva {
namespace {

constexpr INT32 kLeftOfCentre = 100, kAboveFoot = 58;  // pixels, of the bar's top left corner
constexpr INT32 kFillPriority = 1001, kFramePriority = 1000;

bool playing() { return game_mode[current_game & 3] == GameMode::Play; }

void showOn(GAMEOBJ& object, INT32 channels) {
    for (int channel = 0; channel < kSeats; ++channel)
        if (channels & (1 << channel)) OBJ_show(&object, channel);
}

void place(GAMEOBJ& object, int bitmap, INT32 priority, INT32 channels) {
    if (object.defined) return;
    if (OBJ_define_bitmap(kScreenBitmap, &object, bitmap, 1.0f) != 0) return;
    PIXBITMAP& picture = *object.bitmap;
    picture.dstx = static_cast<INT16>(screen_centre.x - kLeftOfCentre);
    picture.dsty = static_cast<INT16>(screen_size.y - kAboveFoot);
    if (bitmap == Bitmap::DamageBar) {
        picture.dstdx = 0;
        picture.srcdx = 0;
    }
    object.model.priority = priority;
    OBJ_send_bitmap(&object, PIX_UPDATE_ALL);
    showOn(object, channels);
}

int ownedSlot(INT32 id) {
    for (int slot = kDamageBars - 1; slot >= 0; --slot)
        if (damage_bar_owner[slot] == id && damage_bar[slot].fill.defined) return slot;
    return -1;
}

int freeSlot() {
    for (int slot = kDamageBars - 1; slot >= 0; --slot)
        if (!damage_bar[slot].fill.defined) return slot;
    return -1;
}

}  // namespace

void DAMAGE_bar_show(const BADDY* baddy, INT32 channels) {
    if (!playing()) return;
    if (const int owned = ownedSlot(baddy->id); owned >= 0) {
        showOn(damage_bar[owned].fill, channels);
        showOn(damage_bar[owned].frame, channels);
        return;
    }
    const int slot = freeSlot();
    if (slot < 0) {
        MSG_print("Cannot find unused damage bars");
        return;
    }
    damage_bar_owner[slot] = baddy->id;
    place(damage_bar[slot].fill, Bitmap::DamageBar, kFillPriority, channels);
    place(damage_bar[slot].frame, Bitmap::DamageFrame, kFramePriority, channels);
}

void DAMAGE_bar_set(const BADDY* baddy, INT16 value, INT16 maximum) {
    if (!playing() || maximum == 0) return;
    const FLOAT32 width = FLOAT32(value) / FLOAT32(maximum) * bitmap_table[Bitmap::DamageBar].width;
    for (int slot = 0; slot < kDamageBars; ++slot) {
        GAMEOBJ& fill = damage_bar[slot].fill;
        if (damage_bar_owner[slot] != baddy->id || !fill.defined || !fill.bitmap) continue;
        fill.bitmap->srcdx = static_cast<INT16>(width);
        fill.bitmap->dstdx = static_cast<FLOAT32>(static_cast<INT16>(width));
        OBJ_send_bitmap(&fill, PIX_UPDATE_ALL);
    }
}

void DAMAGE_bar_hide(INT32 id, INT32 channels) {
    for (int slot = 0; slot < kDamageBars; ++slot) {
        if (id != 0 && damage_bar_owner[slot] != id) continue;
        for (GAMEOBJ* object : {&damage_bar[slot].fill, &damage_bar[slot].frame}) {
            if (!object->defined) continue;
            for (int channel = 0; channel < kSeats; ++channel)
                if (channels & (1 << channel)) OBJ_hide(object, channel);
            if (!object->shown[0] && !object->shown[1]) OBJ_free(object);
        }
    }
}

void DAMAGE_bar_free(const BADDY* baddy) {
    for (int slot = 0; slot < kDamageBars; ++slot) {
        if (damage_bar_owner[slot] != baddy->id) continue;
        if (damage_bar[slot].fill.defined) OBJ_free(&damage_bar[slot].fill);
        if (damage_bar[slot].frame.defined) OBJ_free(&damage_bar[slot].frame);
    }
}

}  // namespace korva
