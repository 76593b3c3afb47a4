// A body's step through the level: how fast it goes, where it heads, how it keeps clear of other bodies, the
// host and the crates, and what the grid lets it reach. Players' bodies also report being stuck and step audibly.
#pragma once

#include "games/PLH/core/bodies.h"

namespace plh {

inline constexpr INT16 kStartSpeed = 4000;
inline constexpr FLOAT32 kNoBoost = -1;

// One step of a seat's body, whether a person or the computer plays the seat.
void MoveBody(int body);
// One step of an enemy's body along its heading.
void MoveEnemyBody(int body);

// Shows all the body's part models to the seat, or hides them.
void ShowBodyParts(const Body& body, int seat);
void HideBodyParts(const Body& body, int seat);

}  // namespace plh
