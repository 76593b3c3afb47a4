#include "games/KORVA/shows/waiting.h"

#include "games/KORVA/core/atoms.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/game.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/link.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/music.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shows/headsets.h"
#include "games/KORVA/shows/waiting_display.h"

namespace korva {
namespace {

constexpr FLOAT32 kCountdownSeconds = 20.9f;
constexpr FLOAT32 kTriggerSeconds = 1;  // each trigger press takes this off the countdown

void flashHeadset(int seat) {
    QrcTimer& timer = brightness_timers()[seat];
    if (brightness[seat] == backlight.strike && timer.time() < 0) {
        timer.time(0);
        HEADSET_set_brightness(seat, backlight.game);
        HEADSET_print(seat);
    } else if (brightness[seat] == backlight.off) {
        HEADSET_strike(seat);
        HEADSET_print(seat);
    }
}

void takeTriggerPress(int game) {
    if (!triggerPressed(game)) return;
    if (start_request[game] == kStartPaired) NETGAME_send_command(kCommandSecondOff, partner_game[game], 0, 0);
    if (start_request[game] == kStartTogether) wait_time[otherGameOf(game)] -= kTriggerSeconds;
    SOUND_start(static_cast<UINT8>(game), sound::kGun, kAnyVoice, kLoudest);
    wait_time[game] -= kTriggerSeconds;
}

void settleSlots(int game) {
    GAMESETUP& setup = game_setup[game];
    const int own = seatOf(game);
    switch (start_request[game]) {
        case kStartPaired:
            setup.netlinked = 1;
            setup.slot[own] = {CartMode::Rider, static_cast<INT8>(game)};
            setup.slot[1 - own] = {CartMode::Partner, static_cast<INT8>(partner_game[game])};
            break;
        case kStartTogether:
            setup.linked = 1;
            setup.slot[own] = {CartMode::Rider, static_cast<INT8>(game)};
            setup.slot[1 - own] = {CartMode::OtherSeat, static_cast<INT8>(otherGameOf(game))};
            break;
        case kStartAlone: setup.slot[own] = {CartMode::Rider, static_cast<INT8>(game)}; break;
        default: break;
    }
}

}  // namespace

void WAIT_init(int game) {
    const int other = otherGameOf(game);
    wait_time[game] = kCountdownSeconds;
    VIEW_init(UINT16(game), kViewFixed, 0, 0);
    start_request[game] = kStartAlone;
    if (start_request[other] == kStartAlone) {
        start_request[game] = start_request[other] = kStartTogether;
        wait_time[game] = wait_time[other];
    } else if (networked && link_wait) {
        NETGAME_send_command(kCommandJoinRequest, game, 0, 0);  // the start lock holds while the other pod answers
    } else {
        start_lock = 0;
    }
    WAITSHOW_init(game);
    CDMUSIC_play(game, Music::Waiting);
    sound_fade_rate[seatOf(game)] = kFadeInAtOnce;
}

void WAIT_process(int game) {
    if (!camera_build) flashHeadset(seatOf(game));
    WAITSHOW_pulse(game);
    wait_time[game] -= frame_time;
    takeTriggerPress(game);
    WAITSHOW_count(game);
    if (wait_time[game] > 0) return;
    game_mode[game] = GameMode::Start;
    if (start_request[game] == kStartPaired) NETGAME_send_command(kCommandStart, game, 0, 0);
    WAIT_free(game);
}

void WAIT_free(int game) { WAITSHOW_free(game); }

void START_init(int game) {
    GAMESETUP& setup = game_setup[game];
    setup.demo = setup.linked = setup.netlinked = 0;
    for (GAMESLOT& slot : setup.slot) slot = {CartMode::Driven, kNoOwner};
    settleSlots(game);
    setup.view = setup.linked ? 3 : game == first_game ? 1 : 2;
}

void START_process(int game) {
    GAMESETUP& setup = game_setup[game];
    const auto mode = [&setup](int slot) { return static_cast<int>(setup.slot[slot].mode); };
    MSG_print("Game(%d) = %d, %d, %d, %d, view = %d, linked = %d, netlinked = %d", game, mode(0), mode(1), mode(2),
              mode(3), setup.view, setup.linked, setup.netlinked);
    game_mode[game] = GameMode::TutorialChoice;
    if (setup.slot[0].mode != CartMode::Rider && setup.slot[1].mode != CartMode::Rider) {
        MSG_print("Trying to start a game with no human players!");
        setup.slot[game == first_game ? 0 : 1] = {CartMode::Rider, static_cast<INT8>(game)};
    }
    start_request[game] &= ~kRequestOpen;
    const auto [first, second] = START_cart_records(game);
    cartOf(game, 0) = &carts[first];
    cartOf(game, 1) = &carts[second];
}

std::pair<int, int> START_cart_records(int game) {
    if (game_setup[game].linked) return {0, 2};  // the two seats' own carts, for either game of the pair
    const int k = game > 1 ? game & 1 : game;
    return {2 * k, 2 * k + 1};
}

}  // namespace korva
