#include "games/VK7/core/player.h"

#include "games/VK7/core/arena.h"

namespace vk7 {

PerRow<PLAYERREC> players;
PerSlot<PLAYERREC> wyvorns;
PerSeat<games::EnumArray<Character, SelectionFigure, kPlayableCharacters>> selectionFigures;

bool PLAYER_locate(int row) {
    const int zone = MOVE_floor_height(players[row].pos);
    if (zone != Zone::None) playerZone[row] = zone;
    return zone != Zone::None;
}

}  // namespace vk7
