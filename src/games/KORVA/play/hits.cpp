// What a shot does to the baddy that it hits: the score, the damage of those that take several hits with their pain
// cries and damage bar, death and its debris, and the spark at the point hit.
#include <algorithm>

#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/sounds.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/damage_bars.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/sound.h"
#include "games/shared/chance.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

constexpr QRCVEC kFlung{5000, 5000, 5000}, kFlungUp{5000, 5000, 10000};  // times the shot's direction

// Those that take several hits. The higher step counts where the hit lies above the named part.
struct ManyHits {
    BaddyKind kind;
    INT32 points;
    int heightPart;  // -1: every hit takes the lower step
    FLOAT32 high, low;
    FLOAT32 most;
    INT8 lastMode;      // when the damage reaches the most
    bool dies;          // the kill line plays when it does
    INT16 bar;          // the damage bar's full length, 0 none
    INT8 survivorMode;  // given by a hit that leaves it standing, -1 none
    QRCVEC spark;       // the spark's velocity, times the shot's direction
};

constexpr ManyHits kManyHits[] = {
    {BaddyKind::Ghoul, 500, 1, 2, 1, 10, 4, true, 10, -1, kFlungUp},
    {BaddyKind::SecondGhoul, 500, 1, 2, 1, 10, 4, true, 10, -1, kFlungUp},
    {BaddyKind::Dragon, 500, -1, 1, 1, 10, 2, true, 10, 3, kFlungUp},
    {BaddyKind::Demon, 100, 7, 4, 2, 10, 1, false, 0, -1, kFlung},
    {BaddyKind::Devil, 500, 14, 2, 1, 20, 1, true, 20, -1, kFlungUp},
    {BaddyKind::Goblin, 100, 1, 4, 2, 10, 1, false, 10, -1, kFlungUp},
};

constexpr FLOAT32 kScoresWhileBelow = 10;  // a baddy of several hits scores only until its damage reaches this
constexpr INT8 kDevilFleeing = 2;          // a devil in this mode keeps it when it dies

struct Hit {
    int game, slot, list;
    BADDY& baddy;
    QRCVEC at;
    QRCVEC shot;  // from the rider to the point hit, of length 1
};

BADDY* findBaddy(int list, INT32 id) {
    for (BADDY* baddy = baddy_list[list & 3]; baddy; baddy = baddy->next)
        if (baddy->id == id) return baddy;
    return nullptr;
}

QRCVEC scaled(QRCVEC v, QRCVEC scale) { return {v.x * scale.x, v.y * scale.y, v.z * scale.z}; }

void score(const Hit& hit, INT32 points) { cartOf(hit.game, hit.slot)->score += points; }

void effect(const Hit& hit, QRCMAT record, QRCVEC velocity, INT16 type) {
    shrap_list[hit.list] = SHRAP_create(INT16(hit.game), shrap_list[hit.list], &record, velocity, type);
}

// Debris from the pose of the baddy's first part.
void burst(const Hit& hit, QRCVEC scale, INT16 type) {
    effect(hit, hit.baddy.part[0].model.mat, scaled(hit.shot, scale), type);
}

// An effect at a point, with up to three numbers for it.
void at(const Hit& hit, QRCVEC where, QRCVEC scale, INT16 type, QRCVEC numbers = {}) {
    QRCMAT record{};
    record.setRow(QRCMAT::Right, numbers);
    record.setRow(QRCMAT::Position, where);
    effect(hit, record, scaled(hit.shot, scale), type);
}

void spark(const Hit& hit, QRCVEC scale) { at(hit, hit.at, scale, kShrapSpark); }

void kill(const Hit& hit) {
    BADDY_add_used(hit.list, &hit.baddy);
    hit.baddy.active = 0;
    const INT8 view = game_setup[hit.game].view;
    const int parts = std::clamp<int>(hit.baddy.part_count, 0, kBaddyParts);
    for (int channel = 0; channel < kSeats; ++channel) {
        if ((view & (1 << channel)) == 0) continue;
        for (int k = 0; k < parts; ++k)
            if (hit.baddy.part[k].defined) OBJ_hide(&hit.baddy.part[k], channel);
    }
}

void gotOne(int game) {
    const int seat = seatOf(game);
    if (player_sound_slot[seat] != -1) return;
    const UINT8 slot = SOUND_start(UINT8(game), sound::kGotOne, kAnyVoice, sound_volume[volume::kSpeech]);
    if (slot == kNoSlot) return;
    player_sound_slot[seat] = static_cast<INT8>(slot);
    player_sound_end[seat] = sound_card[seat].slot[slot].end_time;
}

void painCry(BADDY& baddy) {
    const int cry = sound::kPain + games::randomBelow(2);
    const QRCVEC from = baddy.part[1].model.mat.row(QRCMAT::Position);
    for (int channel = 0; channel < kSeats; ++channel) {
        if (!baddy.part[0].shown[channel]) continue;
        if (baddy.sound_slot[channel] != -1) SOUND_stop(UINT8(channel), UINT8(baddy.sound_slot[channel]));
        const UINT8 slot = SOUND_start_at(UINT8(channel), cry, kAnyVoice, kLoudest, &from, gun::kSoundRange);
        baddy.sound_slot[channel] = slot == kNoSlot ? INT8(-1) : INT8(slot);
        baddy.sound_end[channel] = slot == kNoSlot ? 0 : sound_card[channel].slot[slot].end_time;
    }
}

void takeHit(const Hit& hit, const ManyHits& rule) {
    BADDY& baddy = hit.baddy;
    if (baddy.damage < kScoresWhileBelow) score(hit, rule.points);
    const bool high = rule.heightPart >= 0 && hit.at.z > baddy.part[rule.heightPart].model.mat[QRCMAT::Position][2];
    baddy.damage += high ? rule.high : rule.low;
    if (cartOf(hit.game, hit.slot)->power_time > 0) baddy.damage += gun::kPowerGunExtra;
    if (baddy.damage >= rule.most) {
        baddy.damage = rule.most;
        const bool keepsMode = rule.kind == BaddyKind::Devil && baddy.mode == kDevilFleeing;
        if (!keepsMode) baddy.mode = rule.lastMode;
        if (rule.dies) gotOne(hit.game);
    } else {
        if (rule.survivorMode >= 0) baddy.mode = rule.survivorMode;
        painCry(baddy);
    }
    if (rule.bar > 0 && !camera_build) DAMAGE_bar_set(&baddy, INT16(baddy.damage), rule.bar);
}

const ManyHits* manyHitsOf(BaddyKind kind) {
    for (const ManyHits& rule : kManyHits)
        if (rule.kind == kind) return &rule;
    return nullptr;
}

// Four drops at the point hit, each set off from where the one before it was.
void furFlies(const Hit& hit) {
    score(hit, 50);
    QRCMAT record{};
    record[0][0] = 1;
    record.setRow(QRCMAT::Position, hit.at);
    const QRCVEC fur = hit.shot * hit.baddy.speed;
    for (int k = 0; k < 4; ++k)
        shrap_list[hit.list] = SHRAP_create(INT16(hit.game), shrap_list[hit.list], &record, fur, kShrapDrops);
}

// Those that burst at one hit into pieces of their figure.
struct Burst {
    BaddyKind kind;
    INT32 points;
    QRCVEC flung;  // zero: the pieces fly their own ways
    INT16 shrap;
    bool sparks;
};

constexpr Burst kBursts[] = {
    {BaddyKind::Skeleton, 100, kFlung, kShrapSkeleton, false},
    {BaddyKind::Bat, 100, kFlungUp, kShrapBat, true},
    {BaddyKind::Barrier, 50, kFlung, kShrapBarrier, true},
    {BaddyKind::Gargoyle, 100, kFlungUp, kShrapGargoyle, true},
    {BaddyKind::Rockman, 200, {}, kShrapRockman, false},
};

// The kinds that fall at one hit, and those that only show it.
bool singleHit(const Hit& hit) {
    BADDY& baddy = hit.baddy;
    for (const Burst& rule : kBursts) {
        if (rule.kind != baddy.kind()) continue;
        score(hit, rule.points);
        burst(hit, rule.flung, rule.shrap);
        kill(hit);
        if (rule.sparks) spark(hit, rule.flung);
        return true;
    }
    switch (baddy.kind()) {
        case BaddyKind::Rock:
            score(hit, 50);
            baddy.param_b = 0;
            at(hit, baddy.part[0].model.mat.row(QRCMAT::Position), {20, 1000, 2000}, kShrapRubble,
               {baddy.damage, 0, 0});
            kill(hit);
            return true;
        case BaddyKind::Switch:
            score(hit, 500);
            if (baddy.damage == 0) baddy.damage = 1;
            return true;
        case BaddyKind::PileRight:
        case BaddyKind::PileLeft:
            score(hit, 50);
            at(hit, hit.at, {1, 1000, 2500}, kShrapPile, {baddy.damage, 1, 0});
            return true;
        case BaddyKind::Wolf: furFlies(hit); return true;
        default: return false;
    }
}

// Kinds that a shot passes over without effect.
constexpr BaddyKind kUnmoved[] = {BaddyKind::BonusTime,   BaddyKind::RockEntry, BaddyKind::CobwebLeft,
                                  BaddyKind::CobwebRight, BaddyKind::Waterfall, BaddyKind::Buffer,
                                  BaddyKind::PowerUp,     BaddyKind::Korva};

}  // namespace

bool COLL_spent(const BADDY& baddy) {
    const ManyHits* rule = manyHitsOf(baddy.kind());
    return rule && baddy.damage >= rule->most;
}

void COLL_do_hits(INT16 game, INT16 slot, INT16 kind, INT32 id, const QRCVEC* hit, INT16 listGame) {
    if (kind != kAimBaddy) return;
    const bool known = game >= 0 && game < kGames && slot >= 0 && slot < kCartSlots && cartOf(game, slot);
    if (!known || listGame < 0 || listGame >= kGames) return;  // from an atom that names no cart here
    BADDY* baddy = findBaddy(listGame, id);
    if (!baddy) {
        if (!camera_build) MSG_print("Cannot find baddy %d (COLL_do_hits)", id);
        return;
    }
    QRCVEC shot = *hit - cartOf(game, slot)->part[1].model.mat.row(QRCMAT::Position);
    games::VEC_normalise(&shot);
    const Hit h{game, slot, listGame, *baddy, *hit, shot};
    if (singleHit(h)) return;
    if (const ManyHits* rule = manyHitsOf(baddy->kind())) {
        takeHit(h, *rule);
        spark(h, rule->spark);
        return;
    }
    for (BaddyKind unmoved : kUnmoved)
        if (baddy->kind() == unmoved) return;
    MSG_print("Unknown switch in update sight %d", int(baddy->mantype));
}

}  // namespace korva
