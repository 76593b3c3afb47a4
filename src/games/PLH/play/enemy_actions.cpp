#include "games/PLH/play/enemy_actions.h"

#include <cmath>
#include <cstdlib>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/play/ai.h"
#include "games/PLH/play/routes.h"
#include "games/PLH/play/shots.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/world.h"
#include "games/shared/chance.h"

namespace plh {
namespace {

constexpr UINT8 kTurnAwayStarts = 30, kTurnAwayTurning = 31;
constexpr FLOAT32 kTurnAwayAngle = 2.356194490192345F;  // three quarters of a half turn; a Spin turns right round
constexpr FLOAT32 kFacingWithin = 0.08F;
constexpr FLOAT32 kAttractTurnRate = kAiPi / 2, kTurnRate = 3 * kAiPi / 2;  // radians a second
constexpr INT32 kAtRoutePoint = 2499;                                       // of tactics 3, on each axis
constexpr INT32 kAtWayPoint = 1249;
constexpr INT32 kAttackReach = 49, kCloseAttack = 20;  // squared cells
constexpr INT32 kFlyLow = 2000, kFlyHigh = 3000;
constexpr INT32 kHeadRoom = 1000;
constexpr INT32 kClimbStep = 200;  // a tick
constexpr INT8 kBlockedTooOften = 10;
constexpr INT8 kFinalTargetLayer = -1;
constexpr FLOAT32 kEnemySpread = 0.1F, kPlayerSpread = 0.02F;
// A computer player's fire animation loops over its middle, and its shots leave only from there.
constexpr FLOAT32 kFireLoopFrom = 21, kFireLoopTo = 22, kFireLoopBack = 5, kFireWindowEnd = 20;

// Grid direction of each heading quadrant: 0 +y, 1 -x, 2 -y, 3 +x.
constexpr std::array<int, kDirections> kQuadrantDirections{North, West, South, East};

Entity& served() { return *CurEntity(); }
Body& bodyOf(const Entity& entity) { return BodyAt(entity.Num); }

QRCVEC modelPosition(int model) {
    if (model < 0 || model >= kModelEntries) return {};
    return ModelAt(model).model.mat.row(QRCMAT::Position);
}

// Where the entity's body model faces.
FLOAT32 headingOf(const Entity& entity) {
    if (entity.Model_ID < 0 || entity.Model_ID >= kModelEntries) return 0;
    const QRCMAT& mat = ModelAt(entity.Model_ID).model.mat;
    return HeadingTowards(0, 0, mat[1][0], mat[1][1]);
}

bool facing(FLOAT32 heading, FLOAT32 wanted) {
    const FLOAT32 difference = IntoHalfTurns(heading - wanted);
    return difference > -kFacingWithin && difference < kFacingWithin;
}

FLOAT32 belowHalfTurn(FLOAT32 bearing) { return bearing >= kAiPi ? bearing - 2 * kAiPi : bearing; }

FLOAT32 nextReaction(const Entity& entity) { return Now + valuesOf(entity).reactionPeriod + entity.CycleOffset; }

void endTask(Entity& entity) {
    entity.AI_Action = Idle;
    entity.TaskFlag = kEntityIdle;
    entity.Reaction_Cycle = 0;
}
void chooseTacticsAnew(Entity& entity) {
    endTask(entity);
    entity.Decision_Cycle = 0;
}
void idle(Entity& entity) {
    entity.AI_Action = Idle;
    entity.Reaction_Cycle = nextReaction(entity);
}

void turnTowards(Entity& entity, FLOAT32 heading, FLOAT32 bearing) {
    bearing = belowHalfTurn(bearing);
    entity.Act_Trn_D = IntoHalfTurns(heading - bearing) <= 0 ? 1 : -1;
    entity.Act_Trn_F = bearing;
    entity.AI_Action = Turn;
    entity.TaskFlag = kEntityBusy;
    entity.Reaction_Cycle = 0;
}

void changeHeight(Entity& entity, INT32 height, bool descend) {
    entity.AI_Action = ClimbOrDescend;
    entity.TargetHeight = height;
    entity.Descend = descend ? 1 : 0;
    entity.TaskFlag = kEntityBusy;
    entity.Reaction_Cycle = 0;
}

void fire(Entity& entity, FLOAT32 reactionCycle) {
    entity.AI_Action = FireAction;
    entity.Reaction_Cycle = reactionCycle;
    entity.TaskFlag = kEntityIdle;
}

// The turn-away after running into something overrides everything until its turn is done.
bool turningAway(Entity& entity, FLOAT32 heading) {
    Body& body = bodyOf(entity);
    if (body.TurnAway == kTurnAwayStarts) {
        const FLOAT32 angle = entity.Type == Spinner ? kAiPi : kTurnAwayAngle;
        entity.Act_Trn_D = 1;
        entity.Act_Trn_F = IntoHalfTurns(heading + angle);
        entity.AI_Action = Turn;
        body.TurnAway = kTurnAwayTurning;
        return true;
    }
    if (body.TurnAway != kTurnAwayTurning) return false;
    if (facing(heading, entity.Act_Trn_F)) {
        body.TurnAway = 0;
        entity.TaskFlag = kEntityIdle;
    }
    return true;
}

void carryOnWithTask(Entity& entity, FLOAT32 heading) {
    const bool going = entity.AI_Action == Turn ? !facing(heading, entity.Act_Trn_F)
                       : entity.AI_Action == ClimbOrDescend
                           ? (entity.Descend == 1 ? entity.TargetHeight < entity.Z : entity.TargetHeight > entity.Z)
                           : false;
    if (going) {
        entity.Reaction_Cycle = 0;
    } else {
        endTask(entity);
    }
}

// A flyer rises over a raised floor and ducks under a low ceiling, in its own cell or the next one ahead.
bool keepsFlightHeight(Entity& entity, int quadrant) {
    const World& world = CurWorld();
    int gx = gridOf(entity.X), gy = gridOf(entity.Y);
    const int direction = kQuadrantDirections[quadrant];
    for (int look = 0; look < 2; ++look, gx += kSteps[direction].dx, gy += kSteps[direction].dy) {
        if (!isOnGrid(gx, gy)) return false;
        const MapCell& cell = world.cell(gx, gy);
        if (cell.Ceiling != 0 && cell.Ceiling < entity.Z + kHeadRoom) {
            changeHeight(entity, cell.Ceiling - kHeadRoom, true);
            return true;
        }
        if (cell.Floor > entity.Z - kHeadRoom) {
            changeHeight(entity, cell.Floor + kHeadRoom, false);
            return true;
        }
    }
    return false;
}

void advance(Entity& entity, int quadrant, INT32 toX, INT32 toY) {
    entity.AI_Action = Advance;
    entity.Reaction_Cycle = nextReaction(entity);
    switch (quadrant) {
        case 0: entity.Act_Adv_X = 1, entity.Act_Adv_Y = toY; break;
        case 2: entity.Act_Adv_X = -1, entity.Act_Adv_Y = toY; break;
        case 1: entity.Act_Adv_X = toX, entity.Act_Adv_Y = -1; break;
        default: entity.Act_Adv_X = toX, entity.Act_Adv_Y = 1; break;
    }
}

void moveTowards(Entity& entity, FLOAT32 heading, INT32 toX, INT32 toY) {
    const FLOAT32 w = HeadingTowards(entity.X, entity.Y, FLOAT32(toX), FLOAT32(toY));
    const INT32 dx = INT32(FLOAT32(toX) - entity.X), dy = INT32(FLOAT32(toY) - entity.Y);
    if (!RoutePointInSight()) {
        // Its route's point went out of sight as it walked: it plans afresh from here, or it would choose the
        // same target again, keep the same route and stand for good.
        AI_FindRoute();
        return chooseTacticsAnew(entity);
    }
    if (std::abs(dx) <= kAtWayPoint && std::abs(dy) <= kAtWayPoint) {
        idle(entity);
        return AdvanceRoute();
    }
    if (!facing(heading, w)) return turnTowards(entity, heading, w);
    const int quadrant = static_cast<int>(w * 2 / kAiPi + 0.5F) % kDirections;
    if (valuesOf(entity).flying && keepsFlightHeight(entity, quadrant)) return;
    advance(entity, quadrant, toX, toY);
}

void attackInPlace(Entity& entity, FLOAT32 heading) {
    const INT32 d = AI_SeekPlayer(1);
    if (d < 1 || d > kAttackReach || !TargetInSight()) return idle(entity);
    const FLOAT32 b = HeadingTowards(entity.X, entity.Y, FLOAT32(entity.Tac_Mve_X), FLOAT32(entity.Tac_Mve_Y));
    if (!facing(heading, b)) return turnTowards(entity, heading, b);
    const bool climbsFirst =
        entity.Type != FlyBoy && entity.Type != 8 && d < kCloseAttack && valuesOf(entity).flying && entity.Z < kFlyLow;
    if (climbsFirst) return changeHeight(entity, kFlyLow, false);
    fire(entity, 0);
}

// A computer player going for a target walks the level's route table one cell at a time.
void wayPointFromRouteTable(const Entity& entity, INT32& wayX, INT32& wayY) {
    const GAMEDATA& game = *CurGame;
    const int gx = gridOf(entity.X), gy = gridOf(entity.Y);
    if (!isOnGrid(gx, gy) || entity.Num < 0 || entity.Num >= kSeats) return;
    const int layer = entity.Tac_Att_TgtID == kFinalTargetLayer ? kVaultLayer : entity.Tac_Att_TgtID;
    if (layer < 0 || layer >= kRouteLayers) return;
    const UINT8 step = game.RouteGrid[routeOffset(entity.Num, layer, cellIndex(gx, gy))];
    if (step >= kNoStep) return;
    wayX = (gx + kSteps[step].dx) * kCellSize;
    wayY = (gy + kSteps[step].dy) * kCellSize;
}

void approachAndAttack(Entity& entity, FLOAT32 heading) {
    const EnemyTypeValues& values = valuesOf(entity);
    INT32 wayX = entity.RouteX, wayY = entity.RouteY;
    if (entity.RouteX == kRouteEnd) wayX = entity.Tac_Mve_X, wayY = entity.Tac_Mve_Y;
    if (entity.Type == kComputerPlayer && entity.Tac_Att_TgtType == GoesForTarget)
        wayPointFromRouteTable(entity, wayX, wayY);
    const bool inRange = std::abs(FLOAT32(entity.Tac_Mve_X) - entity.X) < FLOAT32(values.attackRange) &&
                         std::abs(FLOAT32(entity.Tac_Mve_Y) - entity.Y) < FLOAT32(values.attackRange);
    if (inRange) {
        if (values.flying && entity.Z < kFlyLow) return changeHeight(entity, kFlyLow, false);
        if (values.flying && entity.Z > kFlyHigh) return changeHeight(entity, kFlyHigh, true);
        if (TargetInSight()) {
            const FLOAT32 b = HeadingTowards(entity.X, entity.Y, FLOAT32(entity.Tac_Mve_X), FLOAT32(entity.Tac_Mve_Y));
            if (!facing(heading, b)) return turnTowards(entity, heading, b);
            return fire(entity, Now + values.reactionPeriod);
        }
    }
    if (values.flying && entity.Z < kFlyLow) return changeHeight(entity, kFlyLow, false);
    moveTowards(entity, heading, wayX, wayY);
}

void goToRoutePoint(Entity& entity, FLOAT32 heading) {
    if (entity.RouteX == kRouteEnd) return chooseTacticsAnew(entity);
    const INT32 dx = INT32(FLOAT32(entity.RouteX) - entity.X), dy = INT32(FLOAT32(entity.RouteY) - entity.Y);
    if (std::abs(dx) <= kAtRoutePoint && std::abs(dy) <= kAtRoutePoint) return chooseTacticsAnew(entity);
    moveTowards(entity, heading, entity.RouteX, entity.RouteY);
}

void followRoute(Entity& entity, FLOAT32 heading) {
    if (entity.RouteX == kRouteEnd) return chooseTacticsAnew(entity);
    moveTowards(entity, heading, entity.RouteX, entity.RouteY);
}

void turnBody(Entity& entity, Body& body) {
    const FLOAT32 rate = CurGame->Attract ? kAttractTurnRate : kTurnRate;
    FLOAT32 r = IntoHalfTurns(body.Heading), s = entity.Act_Trn_F;
    if (entity.Act_Trn_D <= 0) {
        SetBodyAnim(body, TurnRight);
        if (r < s) s -= 2 * kAiPi;
        r = std::max(r - rate * FrameTime, s);
        if (r < -kAiPi) r += 2 * kAiPi;
    } else {
        SetBodyAnim(body, TurnLeft);
        if (r > s) s += 2 * kAiPi;
        r = std::min(r + rate * FrameTime, s);
        if (r >= kAiPi) r -= 2 * kAiPi;
    }
    body.Heading = r;
}

void eased(INT8& blockedShots) {
    if (blockedShots > 0) --blockedShots;
}

TRKREC shotAt(FLOAT32 azimuth, FLOAT32 elevation) {
    TRKREC shot{};
    shot.az = azimuth;
    shot.el = elevation;
    return shot;
}

FLOAT32 spread(FLOAT32 step) { return (FLOAT32(games::randomBelow(8)) - 3.5F) * step * 0.5F; }
FLOAT32 rise(FLOAT32 step) { return (FLOAT32(games::randomBelow(4)) - 1.0F) * step; }

void fireShot(Entity& entity, Body& body) {
    if (body.ManType >= kManTypes) return;
    if (body.Anim != ActionAnims[body.ManType][Fire]) return SetBodyAnim(body, Fire);
    if (entity.BlockedShots > kBlockedTooOften) {
        entity.Reaction_Cycle = 0;
        return;
    }
    if (entity.Type != kComputerPlayer) {
        if (Now < entity.NextFireTime) return;
        entity.NextFireTime = Now + valuesOf(entity).fireInterval;
        const FLOAT32 azimuth = body.Heading + spread(kEnemySpread);
        const FLOAT32 elevation = rise(kEnemySpread) + AimElevation();
        return TraceShot(shotAt(azimuth, elevation), entity.Type, entity.Model_ID, body.GunModel, 1);
    }
    GAMEDATA& game = *CurGame;
    if (body.AnimTime >= kFireLoopFrom && body.AnimTime < kFireLoopTo) body.AnimTime = kFireLoopBack;
    if (body.AnimTime < kFireLoopBack || body.AnimTime > kFireWindowEnd || Now < game.NextShotTime[entity.Num]) return;
    game.NextShotTime[entity.Num] = Now + kEnemyTypeValues[kComputerPlayer].fireInterval;
    const QRCVEC gun = modelPosition(body.GunModel);
    const FLOAT32 azimuth =
        HeadingTowards(gun.x, gun.y, FLOAT32(entity.Tac_Mve_X), FLOAT32(entity.Tac_Mve_Y)) + spread(kPlayerSpread);
    const FLOAT32 elevation = rise(kPlayerSpread) + AimElevation();
    TraceShot(shotAt(azimuth, elevation), kComputerPlayer, entity.Num, body.GunModel, 1);
}

// The flyer's own hit object rises and falls with it.
void changeFlightHeight(const Entity& entity, Body& body) {
    SetBodyAnim(body, Stand);
    HitObjectPool& pool = CurHitObjects();
    HitObject* object = nullptr;
    for (int slot = 0; slot < kHitObjects && !object; ++slot) {
        HitObject& candidate = pool.HitObjects[slot];
        if (pool.HitObjectUsed[slot] && candidate.Type == HitEnemy && candidate.Sub == entity.Type &&
            candidate.Id == entity.Model_ID)
            object = &candidate;
    }
    if (!object)
        FatalExitNow("Flyer MIA Idx[%d] SubT[%d] ID[%d]", CurEntityIndex, INT32(entity.Type), INT32(entity.Model_ID));
    const INT32 step = entity.Descend == 1 ? -kClimbStep : kClimbStep;
    body.BodyPos.z += FLOAT32(step);
    object->ZLow = INT16(object->ZLow + step);
    object->ZHigh = INT16(object->ZHigh + step);
    if (body.BodyPos.z < object->ZLow || body.BodyPos.z > object->ZHigh) {
        const INT32 half = (object->ZHigh - object->ZLow) >> 1;
        object->ZLow = INT16(INT32(body.BodyPos.z) - half);
        object->ZHigh = INT16(INT32(body.BodyPos.z) + half);
        DebugPrint("Flying critter Z-fix: %d\n", INT32(body.BodyPos.z));
    }
}

}  // namespace

void AI_Action() {
    Entity& entity = served();
    const FLOAT32 heading = headingOf(entity);
    if (turningAway(entity, heading)) return;
    if (entity.TaskFlag != kEntityIdle) return carryOnWithTask(entity, heading);
    SetRoutePoint();
    switch (entity.AI_Tactics) {
        case AttackInPlace: return attackInPlace(entity, heading);
        case GoToRoutePoint: return goToRoutePoint(entity, heading);
        case ApproachAndAttack: return approachAndAttack(entity, heading);
        default: return followRoute(entity, heading);
    }
}

void AI_ActivityControl() {
    Entity& entity = served();
    Body& body = bodyOf(entity);
    switch (entity.AI_Action) {
        case Advance:
            SetBodyAnim(body, Walk);
            eased(entity.BlockedShots);
            return entity.Type == kComputerPlayer ? MoveBody(entity.Num) : MoveEnemyBody(entity.Num);
        case Turn: return turnBody(entity, body);
        case Idle:
            SetBodyAnim(body, Stand);
            eased(entity.BlockedShots);
            entity.TaskFlag = kEntityIdle;
            return;
        case FireAction: return fireShot(entity, body);
        case ClimbOrDescend: return changeFlightHeight(entity, body);
        default: FatalExitNow("AI_ActivityControl:%i\n", INT32(entity.AI_Action));
    }
}

FLOAT32 AimElevation() {
    const Entity& entity = served();
    const int gx = (entity.Tac_Mve_X + kHalfCell) / kCellSize, gy = (entity.Tac_Mve_Y + kHalfCell) / kCellSize;
    if (!isOnGrid(gx, gy)) return 0;
    const HitObjectPool& pool = CurHitObjects();
    const HitObject* aimed = nullptr;
    INT16 index = CurWorld().cell(gx, gy).HitList;
    for (int walked = 0; index >= 0 && index < kHitObjects && walked < kHitObjects; ++walked) {
        aimed = &pool.HitObjects[index];
        if (aimed->Type == entity.Tac_Att_TgtType) break;
        index = aimed->Next;
    }
    if (!aimed) return 0;
    const FLOAT32 dx = FLOAT32(entity.Tac_Mve_X) - entity.X, dy = FLOAT32(entity.Tac_Mve_Y) - entity.Y;
    const FLOAT32 d = std::sqrt(dx * dx + dy * dy);
    const FLOAT32 z =
        FLOAT32(static_cast<INT32>(FLOAT32(aimed->ZLow + aimed->ZHigh) / 2 - modelPosition(bodyOf(entity).GunModel).z));
    return std::atan2(z, d);
}

}  // namespace plh
