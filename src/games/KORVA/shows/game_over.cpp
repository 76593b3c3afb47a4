// The end of a seat's play: GAME OVER flies in from the edges letter by letter, the letters turn red and back, and
// stand; or, for a rider who reached the last stage, a longer hold with words of its own.
#include <algorithm>
#include <cmath>

#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/ride_sounds.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/caption.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/shows/play_start.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr char kWords[] = "GAMEOVER";
constexpr FLOAT32 kLetterScale = 1.5f;
constexpr FLOAT32 kFlySpeed = 320;                    // pixels a second
constexpr FLOAT32 kStartFade = 512, kEndFade = 1024;  // colour steps a second
constexpr FLOAT32 kStandSeconds = 2, kLastStageSeconds = 6;
constexpr UINT16 kSeeThrough = 100;
constexpr UINT32 kColours = PIX_MODEL_PENS;
constexpr UINT8 kBeamFreed = 2;
enum Colour { kStartRed, kStartGreen, kStartBlue, kEndRed, kEndGreen, kEndBlue };

struct Offset {
    FLOAT32 dx, dy;
};
// From the screen's centre: where each letter comes in, and where it stands, GAME over OVER.
constexpr Offset kStart[kEndLetters] = {{200, -30}, {-32, 200},  {-200, -30},  {31, -200},
                                        {300, 300}, {300, -300}, {-300, -300}, {-300, 300}};
constexpr Offset kFinal[kEndLetters] = {{-51, -30}, {-28, -30}, {-2, -30}, {31, -30},
                                        {-54, 10},  {-26, 10},  {-1, 10},  {25, 10}};

QRCVEC finalPlace(int letter) {
    return {screen_centre.x + kLetterScale * kFinal[letter].dx, screen_centre.y + kLetterScale * kFinal[letter].dy, 0};
}

// A letter's exact place is kept in its model's position, which a bitmap does not otherwise use.
QRCVEC placeOf(const GAMEOBJ& letter) { return letter.model.mat.row(QRCMAT::Position); }

void moveTo(GAMEOBJ& letter, QRCVEC at) {
    letter.model.mat.setRow(QRCMAT::Position, at);
    letter.bitmap->dstx = INT16(std::lround(at.x));
    letter.bitmap->dsty = INT16(std::lround(at.y));
}

void showLetters(int seat) {
    for (int i = 0; i < kEndLetters; ++i) {
        GAMEOBJ& letter = end_letters[seat][i];
        if (OBJ_define_bitmap(kScreenBitmap, &letter, glyphOf(kWords[i]), kLetterScale) != 0 || !letter.defined)
            continue;
        moveTo(letter, {screen_centre.x + kStart[i].dx, screen_centre.y + kStart[i].dy, 0});
        letter.bitmap->mode = PIX_BLIT_RAMP;
        letter.bitmap->transparency = kSeeThrough;
        letter.bitmap->startcolor = letter.bitmap->endcolor = {255, 255, 255, 0};
        OBJ_send_bitmap(&letter, kSendAll);
        OBJ_show(&letter, seat);
        letter.spare = 0;
    }
}

void freeBeams(CART& cart) {
    for (GAMEOBJ& beam : cart.beam) {
        if (!beam.defined) continue;
        cart.beam_time = 0;
        beam.spare = kBeamFreed;
        OBJ_free(&beam);
    }
}

bool flyIn(int seat) {
    auto& letters = end_letters[seat];
    if (std::ranges::all_of(letters, [](const GAMEOBJ& l) { return !l.defined || l.spare; })) return true;
    for (int i = 0; i < kEndLetters; ++i) {
        GAMEOBJ& letter = letters[i];
        if (!letter.defined || letter.spare) continue;
        const QRCVEC target = finalPlace(i), d = target - placeOf(letter);
        const FLOAT32 length = games::VEC_length(&d);
        const QRCVEC step = d * (kFlySpeed * frame_time / length);
        if (length > games::VEC_length(&step)) {
            moveTo(letter, placeOf(letter) + step);
        } else {
            moveTo(letter, target);
            letter.spare = 1;
        }
        OBJ_send_bitmap(&letter, kSendAll);
    }
    return false;
}

// Moves a colour's green and blue by the step; answers true once they reach the bound.
bool fade(int seat, Colour green, FLOAT32 step) {
    auto& colour = end_colour[seat];
    colour[green] += step;
    colour[green + 1] += step;
    const FLOAT32 bound = step < 0 ? 0.0f : 255.0f;
    const bool reached = step < 0 ? colour[green] < bound : colour[green] > bound;
    if (reached) colour[green] = colour[green + 1] = bound;
    for (GAMEOBJ& letter : end_letters[seat]) {
        if (!letter.defined) continue;
        PIXCOL& target = green == kStartGreen ? letter.bitmap->startcolor : letter.bitmap->endcolor;
        target.green = UINT8(std::lround(colour[green]));
        target.blue = UINT8(std::lround(colour[green + 1]));
        OBJ_send_bitmap(&letter, kColours);
    }
    return reached;
}

bool hold(int seat, FLOAT32 seconds) {
    if (end_timer[seat] >= seconds) return true;
    end_timer[seat] += frame_time;
    return false;
}

}  // namespace

void PLAY_announce(INT32 card, INT32 sound) {
    card &= 1;
    if (player_sound_slot[card] != kNoSound) SOUND_stop(UINT8(card), UINT8(player_sound_slot[card]));
    player_sound_slot[card] = kNoSound;
    const UINT8 slot = SOUND_start(UINT8(card), sound, kAnyVoice, sound_volume[volume::kSpeech]);
    if (slot == kNoSlot) return;
    player_sound_slot[card] = INT8(slot);
    player_sound_end[card] = sound_card[card].slot[slot].end_time;
}

void GAME_end_init(INT32 game) {
    const int seat = seatOf(game);
    PIXWINDOW& window = window_rec[seat];
    window.centerX = screen_centre.x;
    window.centerY = screen_centre.y;
    window.update = PIX_UPDATE_ALL;
    PIX_SetWindow(1u << seat, &window);
    if (cartOf(game, seat)->stage == last_ride_stage) {
        end_state[seat] = EndState::LastStage;
        PLAY_announce(seat, sound::kRideDone);
    } else {
        showLetters(seat);
        end_state[seat] = EndState::LettersFly;
        PLAY_announce(seat, sound::kGameOver);
    }
    end_timer[seat] = 0;
    end_colour[seat].fill(255);
    SIGHT_free(INT16(seat));
    for (int slot = 0; slot < kCartSlots; ++slot) freeBeams(*cartOf(game, slot));
}

INT16 GAME_end_process(INT32 game) {
    const int seat = seatOf(game);
    EndState& state = end_state[seat];
    switch (state) {
        case EndState::LettersFly:
            if (flyIn(seat)) state = EndState::StartFades;
            return 0;
        case EndState::StartFades:
            if (fade(seat, kStartGreen, -frame_time * kStartFade)) state = EndState::EndFades;
            return 0;
        case EndState::EndFades:
            if (fade(seat, kEndGreen, -frame_time * kEndFade)) state = EndState::StartReturns;
            return 0;
        case EndState::StartReturns:
            if (fade(seat, kStartGreen, frame_time * kStartFade)) state = EndState::Stands;
            return 0;
        case EndState::Stands: return hold(seat, kStandSeconds) ? 1 : 0;
        case EndState::LastStage:
            if (camera_build) CAPTION_free(0);
            roll_countdown = {0, 0};
            return hold(seat, kLastStageSeconds) ? 1 : 0;
    }
    return 1;
}

void GAME_end_free(INT32 game) {
    for (GAMEOBJ& letter : end_letters[seatOf(game)])
        if (letter.defined) OBJ_free(&letter);
}

}  // namespace korva
