// Where the shot being traced stands. A trace runs to its end before the next one begins, so the program has one;
// a crash of a spinning enemy into a body borrows it too, as a shot of its own kind.
#pragma once

#include <array>

#include "games/PLH/core/game_data.h"
#include "qrctypes.h"

namespace plh {

// The firing party's entity type; what fires from close by has no tracer and no flash, and a short reach.
inline constexpr INT32 kSeatShot = 0;
inline constexpr INT32 kLaserShot = 2;
inline constexpr INT32 kCrashShot = 6;
constexpr bool isCloseRange(INT32 kind) { return kind == 1 || kind == 6 || kind == 7; }

struct ShotState {
    FLOAT32 ShotX = 0, ShotY = 0, ShotZ = 0;  // where it entered the current cell
    INT32 ShotCellX = 0, ShotCellY = 0;       // the cell's centre
    FLOAT32 ShotAzimuth = 0;                  // in [0, 2 pi); 0 faces +y, positive turns left
    FLOAT32 MinusSinAzimuth = 0, CosAzimuth = 0, TanAzimuth = 0;
    FLOAT32 SinElevation = 0, CosElevation = 0, TanElevation = 0;
    INT32 ShotKind = kSeatShot;
    INT32 ShotSource = 0;  // the seat for a seat's shot, else the source's model entry
};

inline ShotState Shot;

// The models that streak from a gun as it fires, used in turn, each seen for three frames.
inline constexpr int kTracers = 32;
inline constexpr INT8 kTracerIdle = -1;
struct TracerRing {
    std::array<INT8, kTracers> Age{};  // frames shown, or kTracerIdle
    INT8 Next = 0;
    TracerRing() { Age.fill(kTracerIdle); }
};
TracerRing& TracersOf(const GAMEDATA& game);

}  // namespace plh
