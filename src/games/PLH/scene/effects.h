// Impact flashes where a shot ends, each seat's cross-hair where its gun points, the puffs that rise from real
// impacts, and enemies' bodies that burst apart. Flashes and puffs are rings of models the level lays out; the
// game tick plays a flash's pictures from the start time set here.
#pragma once

#include <array>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/game_data.h"
#include "matrix.h"
#include "qrctypes.h"

namespace plh {

inline constexpr int kFlashFrames = 11;

// Of PlaceImpactFlash's `real`: a flash with a puff, or a seat's cross-hair.
inline constexpr INT32 kFlashAndPuff = 1;
inline constexpr INT32 kCrossHair = 0;
inline constexpr INT32 kCrossHairOnTarget = -1;

// What the effects keep beside each game record.
struct EffectState {
    INT8 FlashRing = 0;     // the flash model to use next
    UINT8 FlashFailed = 0;  // no free point was found for a flash; cleared at each traced shot
    std::array<UINT8, kSeats> CrosshairShown{2, 2, 2, 2};  // 0 hidden, 1 shown, 2 not yet decided
};
EffectState& EffectsOf(const GAMEDATA& game);
inline EffectState& CurEffects() { return EffectsOf(*CurGame); }

// Where a flash or a cross-hair went, once moved back out of walls and floors towards the shot's origin.
struct FlashPoint {
    bool placed = false;
    QRCVEC at{};
    INT32 section = 0;
};

// At a point of the current shot; a negative delay gives the hit look.
FlashPoint PlaceImpactFlash(FLOAT32 x, FLOAT32 y, FLOAT32 z, FLOAT32 delay, INT32 real);
// At a point received from the PC that traced the shot, which has already moved it clear; a negative section
// gives the hit look.
void RemoteImpactFlash(FLOAT32 x, FLOAT32 y, FLOAT32 z, FLOAT32 delay, INT32 signedSection);

void SpawnPuff(FLOAT32 x, FLOAT32 y, FLOAT32 z, INT32 section);
void UpdatePuffs();
void BodyExplode(INT32 body);
void UpdateExplosions();

// Program-wide puffs, reused in turn.
inline constexpr int kPuffRecords = 10;
struct Puff {
    FLOAT32 X = 0, Y = 0, Z = 0;
    UINT8 Frame = 0;
    UINT8 Brightness = 0;
    FLOAT32 EndTime = 0;
    INT32 Active = 0;
    INT32 Section = 0;
};
inline std::array<Puff, kPuffRecords> Puffs{};
inline int PuffIndex = 0;

}  // namespace plh
