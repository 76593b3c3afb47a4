// The ride events that baddies and effects post into a cart, handled once a pass after its ride step, and the
// cries of a rider who was hit.
#include "games/KORVA/defs/ride_sounds.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "pc/runtime.h"

namespace korva {

void announce(int game, int sound);

namespace {

constexpr FLOAT32 kPickUpSeconds = 15, kShieldSeconds = 8;
constexpr INT32 kPickUpPoints = 1000;
constexpr FLOAT32 kFighterSpeed = 4000, kQuakeSpeed = 6000;
constexpr int kFullVolume = 127;
constexpr int kFlames = 12;  // the effect of a rider caught by fire

INT8 startOn(int card, int sound, int volume) {
    return ride_outside.soundStart ? ride_outside.soundStart(card, sound, -1, volume) : kNoSound;
}

void hitReaction(int slot, int sound) {
    SEAT_flash_red(slot);
    startOn(slot, sound, kFullVolume);
    hit_cry[slot] = 1;
}

struct Hit {
    CART& cart;
    int game, slot;
    bool rider;   // mode 1
    bool driven;  // mode 2
};

// A hit that stops the cart unless its shield is up; a rider flashes red and hears it.
void stopped(const Hit& hit, int sound, bool drivenGoesOn) {
    if (hit.cart.shield_time > 0) return;
    if (!(drivenGoesOn && hit.driven)) hit.cart.speed = 0;
    if (hit.rider) hitReaction(hit.slot, sound);
}

void blow(const Hit& hit) {
    if (hit.cart.shield_time > 0) return;
    if (!hit.driven) hit.cart.speed = 0;
    if (!hit.rider) return;
    startOn(hit.slot, sound::kBlow, ride_outside.volume ? ride_outside.volume(volume::kBlow) : kFullVolume);
    if (pc::rand() % 100 < 50) hit_cry[hit.slot] = 1;
}

void burnt(const Hit& hit) {
    if (hit.cart.shield_time > 0) return;
    if (!hit.driven) hit.cart.speed *= 0.7f;
    if (!hit.rider) return;
    if (ride_outside.createEffect) ride_outside.createEffect(hit.game, nullptr, nullptr, kFlames);
    hit_cry[hit.slot] = 1;
    startOn(hit.slot, sound::kRockmanHit, kFullVolume);
}

void release(CART& cart) {
    if (cart.ride_state == RideState::Stopped) cart.ride_state = RideState::Riding;
}

void pickUp(const Hit& hit, INT32 event) {
    CART& cart = hit.cart;
    const bool playing = hit.rider && game_mode[hit.game] == GameMode::Play;
    if (event == kPowerGunPickUp) {
        cart.power_time = kPickUpSeconds;
        if (playing && ride_outside.showPowerIcon) ride_outside.showPowerIcon(hit.game);
        if (playing) announce(hit.game, sound::kPowerGun);
    } else if (event == kTimePickUp) {
        cart.time_left += kPickUpSeconds;
        announce(hit.game, sound::kTime);
    } else {
        cart.shield_time = kShieldSeconds;
        if (playing && ride_outside.showShieldIcon) ride_outside.showShieldIcon(hit.game);
        if (playing) announce(hit.game, sound::kShield);
    }
    cart.score += kPickUpPoints;
}

// The events that may stay waiting: answers false when the event is to be kept.
bool handled(const Hit& hit, INT32 event) {
    CART& cart = hit.cart;
    switch (event) {
        case kFighterStriking:
            if (cart.shield_time > 0) return false;
            cart.speed = 0;
            cart.ride_state = RideState::Stopped;
            return true;
        case kEarthquake:
            cart.speed = kQuakeSpeed;
            release(cart);
            return false;
        default: return true;
    }
}

void handle(const Hit& hit, INT32 event) {
    CART& cart = hit.cart;
    switch (event) {
        case kNoEvent: return release(cart);
        case kSkeletonHit:
        case kSkeletonHitOld: return stopped(hit, sound::kSkeletonHit, true);
        case kBarrierHit: return stopped(hit, sound::kSkeletonHit, false);
        case kRockHit: return stopped(hit, sound::kRockHit, false);
        case kRockmanHit: return stopped(hit, sound::kRockmanHit, false);
        case kBlowLanded: return blow(hit);
        case kFighterNear:
            if (cart.shield_time <= 0)
                cart.speed = cart.speed > kFighterSpeed ? cart.speed - kFighterSpeed * frame_time : kFighterSpeed;
            return release(cart);
        case kFireballHit:
        case kDragonFireHit: return burnt(hit);
        case kMissileHit:
            if (cart.shield_time > 0) return;
            cart.speed *= 0.3f;
            if (hit.rider) hitReaction(hit.slot, sound::kRockmanHit);
            return;
        case kPowerGunPickUp:
        case kTimePickUp:
        case kShieldPickUp: return pickUp(hit, event);
        default: return;
    }
}

}  // namespace

// The seat's one announcement at a time: a new one cuts the last short.
void announce(int game, int sound) {
    const int seat = seatOf(game);
    if (player_sound_slot[seat] != kNoSound && ride_outside.soundStop)
        ride_outside.soundStop(seat, player_sound_slot[seat]);
    player_sound_slot[seat] = kNoSound;
    if (!ride_outside.soundStart) return;
    player_sound_slot[seat] = ride_outside.soundStart(game, sound, -1, ride_outside.volume(volume::kSpeech));
    if (player_sound_slot[seat] != kNoSound)
        player_sound_end[seat] = ride_outside.soundEnd(seat, player_sound_slot[seat]);
}

void CART_ride_event(INT32 game, INT32 slot) {
    CART& cart = *cartOf(game, slot);
    const CartMode mode = game_setup[game].slot[slot].mode;
    const Hit hit{cart, game, slot, mode == CartMode::Rider, mode == CartMode::Driven};
    const INT32 event = cart.event;
    if (event == kFighterStriking || event == kEarthquake) {
        if (handled(hit, event)) cart.event = kNoEvent;
        return;
    }
    handle(hit, event);
    cart.event = kNoEvent;
}

// A rider who was hit cries out, now and then, on the first stage always with the same cry.
void cries() {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!hit_cry[seat]) continue;
        const CART* cart = cartOf(first_game + seat, seat);
        const int r = cart && cart->stage == 0 ? 11 : pc::rand() % 80 + 20;
        const int cry = r < 50 ? (r > 20   ? sound::kCryHigh
                                  : r > 10 ? sound::kCryLow
                                           : sound::kCryLower)
                               : sound::kCries + pc::rand() % 3;
        if (player_sound_slot[seat] != kNoSound || !ride_outside.soundStart) continue;
        player_sound_slot[seat] = ride_outside.soundStart(seat, cry, -1, ride_outside.volume(volume::kSpeech));
        if (player_sound_slot[seat] != kNoSound)
            player_sound_end[seat] = ride_outside.soundEnd(seat, player_sound_slot[seat]);
    }
}

}  // namespace korva
