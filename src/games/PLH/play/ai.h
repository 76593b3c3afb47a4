// The choices of the enemy logic for the entity being served (CurEntity): a strategy every few tens of seconds,
// tactics every few seconds, and what to go for: a seat, another entity, a target or a room. Sight is judged on
// a 1250-unit sub-grid against the level's rooms; distances for a choice are counted in whole cells.
#pragma once

#include <array>

#include "games/PLH/world/entities.h"
#include "qrctypes.h"

namespace plh {

inline constexpr FLOAT32 kAiPi = 3.14159265358979F;

// A heading as shots measure it, 0 along +y and pi/2 along -x, in [0, 2 pi).
FLOAT32 HeadingTowards(FLOAT32 x0, FLOAT32 y0, FLOAT32 x1, FLOAT32 y1);
// An angle brought into [-pi, pi).
FLOAT32 IntoHalfTurns(FLOAT32 angle);

void Get_AI_Strategy();
void Get_AI_Tactics();

// Each chooses what the entity goes for: 0 when it found nothing, else the squared cell distance, at least 1.
// mode -1 looks only close by, 0 within ten cells, 1 anywhere.
INT32 AI_SeekPlayer(INT32 mode);
INT32 AI_SeekEntity();
INT32 AI_SeekTarget();
INT32 AI_RandomDestination();

// 1 when the straight line between the points crosses no solid cell of the level's rooms.
INT32 AI_LineOfSight(INT32 x0, INT32 y0, INT32 x1, INT32 y1);
// For each direction, the cells from the entity's cell to the next wall that stops it.
std::array<INT32, kDirections> ClearRun();
void AI_Retreat();
void AI_HeadFor();
INT32 TargetInSight();
INT32 RoutePointInSight();

}  // namespace plh
