#include "games/PLH/scene/effects.h"

#include <cmath>
#include <numbers>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/side_table.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/shot_state.h"
#include "games/PLH/world/world.h"
#include "games/shared/chance.h"
#include "games/shared/geometry.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr int kBackOffSteps = 500;
constexpr FLOAT32 kBackOffStep = 50;
constexpr FLOAT32 kFarBelow = -10000, kFarAbove = 20000;  // beyond these a point is taken as it is
constexpr FLOAT32 kPuffLife = 1.5F;
constexpr FLOAT32 kPuffRise = 2000;  // a second
constexpr UINT8 kMovedAndTurned = PIX_MODEL_ROTATION | PIX_MODEL_POSITION;
constexpr INT32 kLowRoom = kStoreyHeight, kTallRoom = 2 * kStoreyHeight;  // ceilings
constexpr FLOAT32 kPartFall = 200;                                        // off a part's upward speed, each tick
constexpr FLOAT32 kSpinRate = 0.5F;

// A puff's brightness and size as its life runs out, by the time it has left.
struct PuffLook {
    FLOAT32 below;
    UINT8 brightness;
    FLOAT32 size;
};
constexpr PuffLook kPuffLooks[] = {{0.3F, 50, 80},   {0.6F, 150, 100}, {0.9F, 215, 200},
                                   {1.2F, 225, 250}, {1.5F, 235, 300}, {1.8F, 245, 350}};
constexpr PuffLook kFreshPuff{0, 255, 400};

// The two pictures of the puffs and of the cross-hairs, as start-up loaded them into the records.
struct Images {
    INT32 first = -1, second = -1;
};
Images puffImages, crossHairImages;

void rememberImages() {
    if (puffImages.first < 0) puffImages = {Hud.puffs[0].bitmap, Spare.smoke2};
    if (crossHairImages.first < 0) crossHairImages = {Hud.aimMarkers[0].bitmap, Spare.crossHair1};
}

bool isModel(int model) { return model >= 0 && model < kModelEntries; }

QRCVEC positionOf(int model) { return ModelAt(model).model.mat.row(QRCMAT::Position); }

void moveModel(int model, QRCVEC at, INT32 section) {
    ModelEntry& entry = ModelAt(model);
    entry.model.mat.setRow(QRCMAT::Position, at);
    entry.section = INT16(section);
    CurGame->ModelDirty[model] |= kMovedAndTurned;
}

const MapCell* cellUnder(FLOAT32 x, FLOAT32 y) {
    const int gx = gridOf(x), gy = gridOf(y);
    return isOnGrid(gx, gy) ? &CurWorld().cell(gx, gy) : nullptr;
}

// Steps the point back along the shot until it stands in a room, between its floor and ceiling.
FlashPoint backOff(QRCVEC at) {
    const World& world = CurWorld();
    const FLOAT32 sinElevation = Shot.SinElevation;
    for (int step = 0; step < kBackOffSteps; ++step) {
        at.x -= kBackOffStep * Shot.MinusSinAzimuth;
        at.y -= kBackOffStep * Shot.CosAzimuth;
        at.z -= kBackOffStep * sinElevation;
        const INT16 section = world.sectionAt(gridOf(at.x), gridOf(at.y));
        if (section == kNoSection) continue;
        const MapCell& cell = world.MapCells[world.Sections[section].cell];
        const FLOAT32 floor = cell.Floor, ceiling = cell.roof();
        if ((at.z < floor && at.z > kFarBelow) || (at.z > ceiling && at.z < kFarAbove)) continue;
        at.z = std::fmin(std::fmax(at.z, floor), ceiling);
        return {true, at, section};
    }
    return {};
}

int flashModel(int ring) { return LevelEffects().flashes < 0 ? -1 : LevelEffects().flashes + ring; }

void startFlash(FLOAT32 delay, bool hitLook) {
    EffectState& effects = CurEffects();
    const FLOAT32 start = Now + std::fabs(delay);
    CurGame->FlashStart[effects.FlashRing] = hitLook ? -start : start;
    effects.FlashRing = INT8((effects.FlashRing + 1) % kFlashes);
}

const PuffLook& lookOf(FLOAT32 left) {
    for (const PuffLook& look : kPuffLooks)
        if (left < look.below) return look;
    return kFreshPuff;
}

void updatePuff(int index) {
    Puff& puff = Puffs[index];
    const int model = LevelEffects().puffs < 0 ? -1 : LevelEffects().puffs + index;
    if (Now > puff.EndTime) {
        puff.Active = 0;
        if (isModel(model)) HideModel(model, -1);
        return;
    }
    if (!isModel(model)) return;
    QRCVEC at = positionOf(model);
    at.z += FrameTime * kPuffRise;
    ModelAt(model).model.mat.setRow(QRCMAT::Position, at);
    const PuffLook& look = lookOf(puff.EndTime - Now);
    puff.Brightness = look.brightness;
    PIXBITMAP& picture = Hud.puffs[index];
    picture.dstdx = picture.dstdy = look.size;
    if ((static_cast<INT32>(Now * 4.0F) & 3) == 3) {
        puff.Frame ^= 1;
        picture.bitmap = puff.Frame ? puffImages.second : puffImages.first;
    }
    picture.transparency = puff.Brightness;
    CurGame->ModelDirty[model] |= PIX_MODEL_POSITION | PIX_MODEL_DATA;
}

void updatePart(Body& body, int part) {
    const int model = body.PartModels[part];
    if (!isModel(model)) return;
    QRCVEC at = positionOf(model);
    const MapCell* cell = cellUnder(at.x, at.y);
    const FLOAT32 floor = cell ? cell->Floor : 0;
    if (floor >= at.z) {
        if (body.Landed[part]) return;
        body.Landed[part] = 1;
        HideModel(model, -1);
        const FLOAT32 x = at.x + FLOAT32(games::randomBelow(2000) - 1000);
        const FLOAT32 y = at.y + FLOAT32(games::randomBelow(2000) - 1000);
        PlaceImpactFlash(x, y, 0, 0, kFlashAndPuff);
        return;
    }
    QRCVEC& velocity = body.PartVelocity[part];
    ModelEntry& entry = ModelAt(model);
    entry.model.mat.setRow(QRCMAT::Position, at + velocity * FrameTime);
    games::MAT_from_two_angles(entry.model.mat.m, body.Spin, body.Spin);
    CurGame->ModelDirty[model] |= kMovedAndTurned;
    velocity.z -= kPartFall;
}

int partsOf(const Body& body) {
    const ManType* type = isIndex(body.ManType, kManTypes) ? ManTypes[body.ManType].get() : nullptr;
    return type ? type->PartCount : 0;
}

}  // namespace

EffectState& EffectsOf(const GAMEDATA& game) {
    static SideTable<EffectState> effects("effects");
    return effects.of(game);
}

FlashPoint PlaceImpactFlash(FLOAT32 x, FLOAT32 y, FLOAT32 z, FLOAT32 delay, INT32 real) {
    rememberImages();
    const FlashPoint point = backOff({x, y, z});
    if (!point.placed) {
        CurEffects().FlashFailed = 1;
        return point;
    }
    const bool flash = real > kCrossHair;
    const int seat = Shot.ShotSource;
    int model = -1;
    if (flash) {
        model = flashModel(CurEffects().FlashRing);
    } else if (seat >= 0 && seat < kSeats && LevelEffects().aimMarkers >= 0) {
        model = LevelEffects().aimMarkers + seat;
    }
    if (real == kFlashAndPuff) SpawnPuff(point.at.x, point.at.y, point.at.z, point.section);
    if (isModel(model)) moveModel(model, point.at, point.section);
    if (flash) {
        startFlash(delay, delay < 0);
    } else if (isModel(model)) {
        Hud.aimMarkers[seat].bitmap = real == kCrossHair ? crossHairImages.first : crossHairImages.second;
        CurGame->ModelDirty[model] |= PIX_MODEL_DATA;
    }
    return point;
}

void RemoteImpactFlash(FLOAT32 x, FLOAT32 y, FLOAT32 z, FLOAT32 delay, INT32 signedSection) {
    const int model = flashModel(CurEffects().FlashRing);
    if (isModel(model)) moveModel(model, {x, y, z}, std::abs(signedSection));
    EffectState& effects = CurEffects();
    const FLOAT32 start = delay + Now;
    CurGame->FlashStart[effects.FlashRing] = signedSection < 0 ? -start : start;
    effects.FlashRing = INT8((effects.FlashRing + 1) % kFlashes);
}

void SpawnPuff(FLOAT32 x, FLOAT32 y, FLOAT32 z, INT32 section) {
    rememberImages();
    if (PuffIndex >= kPuffRecords) PuffIndex = 0;
    Puff& puff = Puffs[PuffIndex];
    puff = {x, y, z, 0, 255, Now + kPuffLife, 1, section};
    const int model = LevelEffects().puffs < 0 ? -1 : LevelEffects().puffs + PuffIndex;
    if (isModel(model)) {
        moveModel(model, {x, y, z}, section);
        Hud.puffs[PuffIndex].bitmap = puffImages.first;
        ShowModel(model, -1);
    }
    ++PuffIndex;
}

void UpdatePuffs() {
    for (int index = 0; index < kPuffRecords; ++index)
        if (Puffs[index].Active) updatePuff(index);
}

void BodyExplode(INT32 index) {
    Body& body = BodyAt(index);
    if (body.Exploding) return;
    body.Exploding = 1;
    FLOAT32 upward = 0;
    for (int part = 0; part < partsOf(body); ++part) {
        const int model = body.PartModels[part];
        const MapCell* cell = isModel(model) ? cellUnder(positionOf(model).x, positionOf(model).y) : nullptr;
        const INT32 ceiling = cell ? cell->Ceiling : 0;
        if (ceiling == kLowRoom) upward = 300;
        if (ceiling == kTallRoom) upward = 600;
        const FLOAT32 vx = FLOAT32(games::randomBelow(16) * 60);
        const FLOAT32 vy = FLOAT32(games::randomBelow(16) * 60);
        const FLOAT32 vz = FLOAT32(games::randomBelow(16)) * upward;
        QRCVEC velocity{vx, vy, vz};
        if (part > 0 && body.PartVelocity[part - 1].x > 0) velocity.x = -velocity.x;
        if (part > 0 && body.PartVelocity[part - 1].y > 0) velocity.y = -velocity.y;
        body.PartVelocity[part] = velocity;
        body.Landed[part] = 0;
    }
}

void UpdateExplosions() {
    const World& world = CurWorld();
    for (int k = 0; k < world.EnemyCount; ++k) {
        const int index = world.EnemyBodies[k];
        if (index < 0 || index >= kBodies) continue;
        Body& body = BodyAt(index);
        if (!body.Exploding) continue;
        for (int part = 0; part < partsOf(body); ++part) updatePart(body, part);
        body.Spin += FrameTime * kSpinRate;
        if (body.Spin >= kPi) body.Spin -= 2 * kPi;
    }
}

}  // namespace plh
