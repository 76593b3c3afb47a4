// What the announcer has to say to whoever last hit a player.
#pragma once

#include "games/VK7/play/seating.h"
#include "games/shared/chance.h"

namespace vk7 {

// Only a moving target is worth a word, and not every time.
inline void praiseHit(const PLAYERREC& victim, int percent) {
    if (players[victim.lastHitBy].human && games::percentChance(percent) && victim.throttle != 0) {
        tellPlayer(victim.lastHitBy, isFemale(victim.character) ? Speech::GotHer : Speech::GotHim);
    }
}

inline Speech droppedEggLine(const PLAYERREC& victim) {
    constexpr int kLines = 2;
    return games::randomOf(isFemale(victim.character) ? Speech::SheDroppedIt1 : Speech::HeDroppedIt1, kLines);
}

}  // namespace vk7
