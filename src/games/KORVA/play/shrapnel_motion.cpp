// The effects in motion: once a pass every piece of a game flies, falls, bounces, spins, animates or homes on its
// cart, and a piece whose time is up is removed.
#include <cmath>
#include <numbers>

#include "games/KORVA/play/shrapnel_pieces.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kFallsNoFaster = -5000, kStonesFallNoFaster = -20000;
constexpr QRCVEC kTumble{3 * kPi, 2 * kPi, kPi}, kRoll{kPi, kPi, kPi};  // radians a second
constexpr FLOAT32 kMissileSpeed = 20000;
constexpr QRCVEC kMissileAim{0, 0, 1000}, kFireAim{0, 0, 1300};  // over the cart's point
constexpr FLOAT32 kFullFire = 500, kFireGrowth = 1000;           // units, and units a second

QRCVEC& positionOf(SHRAP& piece) { return *reinterpret_cast<QRCVEC*>(piece.object.model.mat[QRCMAT::Position]); }

void fall(SHRAP& piece, FLOAT32 noFaster) {
    if (piece.velocity.z > noFaster) piece.velocity.z -= kGravity * frame_time;
}

void spin(SHRAP& piece, QRCVEC rate) {
    piece.spin += rate * frame_time;
    games::MAT_from_euler4(piece.object.model.mat.m, piece.spin.x, piece.spin.y, piece.spin.z);
}

void bounce(SHRAP& piece, FLOAT32 noFaster) {
    QRCVEC& at = positionOf(piece);
    at += piece.velocity * frame_time;
    if (at.z < piece.vector.z) {
        at.z = piece.vector.z;
        piece.velocity.z *= -0.5f;
    }
    fall(piece, noFaster);
}

void tumble(SHRAP& piece) {
    positionOf(piece) += piece.velocity * frame_time;
    fall(piece, kFallsNoFaster);
    spin(piece, kTumble);
}

void drop(SHRAP& piece) {
    const bool slow = piece.object.spare == kDropSlow;
    positionOf(piece) += piece.velocity * (slow ? 0.25f * frame_time : frame_time);
    fall(piece, kFallsNoFaster);
    if (slow) spin(piece, kTumble);
}

int firstFrameOf(INT16 type) {
    switch (type) {
        case kShrapSpark: return Bitmap::SparkFirst;
        case kShrapFlash: return Bitmap::FlashFirst;
        case kShrapFireball: return Bitmap::FireballFirst;
        default: return Bitmap::DragonFireFirst;
    }
}

// Answers whether the last frame has gone by; a looped animation never ends.
bool animate(SHRAP& piece, bool looped) {
    if (piece.timer > 0) return false;
    piece.timer = piece.frame_period;
    if (++piece.frame >= piece.frame_count) {
        if (!looped) return true;
        piece.frame = 0;
    }
    piece.object.bitmap->bitmap = bitmap_table[firstFrameOf(piece.type) + piece.frame].handle;
    OBJ_send_bitmap(&piece.object, PIX_UPDATE_ALL);
    return false;
}

void strikes(SHRAP& piece, INT32 event) {
    if (CART* cart = SHRAP_target(piece)) cart->event = event;
    piece.timer = 0;
}

void homeFire(SHRAP& piece) {
    animate(piece, true);
    const QRCVEC d = kFireAim - piece.vector;
    const QRCVEC step = piece.velocity * frame_time;
    if (games::VEC_length(&step) >= games::VEC_length(&d)) {
        strikes(piece, piece.type == kShrapFireball ? kFireballHit : kDragonFireHit);
    } else {
        piece.vector += step;
    }
    positionOf(piece) = piece.vector + SHRAP_target_point(piece);
    PIXBITMAP& picture = *piece.object.bitmap;
    if (picture.dstdx >= kFullFire) return OBJ_set_model(&piece.object, kSendMatrix);
    picture.dstdx += kFireGrowth * frame_time;
    picture.dstdy = picture.dstdx;
    picture.dstoffx = picture.dstoffy = picture.dstdx * 0.5f;
    picture.update = PIX_UPDATE_ALL;
    OBJ_set_model(&piece.object, kSendGrown);
}

void homeMissile(SHRAP& piece) {
    const QRCVEC d = SHRAP_target_point(piece) + kMissileAim - positionOf(piece);
    const FLOAT32 distance = games::VEC_length(&d);
    const QRCVEC step = distance > 0 ? d / distance * (kMissileSpeed * frame_time) : QRCVEC{};
    if (games::VEC_length(&step) >= distance) {
        strikes(piece, kMissileHit);
    } else {
        positionOf(piece) += step;
    }
    OBJ_set_model(&piece.object, kSendMatrix);
}

void stepPiece(SHRAP& piece, bool& ended) {
    switch (piece.type) {
        case kShrapBarrier:
        case kShrapSkeleton:
        case kShrapBat:
        case kShrapGargoyle:
        case kShrapPlanks:
        case kShrapSplash: tumble(piece); break;
        case kShrapRubble:
        case kShrapPile:
            bounce(piece, kFallsNoFaster);
            spin(piece, kRoll);
            break;
        case kShrapRockman: bounce(piece, kFallsNoFaster); break;
        case kShrapFall: bounce(piece, kStonesFallNoFaster); break;
        case kShrapDrops: drop(piece); break;
        case kShrapBurst:
            positionOf(piece) += piece.velocity * frame_time;
            MAT_spin_z(&piece.object.model.mat, kPi * frame_time);
            break;
        case kShrapSpark:
        case kShrapFlash: ended = animate(piece, false); return;
        case kShrapFireball:
        case kShrapDragonFire: homeFire(piece); return;
        case kShrapMissile: homeMissile(piece); return;
        case kShrapSlashLeft:
        case kShrapSlashRight: SHRAP_slash_step(piece); return;
        default: MSG_print("Unknown shrapnel type"); return;
    }
    OBJ_set_model(&piece.object, kSendMatrix);
}

void followSounds(SHRAP& piece) {
    for (int channel = 0; channel < kSeats; ++channel) {
        INT8& slot = piece.sound_slot[channel];
        if (!piece.object.shown[channel] || slot < 0 || slot >= kSoundSlots) continue;
        sound_card[channel].slot[slot].position = positionOf(piece);
        if (sound_clock().time() >= piece.sound_end[channel]) slot = -1;
    }
}

void release(SHRAP* piece) {
    if (piece->object.defined) OBJ_free(&piece->object);
    delete piece;
}

}  // namespace

void SHRAP_process(INT16 game) {
    SHRAP** link = &shrap_list[game & 3];
    while (SHRAP* piece = *link) {
        piece->timer -= frame_time;
        bool ended = false;
        stepPiece(*piece, ended);
        followSounds(*piece);
        if (piece->timer > 0 && !ended) {
            link = &piece->next;
            continue;
        }
        *link = piece->next;
        release(piece);
    }
}

void SHRAP_free_all(INT16 game) {
    SHRAP*& head = shrap_list[game & 3];
    while (SHRAP* piece = head) {
        head = piece->next;
        release(piece);
    }
}

void SHRAP_clear_lists() { shrap_list.fill(nullptr); }

void SHRAP_retarget(INT16 from, INT16 listGame) {
    for (SHRAP* piece = shrap_list[listGame & 3]; piece; piece = piece->next)
        if (piece->target_game == from) piece->target_game = static_cast<INT8>(listGame);
}

void MAT_spin_z(QRCMAT* matrix, FLOAT32 angle) {
    const FLOAT32 c = std::cos(angle), s = std::sin(angle);
    for (int j = 0; j < 4; ++j) {
        const FLOAT32 a = (*matrix)[0][j], b = (*matrix)[1][j];
        (*matrix)[0][j] = c * a + s * b;
        (*matrix)[1][j] = c * b - s * a;
    }
}

}  // namespace korva
