// The attract ride: for a while a seat shows its game's two carts riding by themselves through a stage of real
// baddies, their riders shooting at the nearest one in sight, seen from trackside and chase cameras. The same
// aim and shot fire the guns of unattended play.
#pragma once

#include <array>

#include "games/KORVA/core/game.h"
#include "matrix.h"

namespace korva {

enum DemoState : INT16 { kDemoRiding = 1, kDemoEnding = 2 };
inline constexpr int kDemoRides = 4;             // counted round, one state for each
inline constexpr FLOAT32 kDemoSeconds = 25;      // a ride lasts
inline constexpr FLOAT32 kDemoShotWait = 0.15f;  // seconds between a demo rider's shots
inline constexpr FLOAT32 kDemoReach = 10000;     // a demo rider shoots what is nearer than this
inline constexpr FLOAT32 kNoTarget = -1;

inline PerGame<INT16> demo_state{kDemoRiding, kDemoRiding, kDemoRiding, kDemoRiding};
inline PerGame<INT16> demo_count{};
inline PerGame<std::array<FLOAT32, 2>> demo_shot_wait{};  // by slot; slot 0's times the unattended guns too
PerGame<QrcTimer>& demo_timers();

void DEMO_reset(int game);  // the first ride of an attract, in the riding state
void demo_mode(int game);   // sets the ride up and runs its first pass
void DEMO_process(int game);

// The distance from the rider of the game's cart in the slot to the nearest baddy shown on the game's channel,
// with where to hit it and its id; kNoTarget when none is shown. Dragons and goblins within reach come first.
FLOAT32 DEMO_find_target(int game, int slot, QRCVEC* aim, INT32* id);
// Hits the baddy of that id at the point as a shot of the slot would, with no beam or sight.
void DEMO_fire_at(int game, int slot, const QRCVEC* aim, INT32 id);

}  // namespace korva
