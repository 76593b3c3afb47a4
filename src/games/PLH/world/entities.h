// The enemies of a level and the computer players in empty seats: 48 entities a game, each shown by a body, with
// what the enemy logic decides for it; the balloons that rise to be burst, the lasers that sweep a row of cells,
// and level 3's special enemy. The level builder creates them; the play modules run them.
#pragma once

#include <array>
#include <initializer_list>

#include "games/PLH/core/game_data.h"
#include "games/PLH/defs/level_records.h"
#include "qrctypes.h"

namespace plh {

inline constexpr int kEntities = 48;
inline constexpr int kRouteLegs = 20;
inline constexpr INT32 kRouteEnd = -1;  // the X of the leg after a route's last

// An entity's Type: a computer player, or the EnemyKind of a level's enemy.
inline constexpr INT8 kComputerPlayer = 0;
inline constexpr int kEnemyTypes = 9;

inline constexpr INT8 kEntityIdle = 0;
inline constexpr INT8 kEntityBusy = 1;
inline constexpr INT8 kEntityDead = -1;  // 255 as the byte

// What an entity goes for: Tac_Att_TgtType.
enum TargetKindOfEntity : INT8 { NoTarget = -1, GoesForTarget = 1, GoesForEntity = 2, GoesForPlayer = 3 };
// AI_Strategy.
enum Strategy : INT8 { PlayerStrategy, GoForNearestPlayer, StandAndAttack, WanderOrTargets };
inline constexpr int kStrategies = 4;
// AI_Tactics.
enum Tactics : INT8 { FollowRoute, AttackInPlace, ApproachAndAttack, GoToRoutePoint };
// AI_Action.
enum EntityAction : INT8 { Advance, Turn, Idle, FireAction, ClimbOrDescend };
inline constexpr int kEntityActions = 5;

struct RouteLeg {
    INT32 X = kRouteEnd, Y = 0, Dir = 0;
};

struct Entity {
    INT8 TaskFlag = kEntityIdle;
    INT8 PanicFlag = 0;
    INT8 Type = kComputerPlayer;
    INT8 Num = 0;  // its body
    INT16 Model_ID = -1;
    FLOAT32 CycleOffset = 0;  // seconds added to its clocks, so that entities do not all decide in one tick
    FLOAT32 X = 0, Y = 0, Z = 0;
    INT8 AI_Strategy = 0;
    FLOAT32 Strategy_Cycle = 0;
    INT8 AI_Tactics = 0;
    FLOAT32 Decision_Cycle = 0;
    INT32 Tac_Mve_X = 0, Tac_Mve_Y = 0;
    INT8 Tac_Att_TgtType = NoTarget;
    INT8 Tac_Att_TgtID = -1;  // a seat, the low byte of a model entry, or a target slot
    INT8 RouteIdx = 0;
    std::array<RouteLeg, kRouteLegs> Route{};
    INT32 RouteX = 0, RouteY = 0;
    INT8 AI_Action = 0;
    FLOAT32 Reaction_Cycle = 0;
    FLOAT32 NextFireTime = 0;
    INT32 Act_Adv_X = 0, Act_Adv_Y = 0;
    INT8 Act_Trn_D = 1;
    FLOAT32 Act_Trn_F = 0;
    INT32 TargetHeight = 0;
    UINT8 Descend = 0;
    INT8 BlockedShots = 0;  // recent shots that stopped short of what they were fired at
};

// The fixed values of each entity type.
struct EnemyTypeValues {
    bool flying, closeRange;
    Strategy firstStrategy;
    Tactics firstTactics;
    FLOAT32 strategyPeriod, decisionPeriod, reactionPeriod, fireInterval;  // seconds
    INT32 attackRange;                                                     // on each axis
};
inline constexpr std::array<EnemyTypeValues, kEnemyTypes> kEnemyTypeValues{{
    {false, false, PlayerStrategy, FollowRoute, 25, 1.0F, 0.3F, 0.5F, 22500},
    {false, true, StandAndAttack, AttackInPlace, 8, 3.0F, 1.0F, 0.7F, 2500},
    {false, false, WanderOrTargets, FollowRoute, 12, 5.0F, 1.0F, 0.8F, 17500},
    {false, false, StandAndAttack, AttackInPlace, 20, 8.0F, 0.5F, 2.5F, 22500},
    {true, false, WanderOrTargets, FollowRoute, 12, 5.0F, 1.0F, 2.0F, 7500},
    {false, false, WanderOrTargets, FollowRoute, 25, 7.5F, 2.0F, 1.0F, 0},
    {false, true, GoForNearestPlayer, FollowRoute, 25, 4.0F, 1.0F, 0.0F, 0},
    {true, true, GoForNearestPlayer, FollowRoute, 20, 5.0F, 1.5F, 1.0F, 3000},
    {true, false, WanderOrTargets, FollowRoute, 20, 5.0F, 1.5F, 0.0F, 0},
}};
inline const EnemyTypeValues& valuesOf(const Entity& entity) { return kEnemyTypeValues[entity.Type]; }

inline constexpr int kBalloons = 8;
enum BalloonState : INT32 { BalloonFree = -1, BalloonWaiting = 0, BalloonRising = 1 };
struct BalloonRecord {
    INT32 State = BalloonFree;
    INT32 Model = -1;
    INT32 Height = 0;
    INT32 Colour = 0;  // of the ring of 32
    INT32 HitSlot = -1;
    INT32 Visible = 0;
    FLOAT32 NextLaunch = 0;
};

inline constexpr int kLasers = 16;
struct LaserRecord {
    INT32 Emitter = -1;  // model entry, -1 free
    INT32 Beam = -1;
    INT32 StartX = 0, StartY = 0;  // the emitter's cell
    INT32 BeamX = 0, BeamY = 0;    // where the beam is now
    INT32 Direction = 0;           // 0 +y, 1 +x, 2 -y, 3 -x
    INT32 Warned = 0;
    FLOAT32 Azimuth = 0;
    FLOAT32 NextTime = 0;
    FLOAT32 Period = 0;
};

// The decisions that the PC deciding a game tells the others, as the bytes of their atoms. They are collected in
// each tick, and the link sends them with the tick's data.
enum EnemyAtomType : UINT8 { LaserTimingAtom = 14, BalloonAtom = 15, SpecialReleaseAtom = 16, SpecialCountAtom = 17 };
struct EnemyAtom {
    UINT8 type = 0;
    UINT8 length = 0;
    std::array<UINT8, 6> bytes{};
};
inline constexpr int kMostEnemyAtoms = 32;  // of one tick: a balloon and a laser each, and the special enemy

// The part of a game record that the enemies keep.
struct EntityTable {
    std::array<Entity, kEntities> Entities{};
    std::array<BalloonRecord, kBalloons> Balloons{};
    std::array<LaserRecord, kLasers> Lasers{};
    INT8 SpecialEnemy = -1;  // the seat, -1 none
    UINT8 SpecialCount = 0;
    FLOAT32 SpecialTime = 0;
    std::array<EnemyAtom, kMostEnemyAtoms> Echo{};
    INT32 EchoCount = 0;

    EntityTable() {
        for (Entity& entity : Entities) entity.TaskFlag = kEntityDead;
    }
};

EntityTable& EntitiesOf(const GAMEDATA& game);
inline EntityTable& CurEntities() { return EntitiesOf(*CurGame); }

// The entity that the enemy logic is serving, one at a time; -1 between them. Shots and hits refer to it.
inline INT32 CurEntityIndex = -1;
inline Entity* CurEntity() { return CurEntityIndex < 0 ? nullptr : &CurEntities().Entities[CurEntityIndex]; }

// The PC that decides what the enemies of the game do: not a camera machine unless in attract, and in a game of
// two PCs only the master.
bool IsAuthority(const GAMEDATA& game);
// The deciding PC tells the others what it decided: in a game of two PCs, or with a camera machine fitted.
bool EchoesDecisions(const GAMEDATA& game);
// Files an atom for the link to send with this tick's data; beyond the tick's room it is logged and dropped.
void EchoDecision(EnemyAtomType type, std::initializer_list<UINT8> bytes);

// Called by the level builder right after the entity's hit object.
void Create_Entity(INT32 type, INT32 body, INT32 modelId);
void CreateBalloon(INT32 cellX, INT32 cellY, INT32 model);
void CreateLaser(INT32 cellX, INT32 cellY, INT32 emitterModel, INT32 beamModel, INT32 direction);

}  // namespace plh
