#include "games/KORVA/scene/caption.h"

#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"

namespace korva {
namespace {

constexpr char kCaption[] = "PLAYER A";    // the A stands for the rider's number
constexpr INT16 kCaptionBelowCentre = 80;  // pixels
constexpr int kCaptionLetters = 7;         // the blank takes no slot
constexpr int kNumberSlot = kCaptionLetters - 1;
constexpr INT16 kShadowOffset = 2;
constexpr FLOAT32 kBlinkPeriod = 0.75f;  // seconds

void place(GAMEOBJ& object, INT32 x, INT32 y, INT32 game) {
    if (!object.defined) return;
    object.bitmap->dstx = INT16(x);
    object.bitmap->dsty = INT16(y);
    OBJ_send_bitmap(&object, kSendAll);
    OBJ_show(&object, game);
}

// Half size, as the other letters.
void becomeDigit(GAMEOBJ& object, int glyph) {
    if (!object.defined) return;
    OBJ_set_bitmap(&object, glyph);
    object.bitmap->dstdx *= 0.5f;
    object.bitmap->dstdy *= 0.5f;
    OBJ_send_bitmap(&object, kSendAll);
}

void showOrHide(GAMEOBJ& object, INT32 game, bool shown) {
    if (!object.defined) return;
    if (shown) {
        OBJ_show(&object, game);
    } else {
        OBJ_hide(&object, game);
    }
}

}  // namespace

void CAPTION_show(INT32 game) {
    TEXT_show(game, kCaptionBelowCentre, 0, kCaption);
    auto& slots = text_slot[seatOf(game)];
    for (int i = 0; i < kCaptionLetters; ++i) {
        const INT32 x = screen_centre.x + text_pos[game][i].x, y = screen_centre.y + text_pos[game][i].y;
        place(slots[i].letter, x, y, game);
        place(slots[i].shadow, x + kShadowOffset, y + kShadowOffset, game);
    }
    CAPTION_name_rider(game);
    caption_time[game] = 0;
}

void CAPTION_name_rider(INT32 game) {
    const GAMESETUP& setup = game_setup[game];
    const int owner = setup.player_slot >= 0 ? setup.slot[setup.player_slot].owner : 0;
    TEXTSLOT& number = text_slot[seatOf(game)][kNumberSlot];
    becomeDigit(number.letter, Glyph::Digit0 + 1 + owner);
    becomeDigit(number.shadow, Glyph::Digit0 + 1 + owner);
}

void CAPTION_blink(INT32 game) {
    caption_time[game] += frame_time;
    if (caption_time[game] <= kBlinkPeriod) return;
    caption_time[game] = 0;
    auto& slots = text_slot[seatOf(game)];
    const bool shown = !slots[0].letter.shown[seatOf(game)];
    for (int i = 0; i < kCaptionLetters; ++i) {
        showOrHide(slots[i].letter, game, shown);
        showOrHide(slots[i].shadow, game, shown);
    }
}

void CAPTION_free(INT32 game) {
    auto& slots = text_slot[seatOf(game)];
    for (int i = 0; i < kCaptionLetters; ++i) {
        if (slots[i].letter.defined) OBJ_free(&slots[i].letter);
        if (slots[i].shadow.defined) OBJ_free(&slots[i].shadow);
    }
}

}  // namespace korva
