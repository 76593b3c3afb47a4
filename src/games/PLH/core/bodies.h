// Every figure of a level, the seats' avatars first and then the enemies, is a body: up to eighteen part models
// posed around a position and a heading by an animation of the database. A game record has 48 of them beside it.
#pragma once

#include <array>

#include "games/PLH/core/game_data.h"
#include "games/PLH/defs/level_records.h"
#include "matrix.h"

namespace plh {

inline constexpr int kMostParts = 18;
inline constexpr UINT8 kBodyNotInUse = 255;
inline constexpr INT8 kNoAction = -1;
inline constexpr INT8 kNotPosed = 100;

// What a body does; the animation that shows it depends on its man type.
enum BodyAction : INT8 { Stand, TurnLeft, TurnRight, Walk, Fire, HitBack, HitLeft, HitRight };
inline constexpr int kBodyActions = 8;

struct Body {
    UINT8 BodyClass = kBodyNotInUse;
    INT8 Inactive = 0;  // 1: out of play, never posed
    INT16 HeadModel = -1;
    INT16 MainModel = -1;  // the model that stands for the body
    INT16 GunModel = -1;   // where its shots leave
    FLOAT32 Heading = 0;   // radians; enemies keep it in [-pi, pi)
    UINT8 TurnAway = 0;
    INT16 Speed = 0;  // units a second
    FLOAT32 BoostEndTime = -1;
    UINT8 ManType = 0;
    FLOAT32 AnimTime = 0;  // in frames of the animation
    FLOAT32 PoseHeading = 0, PosedHeading = 0;
    QRCVEC PosePosition{}, PosedPosition{};
    FLOAT32 AnimSpeed = 0.5F;
    INT8 PosedFrame = kNotPosed;
    UINT8 Anim = 0;
    INT8 Action = Stand;
    INT8 NextAction = kNoAction;
    UINT8 PosedAnim = 0;
    INT32 Exploding = 0;
    std::array<QRCVEC, kMostParts> PartVelocity{};
    std::array<INT32, kMostParts> Landed{};
    std::array<INT32, kMostParts> PartModels{};
    FLOAT32 Spin = 0;
    QRCVEC BodyPos{};  // where it stands: its feet
    INT16 BodySection = -1;

    Body() { PartModels.fill(-1); }
};

using BodyTable = std::array<Body, kBodies>;

BodyTable& BodiesOf(const GAMEDATA& game);
inline Body& BodyAt(int body) { return BodiesOf(*CurGame)[body]; }

// Sets a body up as the level builder places it, standing.
void InitBody(Body& body, int manType);

}  // namespace plh
