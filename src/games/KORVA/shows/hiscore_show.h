// The hi-score table in attract: four pages of five rows over the stone backdrop, each column rising row by row
// from the bottom edge, holding, and flying off the top. Every sixth showing, and the first after a rider reached
// the last stage, the credits roll first.
#pragma once

#include "games/KORVA/core/game.h"

namespace korva {

enum HiShowMode : INT16 {
    kHiBuildPage = 0,
    kHiHold = 1,
    kHiNextPage = 2,
    kHiEnd = 3,
    kHiMoving = 4,
    kHiCreditsStart = 5,
    kHiCreditsRoll = 6,
    kHiMusicFade = 7,
};

inline PerGame<INT16> hi_show_mode{};
inline PerGame<INT16> hi_show_run{-1, -1, -1, -1};
inline PerGame<INT16> hi_page_first{};  // the table's row at the top of the page
inline PerGame<FLOAT32> hi_show_timer{};
inline PerGame<INT16> roll_page{};
inline PerGame<INT16> roll_page_count{};

void HI_attract_init(int game);
INT16 HI_attract_process(int game);  // -1 on the pass that ends the table

}  // namespace korva
