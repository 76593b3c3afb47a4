#include "games/PLH/world/movement.h"

#include <cmath>
#include <numbers>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/debug_switches.h"
#include "games/PLH/defs/lines.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"
#include "games/PLH/world/world_outside.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr int kLongestStep = 1000;
constexpr FLOAT32 kSeatReach = 3800, kEnemyReach = 7600;  // near another body: half of it keeps them apart
constexpr FLOAT32 kHostReach = 10000, kHostSpace = 5000;
constexpr FLOAT32 kCrateReach = 5000;
constexpr UINT8 kCrateTurnAway = 30;
constexpr int kBoostHold = 13, kLongBoostHold = 23;  // seconds of a boost left while the body is held
constexpr int kLongBoostLevel = 6;
constexpr INT16 kHeldSpeed = 10, kBoostSpeed = 10000, kBeginnerBoostSpeed = 8000, kTopSpeed = 6000;
constexpr INT16 kSpeedGain = 40;
constexpr FLOAT32 kMoveButtonHold = 0.3F;
constexpr FLOAT32 kRaisedGun = 0.78F;
constexpr FLOAT32 kFullStride = 1400;
constexpr UINT8 kSpinnerManType = 6;

QRCVEC modelAt(int model) { return ModelAt(model).model.mat.row(QRCMAT::Position); }

FLOAT32 intoTurn(FLOAT32 angle) {
    angle = std::fmod(angle, 2 * kPi);
    return angle < 0 ? angle + 2 * kPi : angle;
}

QRCVEC along(QRCVEC from, FLOAT32 heading, FLOAT32 distance) {
    return {from.x - distance * std::sin(heading), from.y + distance * std::cos(heading), from.z};
}

// Pushes the point out to `space` from the centre along the line through both, once within the box of `reach`.
bool pushOut(QRCVEC centre, FLOAT32 reach, FLOAT32 space, FLOAT32 nearest, QRCVEC& point) {
    const FLOAT32 dx = centre.x - point.x, dy = centre.y - point.y;
    if (std::fabs(dx) + std::fabs(dy) >= reach) return false;
    FLOAT32 distance = std::sqrt(dx * dx + dy * dy);
    if (distance >= space) return false;
    if (distance < 10) distance = nearest;
    point.x = centre.x - dx * space / distance;
    point.y = centre.y - dy * space / distance;
    return true;
}

bool inPlay(const Body& body) { return body.BodyClass != kBodyNotInUse && !body.Inactive && body.MainModel >= 0; }

// Every other body keeps the point away: seats by half of 3800, enemies by half of 7600. A spinner that comes
// that near runs into the body.
void keepClearOfBodies(int self, QRCVEC& point) {
    const BodyTable& bodies = BodiesOf(*CurGame);
    for (int other = 0; other < CurGame->BodyCount; ++other) {
        if (other == self || !inPlay(bodies[other])) continue;
        const FLOAT32 reach = other < kSeats ? kSeatReach : kEnemyReach;
        if (!pushOut(modelAt(bodies[other].MainModel), reach, reach / 2, reach / 2, point)) continue;
        if (bodies[self].ManType != kSpinnerManType) continue;
        INT16 struck = kNoHitObject;
        CrashTest(gridOf(point.x), gridOf(point.y), other, &struck);
        if (struck != kNoHitObject && HitHooks.crashed) HitHooks.crashed(struck, self);
    }
}

// A full crate in the section stops the body, which then turns away.
bool blockedByCrate(Body& body, int section, QRCVEC point) {
    const World& world = CurWorld();
    for (int i = 0; i < world.CrateModels.count; ++i) {
        const ModelEntry& crate = ModelAt(world.CrateModels.models[i]);
        const QRCVEC at = crate.model.mat.row(QRCMAT::Position);
        if (crate.section != section || std::fabs(at.x - point.x) + std::fabs(at.y - point.y) >= kCrateReach) continue;
        if (body.TurnAway == 0) body.TurnAway = kCrateTurnAway;
        return true;
    }
    return false;
}

INT16 seatSpeed(const Body& body, int seat) {
    const GAMEDATA& game = *CurGame;
    if (!game.seatActive(seat)) return kStartSpeed;
    if (body.BoostEndTime >= 0) {
        const FLOAT32 hold = game.Level == kLongBoostLevel ? kLongBoostHold : kBoostHold;
        if (body.BoostEndTime - Now > hold) return kHeldSpeed;
        return game.BeginnerFlag != 0 ? kBeginnerBoostSpeed : kBoostSpeed;
    }
    if (Now - game.LastMoveTime[seat] > kMoveButtonHold) return kStartSpeed;
    return std::min<INT16>(INT16(body.Speed + kSpeedGain), kTopSpeed);
}

FLOAT32 stepLength(const Body& body) {
    int step = static_cast<int>(FLOAT32(body.Speed) * FrameTime);
    if (body.Action == HitBack) step /= 4;
    step = std::min(step, kLongestStep);
    return CurGame->Attract ? FLOAT32(step) * 0.75F : FLOAT32(step);
}

// Where a person's step heads, by the move method the operator chose.
QRCVEC personTarget(const Body& body, int seat, FLOAT32 step) {
    const GAMEDATA& game = *CurGame;
    const int console = game.Console[seat] & 3;
    const TRKREC& hand = game.SeatTrackers[console][1];
    const QRCVEC from = body.BodyPos;
    switch (MoveMethod) {
        case TowardsHand: {
            const QRCVEC gun = body.GunModel >= 0 ? modelAt(body.GunModel) : from;
            const FLOAT32 dx = gun.x - from.x, dy = gun.y - from.y;
            const FLOAT32 length = std::sqrt(dx * dx + dy * dy);
            if (length == 0) return from;
            return {from.x + step * dx / length, from.y + step * dy / length, from.z};
        }
        case AlongGun:
        case AlongGunAligned: return along(from, hand.az + body.Heading, step);
        case HeadAndGun: {
            const FLOAT32 a = intoTurn(game.SeatTrackers[console][0].az + body.Heading);
            const FLOAT32 b = intoTurn(hand.az + body.Heading);
            const FLOAT32 low = std::min(a, b), difference = std::fabs(a - b);
            FLOAT32 heading = low + difference / 2;
            if (difference > kPi) heading -= kPi;
            if (hand.el > kRaisedGun) heading = low + kPi;
            return along(from, heading, step);
        }
        default: {
            const QRCMAT& view = SeatOf(seat).SeatView.mat;
            return {from.x + step * view[1][0], from.y + step * view[1][1], from.z};
        }
    }
}

// The body stood still, or only just moved, against walls that held it: once in the first second of every ten.
void reportStuck(int seat, const GridStep& step, QRCVEC from, FLOAT32 length) {
    if (std::fmod(Now, 10.0F) >= 1 || !world_outside.speak) return;
    const bool barely =
        step.allowed && std::fabs(step.point.x - from.x) + std::fabs(step.point.y - from.y) < length / 10;
    if ((step.blockedX && step.blockedY) || barely) world_outside.speak(seat, LineStuck);
}

// Right foot, then left, each heard by every seat from the foot.
void stepFeet(Body& body, int seat) {
    constexpr int kRightFoot = 11, kLeftFoot = 14;
    FLOAT32& last = CurGame->LastStepTime[seat];
    const FLOAT32 stride = std::min(kFullStride / std::max<FLOAT32>(body.Speed, 1), 1.0F);
    if (last <= 0 && Now > -last + 2 * stride) {
        last = Now;
        PlayWorldEvent(EventFootstepRight, kEverySeatHears, body.PartModels[kRightFoot]);
    } else if (last > 0 && Now > last + stride) {
        last = -last;
        PlayWorldEvent(EventFootstepLeft, kEverySeatHears, body.PartModels[kLeftFoot]);
    }
}

// The body takes the point, its cell and its section; so do its part models.
void standAt(Body& body, int index, QRCVEC point) {
    GAMEDATA& game = *CurGame;
    body.BodyPos.x = point.x;
    body.BodyPos.y = point.y;
    game.BodyGridX[index] = INT16(gridOf(point.x));
    game.BodyGridY[index] = INT16(gridOf(point.y));
    if (index < kSeats)
        MoveHitObject(0, index);
    else
        MoveHitObject(body.MainModel, -1);
    body.BodySection = CurWorld().sectionAt(game.BodyGridX[index], game.BodyGridY[index]);
    for (const INT32 model : body.PartModels)
        if (model >= 0 && model < kModelEntries) ModelAt(model).section = body.BodySection;
}

}  // namespace

void MoveBody(int index) {
    GAMEDATA& game = *CurGame;
    Body& body = BodyAt(index);
    const bool person = game.seatActive(index);
    body.Speed = seatSpeed(body, index);
    FLOAT32 length = stepLength(body);
    QRCVEC point;
    if (person) {
        point = personTarget(body, index, length);
    } else {
        if (body.Action == Fire) return;
        if (body.Action != Walk) length /= 32;
        point = along(body.BodyPos, body.Heading, length);
    }
    if (person || body.TurnAway == 0) keepClearOfBodies(index, point);
    GridStep step = StepOnGrid(CurWorld(), {body.ManType, true}, body.BodyPos, point, index);
    if (!isOnGrid(gridOf(point.x), gridOf(point.y))) return;
    reportStuck(index, step, body.BodyPos, length);
    const int host = CurWorld().HostModels[index];
    if (game.Induction && host >= 0) pushOut(modelAt(host), kHostReach, kHostSpace, kHostSpace, step.point);
    const int section = CurWorld().sectionAt(gridOf(step.point.x), gridOf(step.point.y));
    if (blockedByCrate(body, section, step.point)) step.allowed = false;
    const bool floored =
        section != kNoSection && CurWorld().cell(gridOf(step.point.x), gridOf(step.point.y)).Floor == 0;
    if (step.allowed && floored) standAt(body, index, step.point);
    stepFeet(body, index);
}

void MoveEnemyBody(int index) {
    Body& body = BodyAt(index);
    QRCVEC point = along(body.BodyPos, body.Heading, stepLength(body));
    keepClearOfBodies(index, point);
    GridStep step = StepOnGrid(CurWorld(), {body.ManType, false}, body.BodyPos, point, index);
    if (!step.allowed) return;
    const int section = CurWorld().sectionAt(gridOf(step.point.x), gridOf(step.point.y));
    if (blockedByCrate(body, section, step.point)) return;
    standAt(body, index, step.point);
}

void ShowBodyParts(const Body& body, int seat) {
    const ManType* type = isIndex(body.ManType, kManTypes) ? ManTypes[body.ManType].get() : nullptr;
    for (int part = 0; type && part < type->PartCount; ++part)
        if (body.PartModels[part] >= 0) ShowModel(body.PartModels[part], seat);
}

void HideBodyParts(const Body& body, int seat) {
    const ManType* type = isIndex(body.ManType, kManTypes) ? ManTypes[body.ManType].get() : nullptr;
    for (int part = 0; type && part < type->PartCount; ++part)
        if (body.PartModels[part] >= 0) HideModel(body.PartModels[part], seat);
}

}  // namespace plh
