#include "games/KORVA/shows/play_start.h"

#include <algorithm>

#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/link.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/ride_sounds.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/icons.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/caption.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/play_displays.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/timing.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shows/credits.h"
#include "games/KORVA/shows/stats.h"
#include "games/KORVA/shows/tutorial.h"
#include "games/KORVA/shows/weeman.h"
#include "pix.h"
#include "stat.h"
#include "txt.h"

namespace korva {
namespace {

constexpr FLOAT32 kFirstTick = 4;       // seconds before the clock's first tick
constexpr FLOAT32 kMusicAfter = 5;      // seconds before the ride's music
constexpr FLOAT32 kPlainDepth = 10000;  // the depth cue, and the far clip, that the last stage pushed out
constexpr FLOAT32 kPlainFarClip = 50000;
constexpr UINT32 kFirstRideRow = 13;
constexpr int kRiderVoices = 3;  // of the rider's card, which the sound module leaves to the ride's own sounds

CartMode modeOf(int game, int slot) { return game_setup[game].slot[slot].mode; }

bool followsOddGame() { return camera_build && (followed_game & 1) != 0; }

INT16 riderOf(int game, int slot) {
    if (followsOddGame()) return INT16((first_game + slot + 1) & 1);  // the two riders swap
    return INT16(first_game + slot + (modeOf(game, slot) == CartMode::Driven ? kDrivenRider : 0));
}

INT16 trackSideOf(int game, int slot) {
    if (networked) return INT16(!is_master && game_setup[game].netlinked ? slot : (slot + 1) % 2);
    return INT16(followsOddGame() ? slot : (slot + 1) % 2);
}

void placeCart(int game, int slot) {
    CART* cart = cartOf(game, slot);
    if (!cart) GAME_exit_error("Error initialising cart");
    cart->stage = INT16(start_level);
    cart->rider = riderOf(game, slot);
    cart->track_side = trackSideOf(game, slot);
    if (CART_init(cart, 1) != 0) GAME_exit_error("Error initialising cart");
    const CartMode mode = modeOf(game, slot);
    if (mode == CartMode::Driven || mode == CartMode::OtherSeat || camera_build) {
        WEEMAN_make(INT16(game), INT16(slot));
        WEEMAN_show(INT16(game), INT16(slot), INT8(game));
    }
}

void takeRiderSlot(int game, int slot) {
    GAMESETUP& setup = game_setup[game];
    const CartMode mode = modeOf(game, slot);
    if (setup.player_slot != -1) return;
    if (mode == CartMode::FollowedRider) {
        setup.player_slot = INT8(slot);
    } else if (mode == CartMode::Rider) {
        setup.player_slot = INT8(slot);
        for (int voice = 0; voice < kRiderVoices; ++voice) SOUND_reserve_voice(slot, voice);
        SIGHT_init(INT16(slot));
        SCORE_show(slot);
        TIME_show(slot);
        TIME_update(gameOfSeat(slot), slot);
    } else {
        return;
    }
    PLAY_announce(slot, sound::kRideBegins);
    tick_time[game] = kFirstTick;
}

int figureParts() { return ride_outside.figureParts ? ride_outside.figureParts(0) : 0; }

void showCarts(int game) {
    for (int slot = 0; slot < kCartSlots; ++slot) {
        CART& cart = *cartOf(game, slot);
        for (int j = 0; j < figureParts(); ++j)
            if (cart.part[j].defined) OBJ_show(&cart.part[j], game);
    }
}

void freeCart(CART& cart) {
    for (GAMEOBJ& part : cart.part)
        if (part.defined) OBJ_free(&part);
    for (GAMEOBJ& beam : cart.beam)
        if (beam.defined) OBJ_free(&beam);
}

// The last stage's far sight is taken back.
void restoreWindow(int seat) {
    const UINT32 channel = 1u << seat;
    PIX_SelectChannels(channel);
    PIX_SetDepthCue(kPlainDepth);
    PIX_SelectChannels(UINT32(channel_mask));
    PIXWINDOW& window = window_rec[seat];
    window.farClip = kPlainFarClip;
    window.update = PIX_WINDOW_CLIP;
    PIX_SwitchWindow(channel, channel, PIX_OFF);
    PIX_SetWindow(channel, &window);
    PIX_SwitchWindow(channel, channel, PIX_ON);
}

void clearSlot(int game, int slot) {
    const CartMode mode = modeOf(game, slot);
    if (mode != CartMode::OtherSeat) freeCart(*cartOf(game, slot));  // else the other seat's game frees it
    if (weeman[game][slot].active) WEEMAN_free(INT16(game), INT16(slot));
    if (camera_build) {
        if (slot == 0) CAPTION_free(0);
        SIGHT_free(INT16(slot));
        return;
    }
    if (mode != CartMode::Rider) return;
    SCORE_free(slot);
    TIME_free(slot);
    ICON_shield_free(INT16(game));
    ICON_power_free(INT16(game));
    SIGHT_free(INT16(slot));
}

}  // namespace

void GAME_init_play(INT32 game) {
    const int seat = seatOf(game);
    STAT_StartTimer(UINT32(seat + 1));
    sound_ambient_stage[game] = -1;
    sound_fade_rate[seat] = -kFadeInAtOnce;
    for (int slot = 0; slot < kCartSlots; ++slot) placeCart(game, slot);
    game_setup[game].player_slot = -1;
    for (int slot = 0; slot < kCartSlots; ++slot) takeRiderSlot(game, slot);
    if (game_mode[otherGameOf(game)] != GameMode::Play || camera_build) AUDIO_set_switch(AudioRoute(seat + 1));
    showCarts(game);
    BADDY_clear_used(game);
    TRACK_create_baddies(game);
    if (camera_build) {
        CAMERA_init(0);
        CAPTION_show(0);
    } else {
        VIEW_init(UINT16(game), kViewRider, INT8(game), game_setup[game].player_slot);
    }
    text_shown[game] = 0;
    STATS_count_game(game);
    if (!camera_build) {
        if (!game_setup[game].netlinked) partner_game[game] = -1;
        if (!game_setup[game].linked || game == 0) NETGAME_send_start(game);
    }
    music_delay[game] = kMusicAfter;
}

bool GAME_ride_over(INT32 game) {
    const INT8 slot = game_setup[game].player_slot;
    if (slot < 0 || modeOf(game, slot) != CartMode::Rider) return false;
    const CART& cart = *cartOf(game, slot);
    return cart.stage >= last_ride_stage && cart.ride_state == RideState::TrackEnd;
}

void GAME_end_play(INT32 game) {
    const int seat = seatOf(game);
    STAT_StopTimer(UINT32(seat + 1));
    restoreWindow(seat);
    background_target[seat] = {0, 0, 0};
    for (int slot = 0; slot < kCartSlots; ++slot) clearSlot(game, slot);
    if (text_shown[game]) TEXT_free_all(game);
    TXT_PrintAt(game == first_game ? 1 : 41, kFirstRideRow, "%29s", "");
    TRACK_remove_stage(game);
    SHRAP_free_all(INT16(game));
    // A ride that ends on the first stage leaves its sky, which attract would show behind its own pictures.
    if (GAMEOBJ& sky = first_stage_obj[seat]; sky.defined) OBJ_free(&sky);
    if (auto_play) auto_play_time = 0;
}

}  // namespace korva
