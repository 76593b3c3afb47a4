#include "games/PLH/play/hits.h"

#include <algorithm>
#include <cmath>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/core/side_table.h"
#include "games/PLH/defs/models.h"
#include "games/PLH/scene/effects.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/scene/speech.h"
#include "games/PLH/world/entities.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/shot_state.h"
#include "games/PLH/world/world.h"
#include "games/shared/chance.h"
#include "games/shared/wire.h"

namespace plh {
namespace {

constexpr FLOAT32 kHitLookDelay = -0.1F;
constexpr FLOAT32 kImmuneSeconds = 3.0F;
constexpr FLOAT32 kHoldFireSeconds = 6.0F;
constexpr FLOAT32 kRepeatTargetSeconds = 5.0F;
constexpr FLOAT32 kRemoteHitFlash = 20.0F;
constexpr FLOAT32 kFarthest = 1.0e6F;  // no point of a level lies this far out
constexpr INT32 kPickUpHeight = 260;   // above the floor
constexpr UINT8 kTargetRedrawBits = PIX_MODEL_ID | PIX_MODEL_PENS;
constexpr UINT16 kShotIconMode = 64;

struct EnemyScore {
    INT32 hit, killed;
};
constexpr std::array<EnemyScore, kEnemyTypes> kEnemyScores{
    {{10, 100}, {10, 30}, {10, 40}, {25, 100}, {25, 75}, {50, 500}, {25, 150}, {15, 60}, {20, 50}}};

enum Score : INT32 {
    ScoreBalloon = 75,
    ScorePickUpShot = 100,
    ScoreOwnTarget = 100,
    ScoreCommonTarget = 250,
    ScoreFinalTarget = 1000,
    ScoreSeatStruck = -100,
    ScoreSpecialEnemy = 25,    // for each step of its count
    ScoreComputerAtEnd = 150,  // for each level
};

// The sound events that hits make.
enum HitEvent : INT32 {
    EventPickUp = 74,
    EventEnemyStruck = 85,  // plus the enemy's type
    EventEnemyKilled = 95,  // likewise
    EventBalloonBurst = 109,
    EventOwnTarget = 113,
    EventStruck = 117,
    EventSeatStruck = 122,
    EventSeatStruckSecondVoice = 124,
    EventTargetShot = 131,
    EventKill = 133,
    EventItemBroken = 137,
};

QRCMAT at(QRCVEC point) {
    QRCMAT m = MAT_IDENTITY;
    m.setRow(QRCMAT::Position, point);
    return m;
}

QRCVEC modelPosition(int model) {
    return model >= 0 && model < kModelEntries ? ModelAt(model).model.mat.row(QRCMAT::Position) : QRCVEC{};
}

void soundAt(INT32 event, QRCVEC point) { PlayWorldSound(CurGame->SoundNumbers[event], kEverySeat, at(point)); }
void soundTo(INT32 event, int seat) { PlayPlayerSound(CurGame->SoundNumbers[event], seat); }

bool isHuman(int seat) { return (CurGame->SeatFlags[seat] & SeatInGame) != 0; }

// The seat that fired, or -1 for an enemy, a laser or a crash.
int shootingSeat() {
    return Shot.ShotKind == kSeatShot && Shot.ShotSource >= 0 && Shot.ShotSource < kSeats ? Shot.ShotSource : -1;
}

void addScore(int seat, INT32 points) {
    if (seat >= 0) CurGame->Score[seat] += points;
}

// The record that the current hit fills, or null once the tick's records are all taken.
HitRecord* recordToFill() {
    HitState& hits = CurHits();
    if (hits.RemoteHitCount < kMostRemoteHits) return &hits.RemoteHits[hits.RemoteHitCount];
    DebugPrint("RemoteHits full: a hit of game %i not sent\n", CurGame->GameNumber);
    return nullptr;
}

bool echoes() { return CurGame->NetworkGame || CameraFitted; }

// A flash of a hit; a real one that the other machines are to see takes the record's point.
void flashAt(QRCVEC point, FLOAT32 delay, INT32 real, bool echo) {
    const FlashPoint placed = PlaceImpactFlash(point.x, point.y, point.z, delay, real);
    if (!echo || real <= 0 || !placed.placed || CameraMachine) return;
    HitRecord* record = recordToFill();
    if (!record) return;
    record->x = placed.at.x;
    record->y = placed.at.y;
    record->z = placed.at.z;
    record->section = delay < 0 ? -placed.section : placed.section;
}

void fillRecord(const HitObject* object, QRCVEC impact) {
    HitRecord* record = recordToFill();
    if (!record) return;
    const World& world = CurWorld();
    *record = HitRecord{};
    record->game = CurGame->GameNumber;
    record->x = impact.x;
    record->y = impact.y;
    record->z = impact.z;
    record->section = world.sectionAt(gridOf(impact.x), gridOf(impact.y));
    record->type = object ? object->Type : -1;
    record->id = object ? object->Id : 0;
    record->sub = object ? object->Sub : 0;
    record->kind = Shot.ShotKind;
    record->source = Shot.ShotSource;
}

// A target shot for the first time: it turns to its shot look.
void markTargetShot(int owner, int slot, int look) {
    HitObjectPool& pool = CurHitObjects();
    TargetTable& targets = pool.Targets[owner];
    targets.TargetHit[slot] = 1;
    if (targets.TargetCount > 0) --targets.TargetCount;
    const int model = targets.TargetModel[slot];
    if (model < 0 || model >= kModelEntries) return;
    for (int pen = 0; pen < 3; ++pen) SetModelPen(model, pen, 0, 0, 0);
    ModelAt(model).model.id = ModelIdentifier(kShotTargetModels[look]);
    CurGame->ModelDirty[model] |= kTargetRedrawBits;
}

// The computer-played seat that fired goes over its plans again.
void rethinkShooter(int seat) {
    for (Entity& entity : CurEntities().Entities)
        if (entity.Type == kComputerPlayer && entity.Num == seat) entity.Decision_Cycle = 0;
}

// The seat's status display drops one target.
void showTargetTaken(int seat, bool remote) {
    if (!CurGame->seatActive(seat) || LevelEffects().targetIcons < 0) return;
    const int left = CurHitObjects().Targets[seat].TargetCount;
    if (left >= kOwnTargetsOfASeat) return;
    const int icon = LevelEffects().targetIcons + seat * kOwnTargetsOfASeat + left;
    if (remote) return HideModel(icon, seat);
    Hud.targetIcons[seat][left].mode = kShotIconMode;
    CurGame->ModelDirty[icon] |= PIX_MODEL_DATA;
}

void finalTargetShot(int seat, bool remote) {
    GAMEDATA& game = *CurGame;
    if (CurHitObjects().Targets[seat].TargetCount > 0) {
        if (!remote) QueueSpeech(seat, LineOwnTargetsFirst);
        return;
    }
    if (game.LevelWinner) return;
    addScore(seat, ScoreFinalTarget);
    game.LevelWinner = INT16(seat + 1);
    for (int other = 0; other < kSeats; ++other)
        if (!isHuman(other)) addScore(other, game.Level * ScoreComputerAtEnd + games::randomBelow(16) * 5);
}

// Another look at a target already shot, or at someone else's: only the announcer answers.
void targetAgain(int seat) {
    HitState& hits = CurHits();
    if (Now - hits.LastTargetTime[seat] > kRepeatTargetSeconds) Speak(seat, LineAlreadyShot);
}

void targetStruck(const HitObject& object, int seat, bool remote) {
    HitState& hits = CurHits();
    const int slot = object.TargetSlot;
    if (object.Sub == kFinalTarget) return finalTargetShot(seat, remote);
    if (object.Sub != kCommonTargets && object.Sub != seat) {
        if (!remote) Speak(seat, LineNotYourTarget);
        return;
    }
    const int owner = object.Sub;
    const bool fresh = slot >= 0 && slot < kTargetSlots && !CurHitObjects().Targets[owner].TargetHit[slot];
    if (fresh && owner == kCommonTargets) {
        addScore(seat, ScoreCommonTarget);
        markTargetShot(owner, slot, kCommonTargets);
        soundTo(EventPickUp, seat);
        if (!remote) soundTo(EventTargetShot, seat);
    } else if (fresh) {
        soundTo(EventOwnTarget, seat);
        if (!remote) soundTo(EventTargetShot, seat);
        addScore(seat, ScoreOwnTarget);
        markTargetShot(owner, slot, seat);
        rethinkShooter(seat);
        showTargetTaken(seat, remote);
    } else if (!remote) {
        targetAgain(seat);
    }
    if (!remote) hits.LastTargetTime[seat] = Now;
}

// The pick-up that a broken item leaves at the floor of the height it was struck at.
void dropPickUp(int model, QRCVEC impact, INT32 aboveFloor) {
    HitState& hits = CurHits();
    if (hits.DroppedCount < kMostDroppedItems) hits.DroppedItems[hits.DroppedCount++] = INT16(model);
    const int cx = gridOf(impact.x), cy = gridOf(impact.y);
    const int level = static_cast<int>(impact.z / FLOAT32(kStoreyHeight) + 1);
    ModelEntry& entry = ModelAt(model);
    entry.model.mat.setRow(QRCMAT::Position, {FLOAT32(cx * kCellSize), FLOAT32(cy * kCellSize),
                                              FLOAT32(floorOfStorey(level) + aboveFloor)});
    entry.section = CurWorld().sectionAt(cx, cy);
    entry.model.id = ModelIdentifier("coin");
    CurGame->ModelDirty[model] = kAllDirty;
    if (!isOnGrid(cx, cy)) return;
    CreateHitObject(HitItem, PickUpSub, model, cx, cy, level, 0);
    // The item was hidden as it broke; whoever sees its cell sees what it left.
    const MapCell& cell = CurWorld().cell(cx, cy);
    for (int seat = 0; seat < kSeats; ++seat)
        if (CurGame->seatActive(seat) && cell.Visible[unitOfConsole(CurGame->Console[seat])]) ShowModel(model, seat);
}

void itemStruck(INT16 index, int seat, INT32 real, bool echo, bool remote, const HitRecord* record) {
    HitObject& object = HitObjectAt(index);
    const QRCVEC impact =
        remote ? QRCVEC{record->x, record->y, record->z} : QRCVEC{object.ImpactX, object.ImpactY, object.ImpactZ};
    if (object.Sub == MarkerSub && !remote) {
        if (seat >= 0) CurGame->MarkerShot[seat] = 1;
        return;
    }
    if (remote)
        RemoteImpactFlash(record->x, record->y, record->z, 0, record->section);
    else
        flashAt(impact, kHitLookDelay, real, echo);
    if (object.Sub == BalloonSub) {
        object.TargetSlot = 1;
        if (seat >= 0) addScore(seat, ScoreBalloon);
        soundAt(EventBalloonBurst, impact);
        return;
    }
    const INT8 sub = object.Sub;
    const int model = object.Id;
    RemoveHitObject(index);
    if (sub == BreakableSub) {
        soundAt(EventItemBroken, impact);
        dropPickUp(model, impact, remote ? 0 : kPickUpHeight);
    } else if (sub == PickUpSub && seat >= 0) {
        addScore(seat, ScorePickUpShot);
    }
}

void debrisFlashes(const HitObject& object, INT32 real, bool echo, bool remote, INT32 section) {
    const QRCVEC centre = modelPosition(object.Id);
    const int band = std::max(1, object.ZHigh - object.ZLow);
    for (int flash = 0; flash < (remote ? 10 : 3); ++flash) {
        if (remote) {
            const FLOAT32 x = centre.x + FLOAT32(games::randomBelow(2000) - 1000);
            const FLOAT32 y = centre.y + FLOAT32(games::randomBelow(2000) - 1000);
            const FLOAT32 z = FLOAT32(object.ZLow + games::randomBelow(band));
            const FLOAT32 delay = FLOAT32(games::randomBelow(1024)) * 0.0009765625F;
            RemoteImpactFlash(x, y, z, delay, flash < 5 ? section : -section);
            continue;
        }
        const FLOAT32 delay = FLOAT32(games::randomBelow(512)) * 0.001953125F;
        const FLOAT32 z = FLOAT32(object.ZLow + games::randomBelow(band));
        const FLOAT32 y = centre.y + FLOAT32(games::randomBelow(2000) - 1000);
        const FLOAT32 x = centre.x + FLOAT32(games::randomBelow(2000) - 1000);
        flashAt({x, y, z}, delay, real, echo);
    }
}

void enemyStruck(INT16 index, int seat, INT32 real, bool echo, bool remote, INT32 section) {
    HitObject& object = HitObjectAt(index);
    const int type = std::clamp<int>(object.Sub, 0, kEnemyTypes - 1);
    const QRCVEC centre = modelPosition(object.Id);
    const int entity = object.EntityIndex;
    --object.HitPoints;
    object.Struck = 1;
    if (object.HitPoints > 0) {
        soundAt(EventEnemyStruck + type, centre);
        if (seat >= 0) addScore(seat, kEnemyScores[type].hit);
    } else if (object.BodyIndex < 0 || !BodyAt(object.BodyIndex).Exploding) {
        soundAt(EventEnemyKilled + type, centre);
        debrisFlashes(object, real, echo, remote, section);
        if (remote) {
            RemoveHitObject(index);
        } else {
            if (object.BodyIndex >= 0) BodyExplode(object.BodyIndex);
            RemoveBodyHitObject(index);
        }
        if (seat >= 0) {
            addScore(seat, kEnemyScores[type].killed);
            soundTo(EventKill, seat);
        }
    }
    if (entity >= 0 && entity < kEntities) CurEntities().Entities[entity].NextFireTime = Now + kHoldFireSeconds;
}

// The struck seat's body staggers, one way after the other.
void staggerLocally(int struck) {
    Body& body = BodyAt(struck);
    if (body.Action == HitBack || body.Action == HitLeft || body.Action == HitRight) return;
    UINT8& reaction = HitReaction[struck];
    if (reaction == 1) {
        SetBodyAnim(body, HitLeft);
        reaction = 3;
    } else if (reaction == 2) {
        SetBodyAnim(body, HitRight);
        reaction = 3;
    } else if (reaction == 3) {
        SetBodyAnim(body, HitBack);
        reaction = 1;
    }
}

// Replayed hits keep their own count of the stagger in the same byte.
void staggerRemotely(int struck) {
    Body& body = BodyAt(struck);
    UINT8& reaction = HitReaction[struck];
    if (reaction == 1) {
        SetBodyAnim(body, HitLeft);
        reaction = 0;
    } else if (reaction == 2) {
        SetBodyAnim(body, HitRight);
        reaction = 0;
    } else if (reaction == 0) {
        SetBodyAnim(body, HitBack);
        reaction = 1;
    }
}

void seatStruck(const HitObject& object, int seat, bool remote, QRCVEC impact) {
    GAMEDATA& game = *CurGame;
    HitState& hits = CurHits();
    const int struck = object.Id;
    if (struck < 0 || struck >= kSeats) return;
    if ((isHuman(struck) || seat < 0) && Now < hits.ImmuneUntil[struck]) return;
    hits.ImmuneUntil[struck] = Now + kImmuneSeconds;
    if (remote)
        staggerRemotely(struck);
    else
        staggerLocally(struck);
    soundAt(game.SeatFlags[struck] & SeatHasSecondVoice ? EventSeatStruckSecondVoice : EventSeatStruck, impact);
    if (game.seatActive(struck)) Speak(struck, LineHit);
    if (EntityTable& special = CurEntities(); special.SpecialEnemy == struck && seat >= 0) {
        const int count = special.SpecialCount + (game.NetworkGame && game.GameIsSlave ? 1 : 0);
        addScore(seat, ScoreSpecialEnemy * count);
        special.SpecialEnemy = -1;
    }
    if (remote && game.seatActive(struck) && game.HitTime[struck] < 1 && !CameraMachine)
        ChannelGamma[unitOfConsole(game.Console[struck])] = kRemoteHitFlash;
    if (seat >= 0) game.Score[struck] = std::max(0, game.Score[struck] + ScoreSeatStruck);
}

// What the aiming test finds: the announcer's hint, and whether the seat has seen a marker.
void aimedAt(const HitObject* object, int seat) {
    if (!object || seat < 0) return;
    const GAMEDATA& game = *CurGame;
    if (object->Type == HitTarget) {
        const TargetTable& own = CurHitObjects().Targets[seat];
        const bool finalOpen = object->Sub == kFinalTarget && own.TargetCount == 0 && game.LevelWinner == 0;
        const int slot = object->TargetSlot;
        const bool ownOpen = object->Sub == seat && slot >= 0 && slot < kTargetSlots && !own.TargetHit[slot];
        if (finalOpen || ownOpen) Speak(seat, LineOnTarget);
    } else if (object->Type == HitItem && object->Sub == MarkerSub) {
        CurGame->MarkerSeen[seat] = 1;
    }
}

void struckByType(INT16 index, int seat, INT32 real, bool echo, bool remote, const HitRecord* record) {
    const HitObject& object = HitObjectAt(index);
    const QRCVEC impact =
        remote ? QRCVEC{record->x, record->y, record->z} : QRCVEC{object.ImpactX, object.ImpactY, object.ImpactZ};
    switch (object.Type) {
        case HitItem: return itemStruck(index, seat, real, echo, remote, record);
        case HitEnemy: return enemyStruck(index, seat, real, echo, remote, remote ? record->section : 0);
        case HitPlayer: return seatStruck(object, seat, remote, impact);
        case HitScenery:
            if (!remote && seat >= 0 && CurGame->Level == 1) Speak(seat, LineNotTheScenery);
            return;
        case HitTarget:
            if (seat >= 0) targetStruck(object, seat, remote);
            return;
        default: return;
    }
}

// One hit record's fields as the wire carries them; reading checks each against what a game can hold.
void carry(games::Wire& wire, HitRecord& record) {
    wire.int32(record.game, 0, INT32(kGameNumbers - 1));
    wire.real(record.x, kFarthest);
    wire.real(record.y, kFarthest);
    wire.real(record.z, kFarthest);
    wire.int32(record.section, INT32(1 - kMostSections), INT32(kMostSections - 1));
    wire.oneOf(record.type,
               {-1, INT32(HitScenery), INT32(HitTarget), INT32(HitEnemy), INT32(HitPlayer), INT32(HitItem)});
    wire.int32(record.id, -1, INT32(kModelEntries - 1));
    wire.int32(record.sub, -1, INT32(BalloonSub));
    wire.int32(record.kind, 0, INT32(kEnemyTypes - 1));
    wire.int32(record.source, -1, INT32(kModelEntries - 1));
    wire.int32(record.spare, INT32_MIN, INT32_MAX);
    if (record.type == HitPlayer) wire.require(record.id >= 0 && record.id < kSeats);
    if (record.type == HitTarget) wire.require(record.sub >= 0 && record.sub <= kFinalTarget);
    if (record.type == HitEnemy) wire.require(record.sub >= 0 && record.sub < kEnemyTypes);
    if (record.kind == kSeatShot) wire.require(record.source >= 0 && record.source < kSeats);
}

INT16 findObject(INT32 type, INT32 id) {
    const HitObjectPool& pool = CurHitObjects();
    for (int slot = 0; slot < kHitObjects; ++slot)
        if (pool.HitObjectUsed[slot] && pool.HitObjects[slot].Type == type && pool.HitObjects[slot].Id == id)
            return INT16(slot);
    return kNoHitObject;
}

}  // namespace

HitState& HitsOf(const GAMEDATA& game) {
    static SideTable<HitState> hits("hits");
    return hits.of(game);
}

void ResetHits(GAMEDATA& game) {
    HitState& hits = HitsOf(game);
    game.TrainingHits = {};
    game.MarkerSeen = game.MarkerShot = {};
    hits.ImmuneUntil = hits.LastTargetTime = {};
    hits.DroppedCount = 0;
}

void InstallHitHooks() {
    HitHooks.pickUpCollected = [](int seat) { soundTo(EventPickUp, seat); };
    HitHooks.crashed = [](INT16 object, int body) {
        if (HitObjectAt(object).Type != HitPlayer) return;  // enemies only brush past each other
        Shot.ShotSource = BodyAt(body).MainModel;
        ProcessHit(object, 1);
        AdvanceHitRecord();
    };
}

INT32 EnemyHitScore(int enemyType) { return kEnemyScores[std::clamp(enemyType, 0, kEnemyTypes - 1)].hit; }
INT32 EnemyKillScore(int enemyType) { return kEnemyScores[std::clamp(enemyType, 0, kEnemyTypes - 1)].killed; }

std::array<UINT8, kHitRecordBytes> EncodeHitRecord(const HitRecord& record) {
    games::Wire wire;
    HitRecord copy = record;
    carry(wire, copy);
    std::array<UINT8, kHitRecordBytes> bytes{};
    std::ranges::copy(wire.bytes().first(kHitRecordBytes), bytes.begin());
    return bytes;
}

std::optional<HitRecord> DecodeHitRecord(std::span<const UINT8> bytes) {
    if (bytes.size() < kHitRecordBytes) return std::nullopt;
    games::Wire wire(bytes.first(kHitRecordBytes));
    HitRecord record;
    carry(wire, record);
    if (!wire.ok()) return std::nullopt;
    return record;
}

void AdvanceHitRecord() {
    HitState& hits = CurHits();
    if (hits.RemoteHitCount < kMostRemoteHits) ++hits.RemoteHitCount;
}

void ProcessHit(INT16 index, INT32 real) {
    GAMEDATA& game = *CurGame;
    const bool echo = echoes();
    const HitObject* object = index == kNoHitObject ? nullptr : &HitObjectAt(index);
    const QRCVEC impact =
        object ? QRCVEC{object->ImpactX, object->ImpactY, object->ImpactZ} : QRCVEC{Shot.ShotX, Shot.ShotY, Shot.ShotZ};
    const int seat = shootingSeat();
    if (game.Level == 0 && real == 1 && seat >= 0) {
        INT32& training = game.TrainingHits[seat];
        training = std::clamp(training + (object ? 1 : -1), -127, 127);
    }
    const bool solid = object && object->Type != HitScenery;
    if (real == 0 && solid) real = kCrossHairOnTarget;
    if (real == 1 && !CameraMachine && echo) fillRecord(object, impact);
    if (!isCloseRange(Shot.ShotKind)) flashAt(impact, real == 1 && solid ? kHitLookDelay : 0, real, echo);
    if (real < 1) return aimedAt(object, seat);
    if (!object) return;
    if (Shot.ShotKind != kLaserShot) soundAt(EventStruck, impact);
    struckByType(index, seat, real, echo, false, nullptr);
}

void RemoteHit(const HitRecord& record) {
    GAMEDATA* game = GetGame(record.game);
    if (!game) return;
    CurGame = game;
    if (record.type == HitItem && record.sub == MarkerSub && game->Level == 0) return;
    INT16 index = kNoHitObject;
    if (record.type != -1) {
        index = findObject(record.type, record.id);
        if (index == kNoHitObject) {
            DebugPrint("Remote HitObj Lost! Type[%d][%d]\n", record.type, record.id);
            return;
        }
    }
    Shot.ShotKind = record.kind;
    Shot.ShotSource = record.source;
    if (!isCloseRange(record.kind)) RemoteImpactFlash(record.x, record.y, record.z, 0, record.section);
    if (index == kNoHitObject) return;
    if (record.kind != kLaserShot) soundAt(EventStruck, {record.x, record.y, record.z});
    struckByType(index, shootingSeat(), 1, false, true, &record);
}

}  // namespace plh
