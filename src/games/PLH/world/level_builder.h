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

// Where the builder put the blocks of effect and display models of the current game's level.
inline EffectModels& LevelEffects() { return CurWorld().Effects; }

}  // namespace plh
