// The enemies of a level and the computer players in empty seats: 48 entities a game, each shown by a body, with
// what the enemy logic decides for it. The level builder creates them; the play modules run them.
#pragma once

#include <array>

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

struct RouteLeg {
    INT32 X = kRouteEnd, Y = 0, Dir = 0;
};

struct Entity {
    INT8 TaskFlag = kEntityIdle;
    INT8 PanicFlag = 0;
    INT8 Type = kComputerPlayer;
    INT8 Num = 0;  // its body
    INT16 Model_ID = -1;
    FLOAT32 CycleOffset = 0;
    FLOAT32 X = 0, Y = 0, Z = 0;
    INT8 AI_Strategy = 0;
    FLOAT32 Strategy_Cycle = 0;
    INT8 AI_Tactics = 0;
    FLOAT32 Decision_Cycle = 0;
    INT32 Tac_Mve_X = 0, Tac_Mve_Y = 0;
    INT8 Tac_Att_TgtType = -1;
    INT8 Tac_Att_TgtID = -1;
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
    INT8 BlockedShots = 0;
};

// The part of a game record that the enemies keep; balloons, lasers and the special enemy are added by their
// module.
struct EntityTable {
    std::array<Entity, kEntities> Entities{};
};

EntityTable& EntitiesOf(const GAMEDATA& game);
inline EntityTable& CurEntities() { return EntitiesOf(*CurGame); }

// Called by the level builder right after the entity's hit object.
void Create_Entity(INT32 type, INT32 body, INT32 modelId);
void CreateBalloon(INT32 cellX, INT32 cellY, INT32 model);
void CreateLaser(INT32 cellX, INT32 cellY, INT32 emitterModel, INT32 beamModel, INT32 direction);

}  // namespace plh
