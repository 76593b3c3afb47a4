// The eggs' round: in the nest, carried, dropped or delivered, and back from the sky.
#pragma once

#include "games/VK7/core/eggs.h"

namespace vk7 {

void EGG_reset(int slot);  // and adds them to viewsOf(slot)

// Each pass, in this order.
void EGG_process_pickups(int slot);
void EGG_process_carriers(int slot);
void EGG_move_falling(int slot);

// The row takes the egg of its eggEvent. Only a row of this pod is reported to the other.
void EGG_pick_up(int row);

void EGG_choose_target();  // brings a taken egg of the current slot back, or asks the master to

// The master's choice, in slot 0.
void EGG_set_target(int egg, QRCVEC position, EggKind kind);

}  // namespace vk7
