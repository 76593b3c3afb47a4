#include "games/KORVA/shows/attract_message.h"

#include <cmath>
#include <span>

#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/shows/credits.h"
#include "games/KORVA/shows/stats.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

enum LetterState : UINT8 { kLetterFlying = 1, kLetterWaiting = 2 };  // waiting, or arrived

struct MessageLetter {
    INT16 bitmap;  // a capital, A to Z
    INT16 dx, dy;  // of its place, from the screen centre
};

constexpr MessageLetter kInsertCredit[] = {
    {8, -78, 80}, {13, -68, 80}, {18, -54, 80}, {4, -43, 80}, {17, -30, 80}, {19, -15, 80},
    {2, 10, 80},  {17, 23, 80},  {4, 36, 80},   {3, 49, 80},  {8, 64, 80},   {19, 73, 80},
};
constexpr MessageLetter kPressButton[] = {
    {15, -80, 70}, {17, -66, 70}, {4, -52, 70}, {18, -39, 70}, {18, -26, 70}, {1, 0, 70},
    {20, 14, 70},  {19, 28, 70},  {19, 42, 70}, {14, 56, 70},  {13, 74, 70},  {19, -54, 90},
    {14, -38, 90}, {18, -12, 90}, {19, 0, 90},  {0, 14, 90},   {17, 28, 90},  {19, 42, 90},
};
constexpr int kToStart = 11;  // the first letter of TO START, the words that turn red

constexpr FLOAT32 kLetterScale = 0.5f;
constexpr FLOAT32 kBelowScreen = 20;                  // pixels under the bottom edge, where the letters start
constexpr FLOAT32 kFlySpeed = 500;                    // pixels a second
constexpr INT16 kShadowOffset = 2;                    // pixels right and down
constexpr FLOAT32 kFadeGreen = 170, kFadeBlue = 200;  // colour steps a second, so that red is reached in one
constexpr FLOAT32 kFlashPeriods[] = {0.2f, 0.4f, 0.2f, 0.4f};
constexpr PIXCOL kColourOfMode[] = {{170, 170, 200, 0}, {170, 170, 255, 0}};
constexpr PIXCOL kShadowColour = {0, 0, 0, 0};
constexpr UINT32 kStartColour = 8;

struct MessageRun {
    INT16 previous = 0;  // the state of the last pass
    INT16 kind = 0;      // 0 INSERT CREDIT, 1 PRESS BUTTON TO START
    INT16 colourApplied = 1;
    INT16 flashSeen = 0;  // start_flash as last seen
    INT16 phase = 0;      // of the flash
    FLOAT32 flashTimer = 0;
    INT16 visible = 1;
    FLOAT32 green = 0, blue = 0;  // of the fading end colour
};
PerGame<MessageRun> runs{};

std::span<const MessageLetter> lettersOf(int kind) {
    if (kind == 1) return kPressButton;
    return kInsertCredit;
}

void placeAt(GAMEOBJ& object, FLOAT32 x, FLOAT32 y) {
    object.model.mat.setRow(QRCMAT::Position, {x, y, 0});
    object.bitmap->dstx = static_cast<INT16>(x);
    object.bitmap->dsty = static_cast<INT16>(y);
}

void freeObject(GAMEOBJ& object) {
    if (object.defined) OBJ_free(&object);
}

void defineLetter(int game, GAMEOBJ& object, const MessageLetter& letter, PIXCOL colour, INT32 raise, QRCVEC at) {
    if (OBJ_define_bitmap(kScreenBitmap, &object, letter.bitmap, kLetterScale) != 0 || !object.defined) return;
    placeAt(object, at.x, at.y);
    object.bitmap->startcolor = colour;
    object.model.priority += raise;
    OBJ_set_model(&object, PIX_MODEL_OTHER);
    OBJ_send_bitmap(&object, kSendAll);
    OBJ_show(&object, game);
}

void rebuild(int game) {
    const int seat = seatOf(game);
    ATTRACT_message_free(game);
    MessageRun& run = runs[game];
    run.kind = start_flash[game] ? 1 : 0;
    const auto letters = lettersOf(run.kind);
    const PIXCOL colour = kColourOfMode[message_colour_mode[game] & 1];
    for (std::size_t i = 0; i < letters.size(); ++i) {
        MESSAGESLOT& slot = message_slots[seat][i];
        const FLOAT32 x = screen_centre.x + letters[i].dx, y = screen_size.y + kBelowScreen;
        defineLetter(game, slot.letter, letters[i], colour, 2, {x, y, 0});
        defineLetter(game, slot.shadow, letters[i], kShadowColour, 1, {x + kShadowOffset, y + kShadowOffset, 0});
        slot.letter.spare = kLetterWaiting;
    }
    message_slots[seat][0].letter.spare = kLetterFlying;
    message_state[game] = kMessageFlyIn;
}

// One letter flies at a time; each that lands sends off the next.
void flyIn(int game) {
    const int seat = seatOf(game);
    const auto letters = lettersOf(runs[game].kind);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        MESSAGESLOT& slot = message_slots[seat][i];
        if (slot.letter.spare != kLetterFlying) continue;
        const QRCVEC target{FLOAT32(screen_centre.x + letters[i].dx), FLOAT32(screen_centre.y + letters[i].dy), 0};
        QRCVEC at = slot.letter.model.mat.row(QRCMAT::Position);
        const QRCVEC way = target - at;
        const FLOAT32 distance = games::VEC_length(&way);
        const FLOAT32 step = kFlySpeed * frame_time;
        if (distance > step) {
            at = at + way * (step / distance);
        } else {
            at = target;
            slot.letter.spare = kLetterWaiting;
            if (i + 1 < letters.size()) {
                message_slots[seat][i + 1].letter.spare = kLetterFlying;
            } else {
                message_state[game] = kMessageFade;
            }
        }
        if (!slot.letter.defined) continue;  // no slot was free: its place is kept all the same
        placeAt(slot.letter, at.x, at.y);
        OBJ_send_bitmap(&slot.letter, kSendAll);
        if (!slot.shadow.defined) continue;
        placeAt(slot.shadow, at.x + kShadowOffset, at.y + kShadowOffset);
        OBJ_send_bitmap(&slot.shadow, kSendAll);
    }
}

// The words that ask for the rider: all of INSERT CREDIT, or TO START.
std::span<MESSAGESLOT> fadingLetters(int game) {
    auto& slots = message_slots[seatOf(game)];
    if (runs[game].kind == 1) return std::span(slots).subspan(kToStart, std::size(kPressButton) - kToStart);
    return std::span(slots).first(std::size(kInsertCredit));
}

void fadeToRed(int game) {
    MessageRun& run = runs[game];
    if (run.previous != kMessageFade) {
        for (MESSAGESLOT& slot : fadingLetters(game)) {
            if (!slot.letter.defined) continue;
            slot.letter.bitmap->mode = PIX_BLIT_RAMP;
            slot.letter.bitmap->endcolor = kColourOfMode[0];
        }
        run.green = kFadeGreen;
        run.blue = kFadeBlue;
        run.previous = kMessageFade;
    }
    run.green = run.green > 0 ? run.green - kFadeGreen * frame_time : 0;
    if (run.blue > 0) {
        run.blue -= kFadeBlue * frame_time;
    } else {
        run.blue = 0;
        message_state[game] = kMessageFlash;
    }
    for (MESSAGESLOT& slot : fadingLetters(game)) {
        if (!slot.letter.defined) continue;
        slot.letter.bitmap->endcolor.green = static_cast<UINT8>(std::max(run.green, 0.0f));
        slot.letter.bitmap->endcolor.blue = static_cast<UINT8>(std::max(run.blue, 0.0f));
        OBJ_send_bitmap(&slot.letter, kSendAll);
    }
}

void showAll(int game, bool visible) {
    for (MESSAGESLOT& slot : message_slots[seatOf(game)])
        for (GAMEOBJ* object : {&slot.letter, &slot.shadow}) {
            if (!object->defined) continue;
            visible ? OBJ_show(object, game) : OBJ_hide(object, game);
        }
}

void flash(int game) {
    MessageRun& run = runs[game];
    if (run.previous != kMessageFlash) {
        run.phase = 0;
        run.visible = 0;
        run.flashTimer = 0;
        const int other = otherGameOf(game);
        if (message_state[other] == kMessageFlash && runs[other].previous == kMessageFlash) {
            run.phase = runs[other].phase;
            run.visible = runs[other].visible;
            run.flashTimer = runs[other].flashTimer;
        }
        run.previous = kMessageFlash;
    }
    run.flashTimer += frame_time;
    if (run.flashTimer <= kFlashPeriods[run.phase]) return;
    run.phase = static_cast<INT16>((run.phase + 1) % std::size(kFlashPeriods));
    run.flashTimer = 0;
    run.visible = flic_playing ? 1 : static_cast<INT16>(!run.visible);
    showAll(game, run.visible != 0);
}

void applyColourMode(int game) {
    MessageRun& run = runs[game];
    if (message_colour_mode[game] == run.colourApplied) return;
    for (MESSAGESLOT& slot : message_slots[seatOf(game)]) {
        if (!slot.letter.defined) continue;
        slot.letter.bitmap->startcolor = kColourOfMode[message_colour_mode[game] & 1];
        OBJ_send_bitmap(&slot.letter, kStartColour);
    }
    run.colourApplied = message_colour_mode[game];
}

}  // namespace

void ATTRACT_message_reset(int game) {
    message_state[game] = kMessageRebuild;
    runs[game].previous = 0;
}

void ATTRACT_message_free(int game) {
    for (MESSAGESLOT& slot : message_slots[seatOf(game)]) {
        freeObject(slot.letter);
        freeObject(slot.shadow);
    }
}

void ATTRACT_message(int game) {
    MessageRun& run = runs[game];
    if (start_flash[game] != run.flashSeen) {
        message_state[game] = kMessageRebuild;
        run.flashSeen = start_flash[game];
    }
    applyColourMode(game);
    switch (message_state[game]) {
        case kMessageRebuild: rebuild(game); break;
        case kMessageFlyIn:
            flyIn(game);
            run.previous = kMessageFlyIn;
            break;
        case kMessageFade: fadeToRed(game); break;
        case kMessageFlash: flash(game); break;
        default: break;
    }
}

}  // namespace korva
