// The announcer's nudges for a player who neither walks, sprints nor shoots, or who keeps walking into a wall.
#pragma once

#include "games/VK7/play/sprint.h"

namespace vk7 {

// Each is called once a pass.
class Reminders {
public:
    static void aboutWalking(int row, Sprint& sprint);
    void aboutFiring(int row);
    void aboutWall(int row, bool againstWall);  // only while he touches something

private:
    float fireIdle_ = 0;   // seconds since the trigger was pulled
    float standTime_ = 0;  // seconds against a wall
    int fireNagA_ = 0;     // how often each of the two lines about the gun has come up
    int fireNagB_ = 0;
};

}  // namespace vk7
