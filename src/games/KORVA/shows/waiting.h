// The modes between a start press and the ride: WAITING_GAME counts down about 21 seconds, in which the pod's
// other seat may join, and START_GAME settles from the start request which carts the game has and who rides them.
#pragma once

#include <utility>

namespace korva {

void WAIT_init(int game);
void WAIT_process(int game);
void WAIT_free(int game);  // the seat's waiting display

void START_init(int game);
void START_process(int game);  // on the pass after START_init, and on to the tutorial's offer

// Of the pod's four cart records, the two that a game's slots 0 and 1 ride.
std::pair<int, int> START_cart_records(int game);

}  // namespace korva
