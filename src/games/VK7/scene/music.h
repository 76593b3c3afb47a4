// The seats' CD music, and its level in their headsets.
#pragma once

#include "games/VK7/core/game.h"
#include "games/VK7/defs/sounds.h"

namespace vk7 {

inline bool noCD = false;
inline PerSeat<bool> cdUsable{};

inline PerSeat<Music> gameMusic{};  // what the seat hears in play

void CDMUSIC_init();
void CDMUSIC_play(int seat, Music music);
void CDMUSIC_pause(int seat);

// CTRL_SetFade of the CD's signal: 0 silent to 1, and held within that. `players` is a CTRL mask.
void CDMUSIC_fade(UINT32 players, float level);

}  // namespace vk7
