// The shield and power-gun icons: each an animated bitmap, its frames one after another in the bitmap list.
#include "games/KORVA/play/icons.h"

#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"

namespace korva {
namespace {

void showIcon(ICON& icon, INT16 game, int bitmap, FLOAT32 time) {
    if (!icon.object.defined && OBJ_define_bitmap(kScreenBitmap, &icon.object, bitmap, 1.0f) == 0) {
        icon.object.bitmap->dstx = static_cast<INT16>(screen_centre.x - icon::kLeftOfCentre);
        icon.object.bitmap->dsty = static_cast<INT16>(screen_centre.y + icon::kBelowCentre);
        OBJ_send_bitmap(&icon.object, PIX_UPDATE_ALL);
        OBJ_show(&icon.object, game);
        icon.frame = 0;
        icon.frame_timer = 0;
        icon.blink_timer = 0;
    }
    icon.time_left = time;
}

// Moves the frame on once its period is over; answers false when the icon's time ran out and it was freed.
bool step(ICON& icon, FLOAT32 period, int first, int frames) {
    icon.time_left -= frame_time;
    if (icon.time_left < 0) {
        if (icon.object.defined) OBJ_free(&icon.object);
        return false;
    }
    icon.frame_timer += frame_time;
    if (icon.frame_timer > period) {
        icon.frame_timer = 0;
        if (++icon.frame >= frames) icon.frame = 0;
        icon.object.bitmap->bitmap = bitmap_table[first + icon.frame].handle;
    }
    return true;
}

}  // namespace

void ICON_shield_show(INT16 game) { showIcon(shield_icon[seatOf(game)], game, Bitmap::ShieldFirst, icon::kShieldTime); }

void ICON_power_show(INT16 game) { showIcon(power_icon[seatOf(game)], game, Bitmap::PowerFirst, icon::kPowerTime); }

void ICON_shield_process(INT16 game) {
    ICON& icon = shield_icon[seatOf(game)];
    if (!icon.object.defined || !step(icon, icon::kShieldFrame, Bitmap::ShieldFirst, kShieldFrames)) return;
    // The top is cut away as the time runs out: the whole icon at the full time, nothing at none.
    const int cut = static_cast<int>(icon::kHeight - icon.time_left * (1 / icon::kShieldTime) * icon::kHeight);
    PIXBITMAP& picture = *icon.object.bitmap;
    picture.srcy = static_cast<INT16>(cut);
    picture.srcdy = static_cast<INT16>(icon::kHeight - cut);
    picture.dsty = static_cast<INT16>(screen_centre.y + icon::kBelowCentre + cut);
    picture.dstdy = static_cast<FLOAT32>(icon::kHeight - cut);
    OBJ_send_bitmap(&icon.object, PIX_UPDATE_ALL);
}

void ICON_power_process(INT16 game) {
    ICON& icon = power_icon[seatOf(game)];
    if (!icon.object.defined || !step(icon, icon::kPowerFrame, Bitmap::PowerFirst, kPowerFrames)) return;
    OBJ_send_bitmap(&icon.object, PIX_UPDATE_ALL);
    if (icon.time_left >= icon::kBlinkFrom) return;
    icon.blink_timer += frame_time;
    if (icon.blink_timer <= icon::kBlink) return;
    icon.blink_timer = 0;
    if (icon.object.shown[seatOf(game)]) {
        OBJ_hide(&icon.object, game);
    } else {
        OBJ_show(&icon.object, game);
    }
}

void ICON_shield_free(INT16 game) {
    ICON& icon = shield_icon[seatOf(game)];
    if (icon.object.defined) OBJ_free(&icon.object);
}

void ICON_power_free(INT16 game) {
    ICON& icon = power_icon[seatOf(game)];
    if (icon.object.defined) OBJ_free(&icon.object);
}

}  // namespace korva
