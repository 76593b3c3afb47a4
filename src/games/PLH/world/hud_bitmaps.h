// The bitmap records of the heads-up display and the overlays, filled at start-up: the models that show them
// take these records as their data.
#pragma once

#include <array>

#include "games/PLH/core/seats.h"
#include "games/PLH/defs/level_records.h"
#include "games/PLH/defs/pictures.h"
#include "pix.h"

namespace plh {

inline constexpr int kPuffs = 10;
inline constexpr int kHearts = 3;
inline constexpr int kEndScoreGlyphs = 40;

struct HudBitmaps {
    std::array<PIXBITMAP, kPuffs> puffs;
    PIXBITMAP panel;
    std::array<PIXBITMAP, kSeats> aimMarkers;
    std::array<PIXBITMAP, kSeats> compasses;
    std::array<std::array<PIXBITMAP, kOwnTargetsOfASeat>, kSeats> targetIcons;
    std::array<PIXBITMAP, kHearts> hearts;
    std::array<PIXBITMAP, kHostFrames> hostFrames;
    std::array<PIXBITMAP, kExplosionFrames> explosions, largeExplosions;
    std::array<PIXBITMAP, kSeats> timers;
    PIXBITMAP endScoreBackground, endGame;
    std::array<std::array<PIXBITMAP, kEndScoreGlyphs>, kSeats> endScoreGlyphs;
    PIXBITMAP winDollar, beginner, advanced;
    std::array<PIXBITMAP, kSeats> photoFlashes;
    PIXBITMAP turboIcon;
};
inline HudBitmaps Hud{};

// Handles of the second frames and the other images that records switch to.
struct SpareBitmaps {
    INT32 smoke2 = -1, crossHair1 = -1, pointer = -1, finale1 = -1, finale2 = -1, grid = -1, scoreText = -1;
    INT32 titleText = -1, titleScreen = -1;  // the large font and the title, which the start room and finale show too
};
inline SpareBitmaps Spare{};

// The level's effect and display models, laid out by the builder, each given its record.
void AttachEffectBitmaps();

// At a level's start, one icon in the seat's view for each of its own targets on the level, none of them shot.
void ShowTargetIcons(int seat);
// Back from the teleport shaft: the icons that the level's start showed, as far as they still stand.
void RestoreTargetIcons(int seat);

}  // namespace plh
