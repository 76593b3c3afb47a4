#include "games/KORVA/scene/bitmap_text.h"

#include <cmath>
#include <numbers>

#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"

namespace korva {
namespace {

enum LetterState : UINT8 { OnWheel, FlyingIn, Arrived, FlyingOut, Gone };

constexpr FLOAT32 kLetterScale = 0.5f;
constexpr int kBlankWidth = 10;
constexpr int kLetterGap = 2;
constexpr FLOAT32 kWheelRadius = 50;
constexpr FLOAT32 kWheelStartX = -50;
constexpr FLOAT32 kWheelRise = 50;                                   // above the screen's centre
constexpr FLOAT32 kWheelTurn = 0.84f * std::numbers::pi_v<FLOAT32>;  // radians a second
constexpr int kRollSpeed = 960;  // pixels a second, divided by the number of letters
constexpr FLOAT32 kFlyInSpeed = 255;
constexpr FLOAT32 kFlyOutSpeed = 500;
constexpr FLOAT32 kHoldTime = 3;
constexpr FLOAT32 kShadowOffset = 2;
constexpr FLOAT32 kOffScreen = 30;
constexpr FLOAT32 kLeavesWheel = -std::numbers::pi_v<FLOAT32> / 2;
constexpr FLOAT32 kFullTurn = 2 * std::numbers::pi_v<FLOAT32>;
constexpr PIXCOL kYellow{255, 255, 0, 0};
constexpr PIXCOL kBlack{0, 0, 0, 0};

struct Point {
    FLOAT32 x, y;
};

void defineLetter(GAMEOBJ& object, INT32 game, int glyph, PIXCOL colour, int priorityAbove) {
    if (OBJ_define_bitmap(kScreenBitmap, &object, glyph, kLetterScale) != 0 || !object.defined) return;
    object.bitmap->startcolor = colour;
    object.model.priority += priorityAbove;
    OBJ_set_model(&object, kSendAll);
    OBJ_show(&object, game);
}

Point exactOf(const GAMEOBJ& object) { return {object.model.mat[3][0], object.model.mat[3][1]}; }

void place(GAMEOBJ& object, Point at) {
    object.model.mat[3][0] = at.x;
    object.model.mat[3][1] = at.y;
    if (!object.defined) return;
    object.bitmap->dstx = static_cast<INT16>(std::trunc(at.x));
    object.bitmap->dsty = static_cast<INT16>(std::trunc(at.y));
    OBJ_set_model(&object, PIX_MODEL_DATA);
}

void placePair(TEXTSLOT& slot, Point at) {
    place(slot.letter, at);
    place(slot.shadow, {at.x + kShadowOffset, at.y + kShadowOffset});
}

// Moves the letter towards the target by a step of this length; true once it is there.
bool flyTowards(TEXTSLOT& slot, Point target, FLOAT32 stepLength) {
    const Point at = exactOf(slot.letter);
    const FLOAT32 dx = target.x - at.x, dy = target.y - at.y;
    const FLOAT32 distance = std::hypot(dx, dy);
    if (stepLength >= distance) return true;
    placePair(slot, {at.x + dx / distance * stepLength, at.y + dy / distance * stepLength});
    return false;
}

void stepOnWheel(INT32 game, int i, TEXTSLOT& slot) {
    const TEXTWHEEL& wheel = text_wheel[game];
    const FLOAT32 angle = i * (kFullTurn / text_count[game]) + wheel.angle;
    if (angle < kLeavesWheel) {
        slot.letter.spare = FlyingIn;
        if (slot.letter.bitmap)
            place(slot.letter, {FLOAT32(slot.letter.bitmap->dstx), FLOAT32(slot.letter.bitmap->dsty)});
        return;
    }
    const FLOAT32 x = wheel.x - std::sin(angle) * kWheelRadius, y = wheel.y - std::cos(angle) * kWheelRadius;
    place(slot.letter, {std::trunc(x), std::trunc(y)});
    place(slot.shadow, {std::trunc(x + kShadowOffset), std::trunc(y + kShadowOffset)});
}

void stepFlyingIn(INT32 game, int i, TEXTSLOT& slot) {
    const Point target{FLOAT32(screen_centre.x + text_pos[game][i].x), FLOAT32(screen_centre.y + text_pos[game][i].y)};
    if (!flyTowards(slot, target, kFlyInSpeed * frame_time)) return;
    placePair(slot, target);
    slot.letter.spare = Arrived;
    text_wheel[game].holdTime = 0;
}

void stepFlyingOut(INT32 game, int i, TEXTSLOT& slot) {
    const FLOAT32 x = FLOAT32(screen_centre.x + text_pos[game][i].x);
    if (!flyTowards(slot, {x, -kOffScreen}, kFlyOutSpeed * text_speed[game] * frame_time)) return;
    // Parked below the screen until the last letter has gone.
    place(slot.letter, {x, FLOAT32(screen_size.y) + kOffScreen});
    place(slot.shadow, {x + kShadowOffset, FLOAT32(screen_size.y) + kOffScreen + kShadowOffset});
    slot.letter.spare = Gone;
}

void holdArrived(INT32 game, std::array<TEXTSLOT, kTextSlots>& slots, int count) {
    TEXTWHEEL& wheel = text_wheel[game];
    wheel.holdTime += frame_time;
    if (wheel.holdTime <= kHoldTime) return;
    for (int i = 0; i < count; ++i) slots[i].letter.spare = FlyingOut;
}

void freeObject(GAMEOBJ& object) {
    if (object.defined) OBJ_free(&object);
}

}  // namespace

INT16 TEXT_show(INT32 game, INT16 y, INT16 first, std::string_view text) {
    auto& slots = text_slot[seatOf(game)];
    auto& positions = text_pos[game];
    text_wheel[game] = {kWheelStartX, screen_centre.y - kWheelRise, std::numbers::pi_v<FLOAT32>, 0};
    int cursor = 0, k = 0;
    bool dropped = false;
    for (const char c : text) {
        const int glyph = glyphOf(c);
        if (glyph < 0) {
            cursor += kBlankWidth;
            continue;
        }
        const int index = first + k;
        if (index < 0 || index >= kTextSlots) {
            dropped = true;  // the tables end here: the rest of the line is left out
            break;
        }
        positions[index] = {static_cast<INT16>(cursor), y};
        cursor += bitmap_table[glyph].width / 2 + kLetterGap;
        defineLetter(slots[index].letter, game, glyph, kYellow, 2);
        defineLetter(slots[index].shadow, game, glyph, kBlack, 1);
        slots[index].letter.spare = OnWheel;
        ++k;
    }
    for (int i = first; i < first + k; ++i) positions[i].x = static_cast<INT16>(positions[i].x - cursor / 2);
    if (dropped) MSG_print("ERROR: text_pos array out of bounds(DEMO)");
    text_count[game] = static_cast<INT16>(first + k);
    return text_count[game];
}

INT16 TEXT_animate(INT32 game) {
    auto& slots = text_slot[seatOf(game)];
    const int count = text_count[game];
    if (count <= 0) return 0;  // nothing was shown: no wheel to turn
    TEXTWHEEL& wheel = text_wheel[game];
    if (screen_size.x > wheel.x) wheel.x += FLOAT32(kRollSpeed / count) * text_speed[game] * frame_time;
    INT16 result = 0;
    for (int i = 0; i < count; ++i) {
        TEXTSLOT& slot = slots[i];
        switch (slot.letter.spare) {
            case OnWheel: stepOnWheel(game, i, slot); break;
            case FlyingIn: stepFlyingIn(game, i, slot); break;
            case Arrived:
                if (i == count - 1) holdArrived(game, slots, count);
                break;
            case FlyingOut: stepFlyingOut(game, i, slot); break;
            default:
                if (i == count - 1) {
                    result = -1;
                    TEXT_free_all(game);
                }
        }
    }
    wheel.angle -= text_speed[game] * kWheelTurn * frame_time;
    return result;
}

void TEXT_free_all(INT32 game) {
    for (TEXTSLOT& slot : text_slot[seatOf(game)]) {
        freeObject(slot.letter);
        freeObject(slot.shadow);
    }
}

}  // namespace korva
