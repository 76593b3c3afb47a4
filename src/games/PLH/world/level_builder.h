// The level built from its records: sections and doors, targets, enemies, the players' bodies, pick-ups,
// cameras, balloons and lasers, then the effect and display models that every level has.
#pragma once

#include <span>

#include "games/PLH/world/world.h"

namespace plh {

inline UINT8 TwinkleFrame = 13;  // of the starfield; an operator key changes it

// Empties every table that a build fills. Works on CurGame.
void ResetLevelTables();

// Builds CurGame's current level from the records of its level file.
void BuildLevel(std::span<const LevelRecord> records);

// Where the builder put the blocks of effect and display models: the first entry of each, the others after it.
struct EffectModels {
    INT16 flashes = -1, puffs = -1, aimMarkers = -1, compasses = -1, panels = -1, timers = -1, targetIcons = -1,
          popUps = -1, tracers = -1, fotoFlashes = -1, endScores = -1, endScoreBackground = -1, endGame = -1,
          winDollar = -1, turboIcon = -1;
};
inline EffectModels LevelEffects{};
// Each game's levels lay their effect models out differently: LevelEffects is the one of the game being worked
// on, put back from its record whenever the tick or the views turn to that game.
void UseLevelEffects(const GAMEDATA& game);

}  // namespace plh
