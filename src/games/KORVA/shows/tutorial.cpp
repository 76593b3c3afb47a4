// The tutorial's ride: half a minute on its own stage, in carts of its own, with a line spoken and a line written
// for each thing a rider needs: moving, aiming, firing and stopping. Then the play carts are given back.
#include "games/KORVA/shows/tutorial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string_view>

#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/world.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/figures.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/music.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shows/credits.h"
#include "games/shared/geometry.h"
#include "matrix.h"

namespace korva {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kRideSeconds = 30;
constexpr FLOAT32 kFirstLineAt = 3, kPromptsFrom = 5, kStopFrom = 20, kReadyFrom = 24, kFadeFrom = 28;
constexpr FLOAT32 kStartSpeed = 60, kSlowFrom = 8000, kStandAt = 25000, kBraking = 15000;
constexpr FLOAT32 kTurnRate = kPi / 2, kTurnMost = kPi / 6;
constexpr FLOAT32 kFadeRate = 256;
constexpr FLOAT32 kTextSpeed = 4;
constexpr FLOAT32 kInstructionFadeRate = 100;  // the card fades its sounds in fast while a line is spoken
constexpr INT32 kTargetModel = kTutorialTargetModel, kTargetPriority = 990;
constexpr FLOAT32 kTargetAside = 500, kTargetAhead = 2500;
constexpr std::array<INT16, 3> kRows{-100, -70, -40};

struct LocalTutorial {
    std::array<CART, kCartSlots> carts{};
    std::array<CART*, kCartSlots> playCarts{};
    FLOAT32 angle = 0;  // of the target about its upright
    FLOAT32 fade = 0;
    GAMEOBJ target{}, fadeOut{};
};

PerSeat<LocalTutorial> tutorials{};
PerGame<GAMESETUP> saved_setup{};

LocalTutorial& localOf(INT32 game) { return tutorials[seatOf(game)]; }
CART& riderCart(INT32 game) { return *cartOf(game, seatOf(game)); }

// A line of instruction, spoken from the disc where the console has words for it.
void say(INT32 game, std::optional<Music> track, std::initializer_list<std::string_view> lines) {
    if (track) CDMUSIC_play(game, *track);
    sound_fade_rate[seatOf(game)] = kInstructionFadeRate;
    INT16 slot = 0;
    auto row = kRows.begin();
    for (const std::string_view line : lines) slot = TEXT_show(game, *row++, slot, line);
    text_shown[game] = 1;
}

void freeObject(GAMEOBJ& object) {
    if (object.defined) OBJ_free(&object);
}

void placeCarts(INT32 game) {
    LocalTutorial& local = localOf(game);
    for (int slot = 0; slot < kCartSlots; ++slot) {
        local.playCarts[slot] = cartOf(game, slot);
        CART& cart = local.carts[slot];
        cartOf(game, slot) = &cart;
        cart.stage = static_cast<INT16>(tutorial_stage);
        cart.rider = static_cast<INT16>(game);
        cart.track_side = 0;
        if (tutorial_stage < 0 || CART_init(&cart, 1) != 0) GAME_exit_error("Error initialising cart");
    }
    riderCart(game).speed = kStartSpeed;
    for (GAMEOBJ& part : riderCart(game).part)
        if (part.defined) OBJ_show(&part, game);
}

void showTarget(INT32 game) {
    GAMEOBJ& target = localOf(game).target;
    if (OBJ_define_model(&target, kTargetModel) != 0 || !target.defined) return;
    target.model.pen[1] = {90, 90, 90, 0};
    target.model.pen[2] = {255, 0, 0, 0};
    target.model.priority = kTargetPriority;
    OBJ_set_model(&target, PIX_MODEL_PENS | PIX_MODEL_OTHER);  // its pens and priority
    OBJ_show(&target, game);
}

// Beside the track ahead, turning to face the rider as the lines go on.
void placeTarget(INT32 game) {
    LocalTutorial& local = localOf(game);
    if (!local.target.defined) return;
    CART& cart = riderCart(game);
    QRCMAT turn{};
    games::MAT_from_euler4(turn.m, 0, local.angle, 0);
    QRCMAT& at = local.target.model.mat;
    games::MAT_mul3(turn.m, cart.matrix().m, at.m);
    const QRCVEC offset{kTargetAside, kTargetAhead, 0};
    const QRCVEC from = cart.riderPoint();
    QRCVEC where{};
    games::MAT_transform_point(cart.matrix().m, &offset, &where, &from);
    at[QRCMAT::Position][0] = where.x;
    at[QRCMAT::Position][1] = where.y;
    at[QRCMAT::Position][2] = where.z;
    OBJ_set_model(&local.target, PIX_MODEL_MATRIX);
}

void stand(CART& cart) {
    cart.speed = 0;
    cart.ride_state = RideState::Stopped;
}

void moveOn(INT32 game) {
    CART& cart = riderCart(game);
    FLOAT32& angle = localOf(game).angle;
    if (cart.ride_state == RideState::Stopped) cart.ride_state = RideState::Riding;
    if (cart.distance > kSlowFrom && tutorial_prompt[game] < 3) {
        cart.speed = std::min(cart.speed, kStandAt - cart.distance);
        if (cart.speed <= 0) stand(cart);
    }
    angle = std::max(angle - kTurnRate * frame_time, -kTurnMost);
    if (tutorial_timer[game] > kPromptsFrom && !text_shown[game]) {
        switch (tutorial_prompt[game]) {
            case 0:
                say(game, Music::AimAtSkeleton, {"AIM TARGET", "AT SKELETON"});
                SIGHT_init(INT16(seatOf(game)));
                break;
            case 1: say(game, Music::PullTrigger, {"PULL TRIGGER", "TO FIRE"}); break;
            case 2: say(game, Music::ShootAll, {"SHOOT AS MUCH", "AS POSSIBLE"}); break;
            default: break;
        }
        if (tutorial_prompt[game] < 3) ++tutorial_prompt[game];
    }
    if (tutorial_timer[game] > kStopFrom) tutorial_step[game] = 2;
}

void comeToAStop(INT32 game) {
    CART& cart = riderCart(game);
    if (!text_shown[game] && tutorial_prompt[game] == 3) {
        if (console_type == 1) {
            say(game, Music::JoystickStops, {"PULL JOYSTICK", "BACK TO STOP"});
        } else {
            say(game, std::nullopt, {"RELEASE TOP BUTTON", "TO STOP"});
        }
        tutorial_prompt[game] = 4;
    }
    FLOAT32& angle = localOf(game).angle;
    angle = std::min(angle + kTurnRate * frame_time, kTurnMost);
    cart.speed = std::max(cart.speed - kBraking * frame_time, 0.0f);
    if (cart.speed <= 0) stand(cart);
    if (tutorial_timer[game] > kReadyFrom) {
        stand(cart);
        tutorial_step[game] = 3;
    }
}

void defineFade(INT32 game) {
    GAMEOBJ& fade = localOf(game).fadeOut;
    if (OBJ_define_bitmap(kScreenBitmap, &fade, Bitmap::Fade, 1.0f) != 0 || !fade.defined) return;
    PIXBITMAP& bitmap = *fade.bitmap;
    bitmap.mode = PIX_BLIT_TRANSPARENCY;
    bitmap.transparency = 0;
    bitmap.srcx = bitmap.srcy = 1;
    bitmap.dstx = bitmap.dsty = 0;
    bitmap.dstdx = screen_size.x;
    bitmap.dstdy = screen_size.y;
    OBJ_send_bitmap(&fade, kSendAll);
    OBJ_set_model(&fade, kSendAll);
    OBJ_show(&fade, game);
}

void getReady(INT32 game) {
    if (!text_shown[game] && tutorial_prompt[game] == 4) {
        SIGHT_free(INT16(seatOf(game)));
        CDMUSIC_play(game, Music::GetReady);
        const INT16 next = TEXT_show(game, -20, 0, "GET READY FOR");
        TEXT_show(game, 10, next, "KORVA");
        text_shown[game] = 1;
        tutorial_prompt[game] = 5;
    }
    if (tutorial_timer[game] > kFadeFrom) {
        defineFade(game);
        tutorial_step[game] = 4;
    }
}

void fadeOut(INT32 game) {
    LocalTutorial& local = localOf(game);
    local.fade = std::min(local.fade + kFadeRate * frame_time, 255.0f);
    if (!local.fadeOut.defined) return;
    local.fadeOut.bitmap->transparency = static_cast<UINT16>(local.fade);
    OBJ_send_bitmap(&local.fadeOut, kSendAll);
    OBJ_set_model(&local.fadeOut, kSendAll);
}

void rideOnePass(INT32 game) {
    if (text_shown[game] && TEXT_animate(game) == -1) text_shown[game] = 0;
    CART_process(game);  // which fires the gun once the sight is there
    VIEW_process(UINT16(game));
    if (console_type == 1) placeTarget(game);
    switch (tutorial_step[game]) {
        case 0:
            stand(riderCart(game));
            if (tutorial_timer[game] > kFirstLineAt) {
                if (console_type == 1) {
                    say(game, Music::JoystickMoves, {"PUSH JOYSTICK", "FORWARD", "TO MOVE"});
                } else {
                    say(game, Music::ButtonMoves, {"PRESS TOP BUTTON", "TO MOVE"});
                }
                tutorial_step[game] = 1;
            }
            break;
        case 1: moveOn(game); break;
        case 2: comeToAStop(game); break;
        case 3: getReady(game); break;
        default: fadeOut(game);
    }
    BADDY_process_all(baddy_list[game]);
    SHRAP_process(INT16(game));
}

// A game that shares the world waits for the other seat's tutorial, and the pod's second game for the first's play.
bool mayEnd(INT32 game) {
    if (!saved_setup[game].linked) return true;
    const int other = otherGameOf(game);
    return tutorial_timer[other] >= kRideSeconds && (game == first_game || game_mode[first_game] == GameMode::Play);
}

void end(INT32 game) {
    LocalTutorial& local = localOf(game);
    game_mode[game] = GameMode::Play;
    for (CART& cart : local.carts) {
        for (GAMEOBJ& part : cart.part) freeObject(part);
        for (GAMEOBJ& beam : cart.beam) freeObject(beam);
    }
    freeObject(local.target);
    freeObject(local.fadeOut);
    freeObject(first_stage_obj[seatOf(game)]);
    if (text_shown[game]) TEXT_free_all(game);
    text_shown[game] = 0;
    TRACK_remove_stage(game);
    SHRAP_free_all(INT16(game));
    game_setup[game] = saved_setup[game];
    for (int slot = 0; slot < kCartSlots; ++slot) cartOf(game, slot) = local.playCarts[slot];
}

}  // namespace

void TUTOR_init(INT32 game) {
    const int seat = seatOf(game);
    saved_setup[game] = game_setup[game];
    GAMESETUP& setup = game_setup[game];
    setup.view = static_cast<INT8>(game == first_game ? 1 : 2);
    setup.player_slot = static_cast<INT8>(seat);
    setup.linked = setup.netlinked = 0;
    setup.slot[seat] = {CartMode::Rider, static_cast<INT8>(game)};
    placeCarts(game);
    // The speaker follows this rider unless the other seat's ride has it.
    if (game_mode[otherGameOf(game)] != GameMode::Play) AUDIO_set_switch(AudioRoute(seat + 1));
    if (console_type == 1) showTarget(game);
    BADDY_clear_used(game);
    TRACK_create_baddies(game);
    for (int voice = 0; voice < 3; ++voice) SOUND_reserve_voice(game, voice);
    VIEW_init(UINT16(game), kViewRider, INT8(game), INT8(seat));
    text_speed[game] = kTextSpeed;
    CDMUSIC_play(game, Music::Tutorial);
    sound_fade_rate[seat] = kInstructionFadeRate;
    tutorial_prompt[game] = tutorial_step[game] = 0;
    tutorial_timer[game] = 0;
    localOf(game).angle = localOf(game).fade = 0;
}

void TUTOR_process(INT32 game) {
    tutorial_timer[game] += frame_time;
    if (tutorial_timer[game] < kRideSeconds) return rideOnePass(game);
    if (mayEnd(game)) end(game);
}

}  // namespace korva
