// The making of effects: bursts, one piece for each part of a figure, and the single pieces: sparks, flashes,
// fireballs and slashes. Pieces are pushed at the head of the game's list.
#include "games/KORVA/play/shrapnel.h"

#include <algorithm>
#include <cmath>

#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/figures.h"
#include "games/KORVA/defs/sounds.h"
#include "games/KORVA/play/shrapnel_pieces.h"
#include "games/KORVA/scene/animation.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/shared/chance.h"
#include "games/shared/geometry.h"

namespace korva {
namespace {

using games::randomBelow;

constexpr FLOAT32 kBurstLife = 2, kLongLife = 4, kMissileLife = 3;  // seconds
constexpr FLOAT32 kFloorBelow = 500;                                // of the rubble's floor under the height given
constexpr FLOAT32 kRockmanFloor = 1200;

// How a burst's parts are placed, and from which of them.
enum class Placed { Parts, FirstPosed };

// Where the part hangs from a matrix: its offset turned by the rotation, plus the position.
QRCVEC hung(const QRCMAT& from, QRCVEC offset) {
    const QRCVEC origin = from.row(QRCMAT::Position);
    QRCVEC at;
    games::MAT_transform_point(from.m, &offset, &at, &origin);
    return at;
}

QRCMAT withoutRotation(const QRCMAT& record) {
    QRCMAT plain = MAT_IDENTITY;
    plain.setRow(QRCMAT::Position, record.row(QRCMAT::Position));
    return plain;
}

// One piece for each part of a figure from the first part given; answers the new head.
template <class Fill>
SHRAP* burstOf(ShrapMaker& maker, int figure, int firstPart, Fill fill, UINT32 send = kSendMatrix) {
    const MANTYPE* type = ANIM_mantype(figure);
    if (!type) return maker.head;
    for (int k = firstPart; k < std::min<int>(type->part_count, kFigureParts); ++k) {
        SHRAP* piece = maker.modelPiece(type->part[k].model);
        if (!piece) continue;
        piece->timer = kBurstLife;
        fill(*piece, *type, k);
        maker.push(piece, send);
    }
    return maker.head;
}

void placePart(SHRAP& piece, const QRCMAT& record, const MANTYPE& type, int k, Placed placed) {
    if (k == 0 && placed == Placed::FirstPosed) {
        piece.object.model.mat = record;
        return;
    }
    games::MAT_copy_rot(record.m, piece.object.model.mat.m);
    piece.object.model.mat.setRow(QRCMAT::Position, hung(record, type.part[k].offset));
}

// The bursts that fly apart about a velocity, spread or not: barriers, skeletons, bats, gargoyles.
SHRAP* flyApart(ShrapMaker& maker, const QRCMAT& record, QRCVEC v, int figure, int firstPart, bool spread) {
    const Placed placed = firstPart == 0 ? Placed::FirstPosed : Placed::Parts;
    return burstOf(maker, figure, firstPart, [&](SHRAP& piece, const MANTYPE& type, int k) {
        placePart(piece, record, type, k, placed);
        piece.velocity = spread ? randomSpread(v) : v;
    });
}

SHRAP* rockman(ShrapMaker& maker, const QRCMAT& record) {
    maker.playBefore(sound::kBurst, kLoudest, record.row(QRCMAT::Position));
    const FLOAT32 floor = record[QRCMAT::Position][2] - kRockmanFloor;
    return burstOf(maker, figure::kRockman, 0, [&](SHRAP& piece, const MANTYPE& type, int k) {
        placePart(piece, record, type, k, Placed::FirstPosed);
        piece.velocity = {FLOAT32(randomBelow(4000) - 2000), FLOAT32(randomBelow(1000) - 500),
                          FLOAT32(randomBelow(600))};
        piece.vector.z = floor;
    });
}

SHRAP* rubble(ShrapMaker& maker, const QRCMAT& record, QRCVEC v) {
    const FLOAT32 p0 = record[0][0], p1 = record[0][1], p2 = record[0][2];
    const bool chips = p1 != 0;
    const QRCMAT plain = withoutRotation(record);
    burstOf(maker, chips ? figure::kStoneChips : figure::kRock, 1, [&](SHRAP& piece, const MANTYPE& type, int k) {
        placePart(piece, plain, type, k, Placed::Parts);
        piece.velocity = chips ? v : randomSpread(v);
        piece.vector.z = p0 - kFloorBelow;
    });
    if (p2 == 0) {
        maker.playByRule(sound::kRubble, sound_volume[volume::kRubble], record.row(QRCMAT::Position), true);
    } else if (chips) {
        maker.playByRule(sound::kStoneChips, sound_volume[volume::kRubble], {}, false);
    }
    return maker.head;
}

SHRAP* pile(ShrapMaker& maker, const QRCMAT& record, QRCVEC v) {
    const FLOAT32 floor = record[0][0] - kFloorBelow;
    const QRCMAT plain = withoutRotation(record);
    burstOf(maker, record[0][1] == 0 ? figure::kBones : figure::kRubble, 0,
            [&](SHRAP& piece, const MANTYPE& type, int k) {
                placePart(piece, plain, type, k, Placed::FirstPosed);
                piece.velocity = {FLOAT32(randomBelow(3000)) + v.x - 1500, FLOAT32(randomBelow(3000)) + v.y - 1500,
                                  FLOAT32(randomBelow(5000) - 2500)};
                piece.vector.z = floor;
            });
    maker.playByRule(sound::kRubble, sound_volume[volume::kRubble], record.row(QRCMAT::Position), true);
    return maker.head;
}

SHRAP* drops(ShrapMaker& maker, QRCMAT& record, QRCVEC v) {
    const bool near = record[0][0] != 0;
    QRCVEC& at = *reinterpret_cast<QRCVEC*>(record[QRCMAT::Position]);
    if (near) {
        at += QRCVEC{FLOAT32(randomBelow(100) - 50), FLOAT32(randomBelow(100) - 50), FLOAT32(randomBelow(50) - 25)};
    } else {
        at +=
            QRCVEC{FLOAT32(randomBelow(1000) - 500), FLOAT32(randomBelow(1000) - 500), FLOAT32(randomBelow(500) - 250)};
    }
    return burstOf(
        maker, figure::kWolfBits, 0,
        [&](SHRAP& piece, const MANTYPE& type, int k) {
            piece.object.model.mat = MAT_IDENTITY;
            piece.object.model.mat.setRow(QRCMAT::Position, at + type.part[k].offset);
            piece.velocity = randomSpread(v);
            piece.object.spare = near ? kDropSlow : kDropFast;
            piece.object.model.pen[0] = {255, 0, 0, piece.object.model.pen[0].flags};
        },
        kSendColoured);
}

SHRAP* splash(ShrapMaker& maker, const QRCMAT& record, QRCVEC v) {
    const int s = spreadOf(v);
    burstOf(
        maker, figure::kSparks, 0,
        [&](SHRAP& piece, const MANTYPE& type, int k) {
            piece.object.model.mat = MAT_IDENTITY;
            piece.object.model.mat.setRow(QRCMAT::Position, hung(record, type.part[k].offset));
            piece.velocity = {FLOAT32(randomBelow(500) - 250), FLOAT32(randomBelow(s)) + v.y - FLOAT32(s) * 0.5f,
                              FLOAT32(randomBelow(s))};
            piece.object.model.pen[0] = {0, 10, 255, piece.object.model.pen[0].flags};
        },
        kSendColoured);
    maker.playByRule(sound::kSplash, sound_volume[volume::kWaterfall], record.row(QRCMAT::Position), true);
    return maker.head;
}

SHRAP* fall(ShrapMaker& maker, const QRCMAT& record, QRCVEC v) {
    const FLOAT32 floor = record[0][0] - kFloorBelow;
    const QRCVEC from = record.row(QRCMAT::Position);
    return burstOf(maker, figure::kStoneChips, 0, [&](SHRAP& piece, const MANTYPE&, int) {
        const QRCVEC off{FLOAT32(randomBelow(20000) - 10000), FLOAT32(randomBelow(10000)),
                         FLOAT32(randomBelow(2000) - 1000)};
        piece.object.model.mat.setRow(QRCMAT::Position, from + off);
        piece.velocity = {0, 0, FLOAT32(randomBelow(2000)) + v.z};
        piece.timer = kLongLife;
        piece.vector.z = floor;
    });
}

// The devil's burst: each part turned as in a frame of its death and hung from its parent's piece.
SHRAP* devilBurst(ShrapMaker& maker, const QRCMAT& record, QRCVEC v) {
    maker.playBefore(sound::kGargoyleDeath, sound_volume[volume::kGargoyle], record.row(QRCMAT::Position));
    std::array<SHRAP*, kFigureParts> made{};
    const ANIMATION* animation = anim_table[anim::kDevilDeath].get();
    const int frame = static_cast<int>(v.x);
    const FLOAT32 s = std::sin(v.y), c = std::cos(v.y);
    return burstOf(maker, figure::kDevil, 0, [&](SHRAP& piece, const MANTYPE& type, int k) {
        made[k] = &piece;
        piece.velocity = {0, 0, 4000};
        piece.timer = kLongLife;
        const int parent = type.part[k].parent;
        const bool framed = animation && frame >= 0 && frame < int(animation->frames.size()) &&
                            k < int(animation->frames[frame].size());
        if (k == 0 || parent >= k || !made[parent] || !framed) {
            piece.object.model.mat = record;
            return;
        }
        games::MAT_rotate_sincos(&animation->frames[frame][k], s, c, piece.object.model.mat.m);
        piece.object.model.mat.setRow(QRCMAT::Position, hung(made[parent]->object.model.mat, type.part[k].offset));
    });
}

SHRAP* missile(ShrapMaker& maker, const QRCMAT& record, QRCVEC v) {
    const MANTYPE* type = ANIM_mantype(figure::kRockman);
    if (!type || type->part_count <= figure::kRockmanRockPart) return maker.head;
    SHRAP* piece = maker.modelPiece(type->part[figure::kRockmanRockPart].model);
    if (!piece) return maker.head;
    piece->object.model.mat = record;
    piece->timer = kMissileLife;
    piece->target_game = static_cast<INT8>(v.x);
    piece->target_seat = static_cast<INT8>(v.y);
    maker.push(piece, kSendMatrix);
    const QRCVEC at = record.row(QRCMAT::Position);
    maker.follow(*piece, sound::kThrownRock, sound_volume[volume::kThrownRock], at);
    return maker.head;
}

SHRAP* burst(ShrapMaker& maker, QRCMAT& record, QRCVEC v, INT16 type) {
    const QRCVEC at = record.row(QRCMAT::Position);
    switch (type) {
        case kShrapBarrier:
        case kShrapPlanks:
            flyApart(maker, record, v, figure::kBarrier, 1, type == kShrapBarrier);
            maker.playByRule(sound::kCoin, sound_volume[volume::kSplinters], at, true);
            return maker.head;
        case kShrapSkeleton:
            maker.playBefore(sound::kBurst, kLoudest, at);
            return flyApart(maker, record, v, figure::kSkeleton, 0, true);
        case kShrapBat:
            maker.playBefore(sound::kBatDeath, kLoudest, at);
            return flyApart(maker, record, v, figure::kBat, 0, true);
        case kShrapGargoyle:
            maker.playBefore(sound::kGargoyleDeath, sound_volume[volume::kGargoyle], at);
            return flyApart(maker, record, v, figure::kGargoyle, 0, true);
        case kShrapRockman: return rockman(maker, record);
        case kShrapRubble: return rubble(maker, record, v);
        case kShrapPile: return pile(maker, record, v);
        case kShrapDrops: return drops(maker, record, v);
        case kShrapSplash: return splash(maker, record, v);
        case kShrapFall: return fall(maker, record, v);
        case kShrapBurst: return devilBurst(maker, record, v);
        case kShrapMissile: return missile(maker, record, v);
        default: return singlePiece(maker, record, v, type);
    }
}

}  // namespace

SHRAP* SHRAP_create(INT16 game, SHRAP* list, QRCMAT* record, QRCVEC velocity, INT16 type) {
    ShrapMaker maker{game, list, type};
    QRCMAT none = MAT_IDENTITY;
    return burst(maker, record ? *record : none, velocity, type);
}

}  // namespace korva
