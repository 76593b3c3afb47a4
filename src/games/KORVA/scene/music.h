// The game's music from the seats' CD drives: the pod's first game plays on drive 1, its second on drive 2, each
// from the list of the experience's audio tracks on its disc.
#pragma once

#include "games/KORVA/defs/disc.h"

namespace korva {

void CDMUSIC_get_tracks();           // once, when the CD library has opened
void CDMUSIC_forget_second_drive();  // for a pod of one game
void CDMUSIC_play(int game, Music track);
void CDMUSIC_pause(int game);

}  // namespace korva
