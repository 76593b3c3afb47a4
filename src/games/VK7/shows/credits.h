// From a coin to the start of a game, on one pod or two.
#pragma once

namespace vk7 {

// Attract calls one of these on each pass; either may set game_mode to LeaveAttract.
void INPUT_credit_start(int seat);  // while the other seat plays
void INPUT_watch_both_seats();      // while neither does: once for the pod

void LINK_on_request();            // answers it
void LINK_on_answer(bool agreed);  // ignored unless this pod has asked

// The other pod has started a game of its own: this one starts its pre-game again with two seats.
void LINK_on_two_seat_start();

// The other pod has fallen silent in the pre-game: this one carries on from where it is, with two seats.
void LINK_abandon();

}  // namespace vk7
