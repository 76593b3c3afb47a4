#include "games/VK7/core/controls.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/player.h"

namespace vk7 {

void PLAYER_set_heading(int row) {
    const float inPod = ANGLE_wrap(headRec[row].az - bodyHeading[row]);
    bodyHeading[row] = ANGLE_wrap(players[row].heading - inPod);
    headRec[row].az = players[row].heading;
}

}  // namespace vk7
