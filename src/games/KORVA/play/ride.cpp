// What happens to a cart besides moving: it enters a section, and enemies rise, the track display moves on, the
// rider scores and the wheels sound; its stage's track ends, and it goes on to the next stage.
#include <algorithm>
#include <array>

#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/ride_sounds.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/play/ride_steps.h"
#include "games/KORVA/play/track_display.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/timing.h"
#include "pc/format.h"
#include "pix.h"
#include "txt.h"

namespace korva {

void cries();  // events.cpp

namespace {

constexpr int kPointsASection = 5;
constexpr FLOAT32 kSecondClatter = 5000;  // world units between the front and the rear wheels
constexpr FLOAT32 kRollingFrom = 10;
constexpr FLOAT32 kFullRoll = 12000;  // the speed at which the rolling sound is loudest
constexpr std::array<INT16, 3> kFinaleSky{40, 80, 176};

FLOAT32 soundClock() { return ride_outside.soundClock ? ride_outside.soundClock() : 0; }

INT8 startWheels(int card, int sound, int voice, int volume, const CART& cart) {
    if (!ride_outside.soundStartAt) return kNoSound;
    return ride_outside.soundStartAt(card, sound, voice, ride_outside.volume(volume), cart.track_pos, kSoundRange);
}

// The game that owns the lists of a game: the pod's first while both seats ride one world.
int listOwner(int game) { return game_setup[game].linked ? first_game : game; }

void createBaddies(const WORLDNODE* node, int game, int slot, const CART& cart, int channels, int ownSide) {
    RIDE_create_baddies(node, listOwner(game), slot, cart, channels, kAddAndRemove, ownSide);
}

void enterSection(int game, int slot, CART& cart, INT16 reached) {
    RIDE_land_and_score(cart, slot);
    const int channels = game == first_game ? kFirstChannel : kSecondChannel;
    createBaddies(cart.side_section[cart.track_side], game, slot, cart, channels, 1);
    createBaddies(cart.side_section[(cart.track_side + 1) & 1], game, slot, cart, channels, 0);
    if (reached != kNewSection) return;
    for (WORLDNODE*& side : cart.side_section) {
        if (!side || !side->next[0]) continue;
        side = side->next[0];
        TRACK_show_ahead(side, sections_ahead, INT8(cart.stage), channels);
    }
    if (cart.stage == kFinaleStage) return;
    for (WORLDNODE* side : cart.side_section)
        if (side) TRACK_hide_behind(side, sections_behind, channels);
}

// The effects that open a stage, by its number.
namespace stage_look {
constexpr FLOAT32 kSplashRise = 500;  // over the cart body, where the first stage's splash starts
constexpr FLOAT32 kSplashAcross = 0.5f, kSplashAhead = 2.0f;
constexpr FLOAT32 kPlanksThrown = 1.6f;
constexpr FLOAT32 kThrownUp = 1000;                          // units a second
constexpr FLOAT32 kPlungeLeast = 6000, kPlungeMost = 11000;  // the cart's speed into the fourth stage's drop
constexpr FLOAT32 kPlungeDepth = 6000;                       // below the cart body, where the falling stones end
constexpr FLOAT32 kStonesThrown = 1.5f;
}  // namespace stage_look

}  // namespace

void RIDE_create_baddies(const WORLDNODE* node, int game, int slot, const CART& cart, int channels, int which,
                         int ownSide) {
    if (node && !node->enemies.empty() && ride_outside.createBaddies)
        ride_outside.createBaddies(node, game, slot, cart.stage, channels, which, ownSide);
}

void RIDE_land_and_score(CART& cart, int card) {
    if (!cart.section->isJump() && (cart.section_id & section_bit::kJump))
        startWheels(card, sound::kLanding, 0, volume::kWheels, cart);
    cart.section_id = cart.section->section;
    RIDE_score_section(cart);
}

void RIDE_score_section(CART& cart) {
    cart.branch_choice = 0;
    if (cart.ride_state != RideState::TrackEnd) cart.score += kPointsASection;
}

void RIDE_clatter(CART& cart, int card, int voice, int volume) {
    if (cart.clatter_slot[card] != kNoSound && soundClock() > cart.clatter_end[card])
        cart.clatter_slot[card] = kNoSound;
    if (!cart.clatter_pending || cart.clatter_slot[card] != kNoSound || soundClock() <= cart.clatter_next[card]) return;
    cart.clatter_slot[card] = startWheels(card, sound::kClatter, voice, volume, cart);
    if (cart.clatter_slot[card] == kNoSound) return;
    cart.clatter_end[card] = ride_outside.soundEnd(card, cart.clatter_slot[card]);
    if (cart.clatter_next[card] != 0) {
        cart.clatter_next[card] = 0;
        cart.clatter_pending = 0;
    } else if (cart.speed > 0) {
        cart.clatter_next[card] = soundClock() + kSecondClatter / cart.speed;
    }
}

void RIDE_roll(CART& cart, int card, int voice, bool silentInFlight) {
    INT8& slot = cart.engine_slot[card];
    if (slot == kNoSound) {
        if (cart.speed <= kRollingFrom) return;
        slot = startWheels(card, sound::kRolling, voice, volume::kRolling, cart);
        if (slot != kNoSound) cart.engine_end[card] = ride_outside.soundEnd(card, slot);
        return;
    }
    if (cart.speed < kRollingFrom) {
        if (ride_outside.soundStop) ride_outside.soundStop(card, slot);
        slot = kNoSound;
        return;
    }
    if (soundClock() > cart.engine_end[card]) {
        slot = kNoSound;
        return;
    }
    FLOAT32 gain = std::clamp(cart.speed * (1 / kFullRoll), 0.6f, 1.0f);
    if (silentInFlight && cart.section->isJump()) gain = 0;
    if (ride_outside.soundGain) ride_outside.soundGain(card, slot, gain);
    if (ride_outside.soundPosition) ride_outside.soundPosition(card, slot, cart.track_pos);
}

void RIDE_overtake(CART& cart, const CART& other) {
    if (cart.stage != other.stage || cart.track_side != other.track_side) return;
    if (cart.sections_passed >= other.sections_passed) return;
    const WORLDNODE* next = cart.section->next[0];
    if (!next) return;
    if (next->next[1]) {
        cart.branch_choice = 1;
    } else if (next->next[2]) {
        cart.branch_choice = 2;
    }
}

void RIDE_finale_window(int seat, UINT32 update) {
    PIXWINDOW& window = window_rec[seat];
    const UINT32 windowMask = seat == 0 ? PIX_WINDOW1 : PIX_WINDOW2, channel = seat == 0 ? PIX_CHANNEL1 : PIX_CHANNEL2;
    if (update & PIX_WINDOW_EXTENT) {
        window.centerX = screen_centre.x;
        window.centerY = screen_centre.y;
    }
    window.farClip = kFinaleFarClip;
    window.update = update;
    PIX_SelectChannels(channel);
    PIX_SetDepthCue(kFinaleDepthCue);
    PIX_SwitchWindow(channel, windowMask, PIX_OFF);
    PIX_SetWindow(windowMask, &window);
    PIX_SwitchWindow(channel, windowMask, PIX_ON);
    PIX_SelectChannels(UINT32(channel_mask));
    // Only the target: the clear colour is sent as it fades there, and one set equal to it would never be sent.
    background_target[seat] = kFinaleSky;
}

void RIDE_effect(int owner, const QRCMAT& at, QRCVEC v, int type) {
    if (ride_outside.createEffect) ride_outside.createEffect(owner, &at, &v, type);
}

void RIDE_new_stage_look(int game, CART& cart, int owner, UINT32 finaleUpdate) {
    using namespace stage_look;
    QRCMAT at = cart.part[1].model.mat;
    const QRCVEC v = cart.velocity;
    switch (cart.stage) {
        case 1:
            at[QRCMAT::Position][2] += kSplashRise;
            return RIDE_effect(owner, at, {v.x * kSplashAcross, v.y * kSplashAhead, kThrownUp}, kShrapSplash);
        case 2:
        case 3:
        case 5: return RIDE_effect(owner, at, {v.x * kPlanksThrown, v.y * kPlanksThrown, kThrownUp}, kShrapPlanks);
        case 4: {
            cart.speed = std::clamp(cart.speed, kPlungeLeast, kPlungeMost);
            QRCMAT drop{};  // the plunge: where it starts, and how far it falls
            drop.setRow(QRCMAT::Position, at.row(QRCMAT::Position));
            drop.setRow(QRCMAT::Right, {at[QRCMAT::Position][2] - kPlungeDepth, 1.0f, 1.0f});
            return RIDE_effect(owner, drop, {v.x * kStonesThrown, v.y * kStonesThrown, v.z}, kShrapRubble);
        }
        case kFinaleStage:
            RIDE_finale_window(seatOf(game), finaleUpdate);
            cart.time_left = kFinaleTime;
            return;
        default: return;
    }
}

void stageChangeOfRider(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    const int owner = game == first_game + 1 && game_setup[game].linked ? first_game : game;
    const UINT32 seats = slot == 0 ? 1 : 2;
    RIDE_effect(owner, cart.part[1].model.mat, cart.velocity, kLeavingEffect);
    if (ride_outside.removeBaddies) ride_outside.removeBaddies(listOwner(game), seats);
    if (ride_outside.hideDamageBar) ride_outside.hideDamageBar(0, seats);
    TRACK_next_stage(game, slot);
    CART_init(&cart, 0);
    announce(game, stage_sound[std::clamp<int>(cart.stage, 0, kFinaleStage)]);
    cart.stage_counter = 0;
    cart.time_left += stage_time[cart.stage];
    CART_show_pair(game);
    RIDE_new_stage_look(game, cart, owner, PIX_UPDATE_ALL);
}

void stageChangeOfDriven(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    const int owner = game == first_game + 1 && game_setup[game].linked ? first_game : game;
    RIDE_effect(owner, cart.part[1].model.mat, cart.velocity, kLeavingEffect);
    cart.stage += 1;
    CART_init(&cart, 0);
    CART_show_pair(game);
}

void CART_ride_human(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    RIDE_overtake(cart, *cartOf(game, (slot + 1) % 2));
    const INT16 reached = CART_step_human(game, slot);
    if (reached > 0) enterSection(game, slot, cart, reached);
    RIDE_clatter(cart, slot, 0, volume::kWheels);
    RIDE_roll(cart, slot, 0, true);
    if (game_setup[game].demo) return;
    if (ride_outside.hasSight && ride_outside.hasSight(slot) && ride_outside.fireGun) ride_outside.fireGun(game, slot);
    if (ride_outside.showScore) ride_outside.showScore(game, slot);
    if (ride_outside.showTime) ride_outside.showTime(game, slot);
    if (cart.time_left <= 0) game_mode[game] = GameMode::GameEnd;
}

void CART_ride_driven(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    const int card = seatOf(game);
    if (CART_step_driven(game, slot) > 0) {
        RIDE_land_and_score(cart, card);
        RIDE_create_baddies(cart.section, listOwner(game), slot, cart, 0, kAddAndRemove, 1);
    }
    RIDE_clatter(cart, card, 1, volume::kDrivenWheels);
    RIDE_roll(cart, card, 1, false);
}

void CART_ride_partner(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    if (CART_step_partner(game, slot) <= 0) return;
    RIDE_land_and_score(cart, seatOf(game));
    for (const int side : {0, 1}) {
        createBaddies(cart.side_section[(cart.track_side + side) & 1], game, slot, cart, 0, 1);
    }
    for (WORLDNODE*& side : cart.side_section) {
        if (side && side->next[0]) side = side->next[0];
    }
}

void CART_process(INT32 game) {
    hit_cry = {0, 0};
    for (int slot = 0; slot < kCartSlots; ++slot) {
        const CART* cart = cartOf(game, slot);
        if (!cart || !cart->section || !cart->aim) continue;  // not placed on a track: nothing to ride
        const CartMode mode = game_setup[game].slot[slot].mode;
        if (mode == CartMode::Rider) CART_ride_human(game, slot);
        if (mode == CartMode::Driven) CART_ride_driven(game, slot);
        if (mode == CartMode::Partner) CART_ride_partner(game, slot);
        if (mode == CartMode::FollowedRider) CART_ride_watched(game, slot);
        if (mode == CartMode::FollowedDriven) CART_ride_watched_driven(game, slot);
        if (ride_outside.hasWeeman && ride_outside.hasWeeman(game, slot)) ride_outside.weemanProcess(game, slot);
        CART_bump(game, slot);
        if (mode == CartMode::Rider || mode == CartMode::Driven) CART_ride_event(game, slot);
    }
    cries();
    const CART* one = cartOf(game, 0);
    const CART* two = cartOf(game, 1);
    if (one && two) TXT_PrintAt(game == first_game ? 1 : 41, 13, "Tracks :- %d %d", one->track_side, two->track_side);
}

void CART_set_priority(INT32 game) {
    const int channel = seatOf(game);
    for (int slot = 0; slot < kCartSlots; ++slot) {
        CART& cart = *cartOf(game, slot);
        if (!cart.part[0].defined || !cart.part[0].shown[channel] || !cart.section) continue;
        const QRCVEC d = cart.track_pos - (ride_outside.eyeOf ? ride_outside.eyeOf(game) : QRCVEC{});
        const FLOAT32 up = d.x * cart.dir_up.x + d.y * cart.dir_up.y + d.z * cart.dir_up.z;
        const INT32 priority = cart.section->priority + (up < 0 ? 1 : 0);
        if (ride_outside.hasWeeman && ride_outside.hasWeeman(game, slot))
            ride_outside.weemanPriority(game, slot, priority);
        const int parts = ride_outside.figureParts ? ride_outside.figureParts(cart.mantype) : 0;
        for (int k = 0; k < parts; ++k) {
            GAMEOBJ& part = cart.part[k];
            if (!part.defined) continue;
            if (game == first_game) {
                part.model.priority = priority;
                OBJ_set_model(&part, PIX_MODEL_OTHER);
            } else {
                PRIORITY_queue(part.index, priority);
            }
        }
    }
}

void SEAT_flash_red(INT32 slot) { background_colour[slot & 1] = {255.0f, 0, 0}; }

}  // namespace korva
