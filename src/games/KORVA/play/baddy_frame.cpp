#include "games/KORVA/play/baddy_frame.h"

#include <algorithm>

#include "games/KORVA/core/options.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/shared/geometry.h"

namespace korva::baddy {
namespace {

constexpr FLOAT32 kBarReach = 100000;  // a rider this near keeps the bar of a dying baddy until it has gone

}  // namespace

int figurePartsOf(BaddyKind kind) {
    if (!ride_outside.figureParts) return 0;
    return std::clamp(ride_outside.figureParts(static_cast<int>(kind)), 0, kBaddyParts);
}

int defineParts(BADDY& b, BaddyKind kind, int count, std::string_view failure, UINT32 update) {
    b.mantype = static_cast<UINT8>(kind);
    b.part_count = static_cast<INT8>(std::clamp(count, 0, kBaddyParts));
    bool failed = b.part_count == 0 || !ride_outside.figureModel;
    for (int k = 0; k < b.part_count && !failed; ++k) {
        b.part[k].spare = 0;
        failed = OBJ_define_model(&b.part[k], ride_outside.figureModel(b.mantype, k)) != 0;
    }
    if (failed) {
        for (GAMEOBJ& part : b.part)
            if (part.defined) OBJ_free(&part);
        MSG_print("%s", std::string(failure));
        return 1;
    }
    for (int k = 0; k < b.part_count; ++k) {
        b.part[k].model.priority = b.priority;
        OBJ_set_model(&b.part[k], update);
    }
    return 0;
}

void placeFirstPart(BADDY& b) {
    GAMEOBJ& part = b.part[0];
    games::MAT_from_angle(part.model.mat.m, b.heading);
    part.model.mat.setRow(QRCMAT::Position, b.position);
    part.model.priority = b.priority;
    OBJ_set_model(&part, kSendPlaced);
}

void sendAll(BADDY& b, UINT32 update) {
    for (int k = 0; k < b.part_count; ++k)
        if (b.part[k].defined) OBJ_set_model(&b.part[k], update);
}

CART* seatCart(int seat) { return cartOf(current_game, seat); }

INT16 pose(BADDY& b) { return baddy_outside.pose ? baddy_outside.pose(&b) : INT16(kPoseRunning); }

bool shownOn(const BADDY& b, int card) { return b.part[0].defined && b.part[0].shown[card]; }

FLOAT32 soundClock() { return ride_outside.soundClock ? ride_outside.soundClock() : 0; }
int volumeOf(int entry) { return ride_outside.volume ? ride_outside.volume(entry) : 0; }

void startSound(BADDY& b, int card, int sound, int volume, QRCVEC at) {
    startAtLevel(b, card, sound, volumeOf(volume), at);
}

void startAtLevel(BADDY& b, int card, int sound, int level, QRCVEC at) {
    if (!ride_outside.soundStartAt) return;
    const INT8 slot = ride_outside.soundStartAt(card, sound, -1, level, at, kSoundRange);
    b.sound_slot[card] = slot;
    if (slot >= 0 && ride_outside.soundEnd) b.sound_end[card] = ride_outside.soundEnd(card, slot);
}

void startWhereShown(BADDY& b, int sound, int volume, QRCVEC at) {
    for (int card = 0; card < kSeats; ++card)
        if (shownOn(b, card) && b.sound_slot[card] == kNoSound) startSound(b, card, sound, volume, at);
}

void playWhereShown(BADDY& b, int sound, int volume, QRCVEC at) {
    for (int card = 0; card < kSeats; ++card) {
        if (!shownOn(b, card)) continue;
        if (b.sound_slot[card] != kNoSound && ride_outside.soundStop) ride_outside.soundStop(card, b.sound_slot[card]);
        startSound(b, card, sound, volume, at);
    }
}

void fireWhereShown(const BADDY& b, int sound, int volume, QRCVEC at) {
    if (!ride_outside.soundStartAt) return;
    for (int card = 0; card < kSeats; ++card)
        if (shownOn(b, card)) ride_outside.soundStartAt(card, sound, -1, volumeOf(volume), at, kSoundRange);
}

void loopSound(BADDY& b, int sound, int volume, QRCVEC at, bool moves) {
    for (int card = 0; card < kSeats; ++card) {
        if (!shownOn(b, card)) continue;
        if (b.sound_slot[card] == kNoSound) {
            startSound(b, card, sound, volume, at);
            continue;
        }
        if (moves) BADDY_set_sound_pos(card, b.sound_slot[card], at);
        if (soundClock() >= b.sound_end[card]) b.sound_slot[card] = kNoSound;
    }
}

void followSounds(BADDY& b) {
    for (int card = 0; card < kSeats; ++card) {
        if (b.sound_slot[card] == kNoSound) continue;
        BADDY_set_sound_pos(card, b.sound_slot[card], b.position);
        if (soundClock() >= b.sound_end[card]) b.sound_slot[card] = kNoSound;
    }
}

void stopSounds(BADDY& b) {
    for (int card = 0; card < kSeats; ++card) {
        if (b.sound_slot[card] != kNoSound && ride_outside.soundStop) ride_outside.soundStop(card, b.sound_slot[card]);
        b.sound_slot[card] = kNoSound;
    }
}

void hideParts(BADDY& b) {
    for (int k = 0; k < b.part_count; ++k)
        for (int channel = 0; channel < kSeats; ++channel)
            if (b.part[k].defined && b.part[k].shown[channel]) OBJ_hide(&b.part[k], channel);
}

void hideOnView(BADDY& b) {
    const int view = game_setup[b.game & 3].view;
    for (int k = 0; k < b.part_count; ++k)
        for (int channel = 0; channel < kSeats; ++channel)
            if ((view & (1 << channel)) && b.part[k].defined && b.part[k].shown[channel]) OBJ_hide(&b.part[k], channel);
}

void die(BADDY& b, INT8 finalMode, bool viewOnly) {
    BADDY_add_used(b.game, &b);
    b.active = 0;
    b.mode = finalMode;
    if (b.dormant) return;
    if (viewOnly) {
        hideOnView(b);
    } else {
        hideParts(b);
    }
}

void debris(int type, const QRCMAT& at, QRCVEC vector, int seat, const BADDY* figure) {
    if (!baddy_outside.debris) return;
    const bool shared = game_setup[current_game].linked != 0;
    baddy_outside.debris(shared ? first_game : current_game, shared ? seat : current_game, type, &at, vector, figure);
}

void damageBarShow(BADDY& b, int channels) {
    if (!camera_build && baddy_outside.damageBarShow) baddy_outside.damageBarShow(&b, channels);
}

void damageBarFree(BADDY& b) {
    if (!camera_build && baddy_outside.damageBarFree) baddy_outside.damageBarFree(&b);
}

void damageBarFreeNear(BADDY& b) {
    if (camera_build) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        const CART* cart = seatCart(seat);
        if (!cart || !inStage(b, *cart) || !concerns(b, *cart) || !ridden(current_game, seat)) continue;
        if (space(cart->track_pos, b.position) < kBarReach) return damageBarFree(b);
    }
}

}  // namespace korva::baddy
