// The camera build's caption: "PLAYER n" under the middle of the screen, n the number of the rider whom the camera
// follows, blinking while the followed game plays.
#pragma once

#include "games/KORVA/core/game.h"

namespace korva {

inline PerGame<FLOAT32> caption_time{};  // seconds since the caption last blinked

void CAPTION_show(INT32 game);
void CAPTION_blink(INT32 game);  // once a pass
void CAPTION_free(INT32 game);

// The last letter becomes the number of the rider in the followed slot.
void CAPTION_name_rider(INT32 game);

}  // namespace korva
