#include "games/PLH/play/enemies.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "ctrl.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/play/ai.h"
#include "games/PLH/play/enemy_actions.h"
#include "games/PLH/play/room_map.h"
#include "games/PLH/play/shots.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/scene/speech.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"
#include "games/PLH/world/world.h"
#include "games/shared/chance.h"
#include "pix.h"

namespace plh {
namespace {

constexpr int kEventLaserWarms = 77;
constexpr int kEventBalloonLaunch = 110;

// The balloons' ring of colours, from red through green and blue back towards red.
constexpr std::array<Rgb, 32> kBalloonColours{{
    {255, 0, 0},   {248, 25, 0},  {241, 50, 0},  {234, 75, 0},  {227, 100, 0}, {220, 125, 0}, {213, 150, 0},
    {206, 175, 0}, {200, 200, 0}, {175, 206, 0}, {150, 213, 0}, {125, 220, 0}, {100, 227, 0}, {75, 234, 0},
    {50, 241, 0},  {25, 248, 0},  {0, 255, 0},   {0, 223, 31},  {0, 191, 63},  {0, 159, 95},  {0, 127, 127},
    {0, 95, 159},  {0, 63, 191},  {0, 31, 223},  {0, 0, 255},   {31, 0, 223},  {63, 0, 191},  {95, 0, 159},
    {127, 0, 127}, {159, 0, 95},  {191, 0, 63},  {223, 0, 31},
}};
constexpr INT32 kBalloonWaits = -10000, kBalloonLaunches = -4000, kBalloonDone = 10500;
constexpr INT32 kBalloonBand = 3000;
constexpr FLOAT32 kBalloonRise = 14000.0F / 6;  // a second
constexpr FLOAT32 kRelaunchAfter = 6.0F, kRelaunchStep = 0.25F;
constexpr FLOAT32 kFollowerRelaunch = 25.0F;  // until the deciding PC's word comes

// The emitter's glow as a laser warms up, from dull to bright.
constexpr std::array<Rgb, 8> kLaserRamp{{{143, 16, 16},
                                         {159, 32, 32},
                                         {175, 48, 48},
                                         {191, 64, 64},
                                         {207, 80, 80},
                                         {223, 96, 96},
                                         {239, 112, 112},
                                         {255, 128, 128}}};
constexpr FLOAT32 kLasersDormant = 8.0F, kDormantWait = 2.0F;

constexpr int kSpecialScore = 25;
constexpr FLOAT32 kSpecialStarts = 10.0F, kSpecialTick = 1.0F, kFollowerSpecialWait = 25.0F;
constexpr UINT8 kSpecialFirstCount = 40;

struct CellArea {
    int fromX, fromY, toX, toY;
    bool holds(int gx, int gy) const { return gx >= fromX && gx <= toX && gy >= fromY && gy <= toY; }
};
// Where each level's hint to head for the vault is given, levels 1 to 7.
constexpr std::array<CellArea, kLevels> kHintAreas{{
    {-1, -1, -1, -1},
    {9, 20, 15, 23},
    {10, 20, 14, 23},
    {10, 10, 14, 14},
    {9, 17, 15, 20},
    {10, 9, 14, 15},
    {10, 10, 14, 14},
    {10, 10, 14, 14},
}};
constexpr INT32 kFacingCells = 16;  // squared cells
constexpr FLOAT32 kFacingWithin = 0.5235987755982988F;
constexpr int kHintLevel = 1;
constexpr int kFirstHintRow = 4;

QRCVEC positionOf(int model) { return ModelAt(model).model.mat.row(QRCMAT::Position); }

void emitterGlow(const LaserRecord& laser, int ramp) {
    const Rgb& colour = kLaserRamp[std::clamp(ramp, 0, int(kLaserRamp.size()) - 1)];
    SetModelPen(laser.Emitter, 0, colour.red, colour.green, colour.blue);
}

std::array<UINT8, 4> bytesOf(FLOAT32 value) { return std::bit_cast<std::array<UINT8, 4>>(value); }

// The beam stands in its cell and the deciding PC fires it; then it moves on a cell, back to the emitter once
// it would leave the rooms.
void fireLaser(GAMEDATA& game, LaserRecord& laser) {
    emitterGlow(laser, 7);
    ModelEntry& beam = ModelAt(laser.Beam);
    QRCVEC at = beam.model.mat.row(QRCMAT::Position);
    at.x = FLOAT32(laser.BeamX * kCellSize), at.y = FLOAT32(laser.BeamY * kCellSize);
    beam.model.mat.setRow(QRCMAT::Position, at);
    beam.section = CurWorld().sectionAt(laser.BeamX, laser.BeamY);
    game.ModelDirty[laser.Beam] |= PIX_MODEL_POSITION;
    ShowModel(laser.Beam, -1);
    if (IsAuthority(game)) {
        TRKREC shot{};
        shot.az = laser.Azimuth;
        TraceShot(shot, 2, laser.Emitter, laser.Emitter, 1);
    }
    const bool atStart = laser.BeamX == laser.StartX && laser.BeamY == laser.StartY;
    laser.BeamX += kSteps[laser.Direction].dx;
    laser.BeamY += kSteps[laser.Direction].dy;
    if (InsideRoom(game.Level, laser.BeamX, laser.BeamY)) return;
    laser.BeamX = laser.StartX, laser.BeamY = laser.StartY;
    if (atStart && game.TickCount % 4 == 0) HideModel(laser.Beam, -1);
}

void updateLaser(GAMEDATA& game, int index, LaserRecord& laser) {
    const FLOAT32 d = Now - laser.NextTime;
    if (d > 1) {
        emitterGlow(laser, 0);
        if (!IsAuthority(game)) return;
        laser.NextTime += laser.Period;
        if (EchoesDecisions(game)) {
            const auto delay = bytesOf(laser.NextTime - Now);
            EchoDecision(LaserTimingAtom,
                         {UINT8(game.GameNumber), UINT8(index), delay[0], delay[1], delay[2], delay[3]});
        }
    } else if (d > 0.5F) {
        emitterGlow(laser, static_cast<int>((1 - d) * 16));
        HideModel(laser.Beam, -1);
        laser.Warned = 0;
    } else if (d > 0) {
        fireLaser(game, laser);
    } else if (d > -1) {
        if (!laser.Warned) {
            laser.Warned = 1;
            PlayWorldSound(game.SoundNumbers[kEventLaserWarms], kEverySeat, ModelAt(laser.Emitter).model.mat);
        }
        emitterGlow(laser, static_cast<int>((d + 1) * 8));
        laser.BeamX = laser.StartX, laser.BeamY = laser.StartY;
    }
}

// A rising balloon changes colour as it climbs, and waits once it is shot or has risen out of reach.
void riseBalloon(BalloonRecord& balloon, HitObject* object) {
    INT32 height = 0;
    if (object && object->TargetSlot) {
        object->TargetSlot = 0;
        balloon.State = BalloonWaiting;
        height = kBalloonWaits;
        balloon.Colour = games::randomBelow(int(kBalloonColours.size()));
    } else {
        height = static_cast<INT32>(FLOAT32(balloon.Height) + FrameTime * kBalloonRise);
        balloon.Colour = (balloon.Colour + 1) % int(kBalloonColours.size());
        const Rgb& colour = kBalloonColours[balloon.Colour];
        SetModelPen(balloon.Model, 0, colour.red, colour.green, colour.blue);
        if (height > kBalloonDone) {
            balloon.State = BalloonWaiting;
            height = kBalloonWaits;
            balloon.Colour = 0;
        }
    }
    balloon.Height = height;
}

void launchBalloon(GAMEDATA& game, int index, BalloonRecord& balloon) {
    PlayWorldSound(game.SoundNumbers[kEventBalloonLaunch], kEverySeat, ModelAt(balloon.Model).model.mat);
    balloon.State = BalloonRising;
    balloon.Height = kBalloonLaunches;
    if (!IsAuthority(game)) {
        balloon.NextLaunch = Now + kFollowerRelaunch;
    } else {
        balloon.NextLaunch = Now + kRelaunchAfter + FLOAT32(games::randomBelow(16)) * kRelaunchStep;
        if (EchoesDecisions(game)) EchoDecision(BalloonAtom, {UINT8(game.GameNumber), UINT8(index)});
    }
}

// The balloon's model and its hit object at its height; it is shown from the frame after its launch.
void placeBalloon(GAMEDATA& game, BalloonRecord& balloon, HitObject* object) {
    if (object) {
        object->ZLow = INT16(balloon.Height);
        object->ZHigh = INT16(balloon.Height + kBalloonBand);
    }
    ModelEntry& model = ModelAt(balloon.Model);
    QRCVEC at = model.model.mat.row(QRCMAT::Position);
    at.z = FLOAT32(balloon.Height);
    model.model.mat.setRow(QRCMAT::Position, at);
    game.ModelDirty[balloon.Model] |= PIX_MODEL_POSITION;
    if (balloon.State != BalloonRising) {
        HideModel(balloon.Model, -1);
        balloon.Visible = 0;
    } else if (balloon.Visible) {
        ShowModel(balloon.Model, -1);
    } else {
        balloon.Visible = 1;
    }
}

void updateBalloon(GAMEDATA& game, int index, BalloonRecord& balloon) {
    HitObjectPool& pool = CurHitObjects();
    HitObject* object =
        balloon.HitSlot >= 0 && balloon.HitSlot < kHitObjects ? &pool.HitObjects[balloon.HitSlot] : nullptr;
    if (balloon.State == BalloonRising)
        riseBalloon(balloon, object);
    else if (Now >= balloon.NextLaunch)
        launchBalloon(game, index, balloon);
    placeBalloon(game, balloon, object);
}

// The deciding PC counts the special enemy down a second at a time; another PC follows the count it is sent.
void updateSpecialEnemy(GAMEDATA& game, EntityTable& table) {
    if (table.SpecialEnemy == -1) return;
    if (table.SpecialTime == 0) {
        table.SpecialTime = Now + kSpecialStarts;
        return;
    }
    const INT32 line = kLootCarrierLines[table.SpecialEnemy & 3];
    if (!IsAuthority(game)) {
        if (Now <= table.SpecialTime) return;
        if (table.SpecialCount == kSpecialFirstCount - 1) {
            QueueSpeech(0, line), QueueSpeech(1, line);
            --table.SpecialCount;
        }
        game.Score[table.SpecialEnemy & 3] += kSpecialScore;
        table.SpecialTime += kFollowerSpecialWait;
        return;
    }
    while (table.SpecialEnemy != -1 && Now >= table.SpecialTime) {
        if (table.SpecialCount == kSpecialFirstCount) QueueSpeech(0, line), QueueSpeech(1, line);
        game.Score[table.SpecialEnemy & 3] += kSpecialScore;
        --table.SpecialCount;
        if (EchoesDecisions(game)) EchoDecision(SpecialCountAtom, {UINT8(game.GameNumber), table.SpecialCount});
        if (table.SpecialCount == 0) table.SpecialEnemy = -1;
        table.SpecialTime += kSpecialTick;
    }
}

int ownTargetsLeft(int seat) { return CurHitObjects().Targets[seat].TargetCount; }

// The announcer's hints to one human player; a hint that is spoken ends the seat's turn.
void hintTo(GAMEDATA& game, int seat) {
    const SpeechState& speech = game.Speech[seat];
    const QRCVEC at = BodyAt(seat).BodyPos;
    const int cx = gridOf(at.x), cy = gridOf(at.y);
    if (game.Level == kHintLevel) {
        if (!Said(seat, LineWelcome)) {
            QueueSpeech(seat, LineWelcome);
            return static_cast<void>(ProcessSpeechQueue(seat));
        }
        if (!Said(seat, LineFollowTheArrows)) {
            Speak(seat, LineFollowTheArrows);
            return static_cast<void>(ProcessSpeechQueue(seat));
        }
        if (!Said(seat, LineOwnTargetsFirst) && ownTargetsLeft(seat) == 2) {
            QueueSpeech(seat, LineOwnTargetsFirst);
            return static_cast<void>(ProcessSpeechQueue(seat));
        }
        if (cy > kFirstHintRow && PlayerFacesTarget(seat) && Now > speech.WarningTime) Speak(seat, LineFaceYourTarget);
    }
    if (game.LevelWinner == 0) {
        if (!Said(seat, LineThirtySeconds) && game.TimeLeft < 30.9F) Speak(seat, LineThirtySeconds);
        if (!Said(seat, LineTenSeconds) && game.TimeLeft < 10.9F) Speak(seat, LineTenSeconds);
        if (!Said(seat, LineFiveSeconds) && game.TimeLeft < 6.0F) Speak(seat, LineFiveSeconds);
    }
    if (!Said(seat, LineFinalTargetNear) && game.Level < kLevels && kHintAreas[game.Level].holds(cx, cy)) {
        if (Now > speech.ReminderTime) {
            if (ownTargetsLeft(seat) == 0) {
                QueueSpeech(seat, LineFinalTargetNear);
            } else {
                Speak(seat, LineOwnTargetsNotYet);
            }
        }
        return static_cast<void>(ProcessSpeechQueue(seat));
    }
    if (!Said(seat, LineFindTheFinalTarget) && ownTargetsLeft(seat) == 0 && game.Level != kHintLevel)
        QueueSpeech(seat, LineFindTheFinalTarget);
    ProcessSpeechQueue(seat);
}

bool followsFlyer(const GAMEDATA& game, int index, const Entity& entity) {
    if (!valuesOf(entity).flying) return false;
    HitObjectPool& pool = CurHitObjects();
    for (int slot = 0; slot < kHitObjects; ++slot) {
        HitObject& object = pool.HitObjects[slot];
        if (!pool.HitObjectUsed[slot] || object.EntityIndex != index) continue;
        const FLOAT32 z = BodiesOf(game)[entity.Num].BodyPos.z;
        const INT32 half = (object.ZHigh - object.ZLow) >> 1;
        object.ZLow = INT16(z - FLOAT32(half));
        object.ZHigh = INT16(z + FLOAT32(half));
        return true;
    }
    FatalExitNow("Critter MIA Idx[%d] SubT[%d] ID[%d]", index, INT32(entity.Type), INT32(entity.Model_ID));
}

void decide(Entity& entity) {
    const QRCVEC at = BodyAt(entity.Num).BodyPos;
    entity.X = at.x, entity.Y = at.y, entity.Z = at.z;
    if (Now > entity.Strategy_Cycle) Get_AI_Strategy();
    if (Now > entity.Decision_Cycle) Get_AI_Tactics();
    if (Now > entity.Reaction_Cycle || entity.TaskFlag != kEntityIdle) AI_Action();
    AI_ActivityControl();
}

}  // namespace

void AI_Control() {
    GAMEDATA& game = *CurGame;
    EntityTable& table = CurEntities();
    table.EchoCount = 0;
    if (Now > NextSecurityCheck) {
        CTRL_CheckSecurity();
        NextSecurityCheck = Now + kSecurityInterval;
    }
    if (!CameraMachine) UpdateSpecial();
    UpdateBalloons();
    UpdateLasers();
    const bool authority = IsAuthority(game);
    for (int index = 0; index < game.EntityCount && index < kEntities; ++index) {
        Entity& entity = table.Entities[index];
        if (entity.TaskFlag == kEntityDead || entity.Num < 0 || entity.Num >= kBodies) continue;
        if (entity.Type < 0 || entity.Type >= kEnemyTypes) continue;
        CurEntityIndex = index;
        if (authority) {
            decide(entity);
        } else {
            followsFlyer(game, index, entity);
        }
    }
    CurEntityIndex = -1;
}

void UpdateSpecial() {
    GAMEDATA& game = *CurGame;
    if (game.LevelWinner || Now + 1000.0F > game.NextTuneTime2) return;
    updateSpecialEnemy(game, CurEntities());
    for (int seat = 0; seat < kSeats; ++seat)
        if (game.seatActive(seat)) hintTo(game, seat);
}

void UpdateBalloons() {
    GAMEDATA& game = *CurGame;
    EntityTable& table = CurEntities();
    for (int index = 0; index < kBalloons; ++index) {
        BalloonRecord& balloon = table.Balloons[index];
        if (balloon.State == BalloonFree || balloon.Model < 0 || balloon.Model >= kModelEntries) continue;
        updateBalloon(game, index, balloon);
    }
}

void UpdateLasers() {
    GAMEDATA& game = *CurGame;
    EntityTable& table = CurEntities();
    const bool dormant = Now - game.LevelStartTime < kLasersDormant;
    for (int index = 0; index < kLasers; ++index) {
        LaserRecord& laser = table.Lasers[index];
        if (laser.Emitter < 0 || laser.Emitter >= kModelEntries || laser.Beam < 0 || laser.Beam >= kModelEntries)
            continue;
        if (dormant) {
            laser.NextTime = Now + kDormantWait;
        } else {
            updateLaser(game, index, laser);
        }
    }
}

INT32 PlayerFacesTarget(INT32 seat) {
    if (seat < 0 || seat >= kSeats) return 0;
    const QRCMAT& view = SeatOf(seat).SeatView.mat;
    const FLOAT32 heading = HeadingTowards(0, 0, view[1][0], view[1][1]);
    const QRCVEC body = BodyAt(seat).BodyPos;
    const INT32 px = INT32(body.x), py = INT32(body.y);
    const HitObjectPool& pool = CurHitObjects();
    const bool ownDone = pool.Targets[seat].TargetCount == 0;
    for (int slot = 0; slot < kHitObjects; ++slot) {
        const HitObject& object = pool.HitObjects[slot];
        if (!pool.HitObjectUsed[slot] || object.Type != HitTarget || object.Id < 0 || object.Id >= kModelEntries)
            continue;
        const bool own = object.Sub == seat && object.TargetSlot >= 0 && object.TargetSlot < kTargetSlots &&
                         !pool.Targets[seat].TargetHit[object.TargetSlot];
        if (!own && !(object.Sub == kFinalTarget && ownDone)) continue;
        const QRCVEC target = positionOf(object.Id);
        const INT32 dx = (INT32(target.x) - px) / kCellSize, dy = (INT32(target.y) - py) / kCellSize;
        if (dx * dx + dy * dy >= kFacingCells) continue;
        if (!AI_LineOfSight(px, py, INT32(target.x), INT32(target.y))) continue;
        const FLOAT32 off = IntoHalfTurns(HeadingTowards(FLOAT32(px), FLOAT32(py), target.x, target.y) - heading);
        if (std::fabs(off) <= kFacingWithin) return 1;
    }
    return 0;
}

}  // namespace plh
